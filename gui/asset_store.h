// The program's files beside the executable: pictures under graphics/, sounds under sound/, the
// settings file. Names are resolved with '/' and without regard to case, so "Graphics\Counters\"
// and "graphics/counters/" name the same file.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>
#include <filesystem>
#include <iosfwd>
#include <string_view>

namespace corvel {

class AssetStore {
  public:
    // `warnings` receives one line for each missing picture (standard error by default).
    explicit AssetStore(std::filesystem::path programFolder, std::ostream* warnings = nullptr);

    const std::filesystem::path& ProgramFolder() const { return folder_; }

    // The existing file a program-relative name refers to, or an empty path.
    std::filesystem::path Resolve(std::string_view name) const;

    // The picture, loaded once and kept. A missing or unreadable file gives a placeholder of
    // `size` (a magenta box with a cross, so the gap is plain to see) and one line on the
    // warnings stream the first time it is asked for.
    QImage Picture(std::string_view name, QSize size);

    // The full path of a sound file, or an empty string when it is missing (a missing sound is
    // silent).
    QString SoundPath(std::string_view name) const;

    // How many pictures were missing so far.
    int MissingCount() const { return static_cast<int>(missing_.size()); }

  private:
    std::filesystem::path folder_;
    std::ostream* warnings_;
    QHash<QString, QImage> pictures_;
    QSet<QString> missing_;
};

// A picture whose colour at the bottom-left pixel is see-through, as banners, route arrows and the
// hex indicator are drawn.
QImage KeyedByCorner(const QImage& picture);

// The placeholder drawn for a missing picture.
QImage PlaceholderPicture(QSize size);

// The folder of the running program, and where the files it writes go: the program folder when
// it is writable, else the user's data folder ($XDG_DATA_HOME/corvel or ~/.local/share/corvel).
std::filesystem::path WritableFolder(const std::filesystem::path& programFolder,
                                     std::ostream* notes = nullptr);

}  // namespace corvel
