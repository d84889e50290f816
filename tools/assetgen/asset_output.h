// The generator's output folder: every file written through it must be one of the asset list's
// entries, at the entry's size, and at the end every entry must have been written.
#pragma once

#include <QImage>
#include <set>
#include <string>
#include <vector>

namespace corvel {

class AssetOutput {
  public:
    explicit AssetOutput(std::string folder) : folder_(std::move(folder)) {}

    void Picture(const std::string& path, const QImage& image);
    void Sound(const std::string& path, const std::vector<float>& samples, int sampleRate);
    // A PNG copy for documentation, written anywhere (not an asset).
    void Png(const std::string& fullPath, const QImage& image);

    // Problems found so far, including entries never written (call once at the end).
    std::vector<std::string> Finish();
    int FilesWritten() const { return static_cast<int>(written_.size()); }

  private:
    std::string Prepare(const std::string& path);

    std::string folder_;
    std::set<std::string> written_;
    std::vector<std::string> problems_;
};

}  // namespace corvel
