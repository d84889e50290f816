/*
 * Writes generated files into folder_ only when they match the asset list, and records each fault
 * as a message instead of stopping. Picture and Sound look the path up and check its kind, and for
 * pictures also the size. Prepare then marks the path as written and makes its folders. Finish,
 * called after all writing, adds every listed path never written and returns all the messages.
 */
#include "tools/assetgen/asset_output.h"

#include <filesystem>

#include "tools/assetgen/asset_list.h"
#include "tools/assetgen/bmp_writer.h"
#include "tools/assetgen/wav_writer.h"

namespace corvel {

std::string AssetOutput::Prepare(const std::string& path) {
    // A second write to the same path is reported but still goes ahead.
    if (!written_.insert(path).second) problems_.push_back(path + ": written twice");
    const std::filesystem::path full = std::filesystem::path(folder_) / path;
    std::error_code error;
    std::filesystem::create_directories(full.parent_path(), error);
    if (error) problems_.push_back(full.parent_path().string() + ": " + error.message());
    return full.string();
}

void AssetOutput::Picture(const std::string& path, const QImage& image) {
    const AssetEntry* entry = FindAsset(path);
    if (entry == nullptr || entry->kind != AssetKind::Picture) {
        problems_.push_back(path + ": not a picture of the asset list");
        return;
    }
    // A picture refused here is never marked as written, so Finish also reports it as never drawn.
    if (image.width() != entry->width || image.height() != entry->height) {
        problems_.push_back(path + ": drawn at the wrong size");
        return;
    }
    if (!WriteBmp24(image, Prepare(path))) problems_.push_back(path + ": cannot be written");
}

void AssetOutput::Sound(const std::string& path, const std::vector<float>& samples,
                        int sampleRate) {
    const AssetEntry* entry = FindAsset(path);
    if (entry == nullptr || entry->kind != AssetKind::Sound) {
        problems_.push_back(path + ": not a sound of the asset list");
        return;
    }
    if (!WriteWav16(samples, sampleRate, Prepare(path))) {
        problems_.push_back(path + ": cannot be written");
    }
}

// Takes a full path outside the asset list, and neither checks it against the list nor records it
// in written_.
void AssetOutput::Png(const std::string& fullPath, const QImage& image) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(fullPath).parent_path(), error);
    if (!image.save(QString::fromStdString(fullPath), "PNG")) {
        problems_.push_back(fullPath + ": cannot be written");
    }
}

std::vector<std::string> AssetOutput::Finish() {
    for (const AssetEntry& entry : AssetList()) {
        if (!written_.contains(entry.path)) problems_.push_back(entry.path + ": never drawn");
    }
    return problems_;
}

}  // namespace corvel
