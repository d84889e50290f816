/*
 * Finds the program's files by program-relative names, matching each path part without regard to
 * case. Picture loads through Resolve and keeps every result in a cache keyed by the lowercased
 * name, placeholders included. A missing picture is reported once per key. KeyedByCorner turns a
 * picture's corner colour see-through. WritableFolder picks where written files go.
 */
#include "gui/asset_store.h"

#include <QPainter>
#include <cstdlib>
#include <iostream>
#include <system_error>

namespace corvel {

namespace {

namespace fs = std::filesystem;

// The entry of `folder` whose name equals `part` without regard to case; an exact match wins.
fs::path FindEntry(const fs::path& folder, const std::string& part) {
    // The error code keeps filesystem failures from throwing: a failed listing ends the search
    // with an empty path.
    std::error_code error;
    if (fs::exists(folder / part, error)) return folder / part;
    const QString wanted = QString::fromStdString(part);
    // When several entries differ only in case, the first one in directory order is taken.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const QString name = QString::fromStdString(it->path().filename().string());
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) return it->path();
    }
    return {};
}

}  // namespace

AssetStore::AssetStore(fs::path programFolder, std::ostream* warnings)
    : folder_(std::move(programFolder)), warnings_(warnings ? warnings : &std::cerr) {}

fs::path AssetStore::Resolve(std::string_view name) const {
    // Backslashes become slashes, so "Graphics\Counters\Inf.bmp" is looked up part by part as
    // Graphics, Counters and Inf.bmp.
    std::string normal(name);
    for (char& c : normal)
        if (c == '\\') c = '/';
    fs::path at = folder_;
    std::size_t start = 0;
    while (start <= normal.size()) {
        const std::size_t slash = normal.find('/', start);
        const std::string part =
            normal.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Empty parts from a leading, doubled or trailing slash are skipped. A leading slash
        // therefore still resolves under the program folder.
        if (!part.empty()) {
            at = FindEntry(at, part);
            if (at.empty()) return {};
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    std::error_code error;
    // A name that ends at a folder, or is empty, gives an empty path because only regular files
    // count.
    return fs::is_regular_file(at, error) ? at : fs::path{};
}

QImage AssetStore::Picture(std::string_view name, QSize size) {
    // The key is lowercased, so names that differ only in case share one cache entry.
    const QString key = QString::fromUtf8(name.data(), static_cast<int>(name.size())).toLower();
    if (const auto found = pictures_.constFind(key); found != pictures_.constEnd()) return *found;
    QImage picture;
    const fs::path path = Resolve(name);
    if (!path.empty()) picture.load(QString::fromStdString(path.string()));
    if (picture.isNull()) {
        if (!missing_.contains(key)) {
            missing_.insert(key);
            *warnings_ << "corvel: missing picture " << name << '\n';
        }
        // The placeholder is cached like a real picture, so the size given on the first request
        // decides it for every later request.
        picture = PlaceholderPicture(size);
    } else {
        // Loaded pictures are stored as RGB32, without alpha.
        picture = picture.convertToFormat(QImage::Format_RGB32);
    }
    pictures_.insert(key, picture);
    return picture;
}

QString AssetStore::SoundPath(std::string_view name) const {
    const fs::path path = Resolve(name);
    return path.empty() ? QString() : QString::fromStdString(path.string());
}

QImage KeyedByCorner(const QImage& picture) {
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (keyed.isNull() || keyed.height() == 0) return keyed;
    // The key is read from the original picture's bottom-left pixel. Alpha is forced to 255 on
    // both sides of the test, so only the colour decides.
    const QRgb key = picture.pixel(0, picture.height() - 1) | 0xff000000u;
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((line[x] | 0xff000000u) == key) line[x] = 0;
    }
    return keyed;
}

QImage PlaceholderPicture(QSize size) {
    // An empty size gives a 64 by 64 placeholder.
    QImage picture(size.isEmpty() ? QSize(64, 64) : size, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 255));
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(picture.rect().adjusted(1, 1, -1, -1));
    painter.drawLine(picture.rect().topLeft(), picture.rect().bottomRight());
    painter.drawLine(picture.rect().bottomLeft(), picture.rect().topRight());
    return picture;
}

fs::path WritableFolder(const fs::path& programFolder, std::ostream* notes) {
    std::error_code error;
    // Write access is tested by creating an empty file and removing it again.
    const fs::path probe = programFolder / ".corvel-write-test";
    {
        std::FILE* file = std::fopen(probe.string().c_str(), "wb");
        if (file) {
            std::fclose(file);
            fs::remove(probe, error);
            return programFolder;
        }
    }
    fs::path data;
    // Falls back to $XDG_DATA_HOME/corvel, then to ~/.local/share/corvel, then to a corvel folder
    // under the system temporary folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        data = fs::path(xdg) / "corvel";
    else if (const char* home = std::getenv("HOME"); home && *home)
        data = fs::path(home) / ".local" / "share" / "corvel";
    else
        data = fs::temp_directory_path(error) / "corvel";
    fs::create_directories(data, error);
    if (notes)
        *notes << "corvel: the program folder is not writable; saved games and settings go to "
               << data.string() << '\n';
    return data;
}

}  // namespace corvel
