// The remembered settings: a 32-byte binary record, Init.ini, beside the program.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace corvel {

inline constexpr std::size_t kSettingsFileSize = 32;
inline constexpr std::size_t kExchangeNameLength = 15;
inline constexpr int kMinPlaybackSpeed = 5;
inline constexpr int kMaxPlaybackSpeed = 50;

struct Settings {
    std::int16_t scenario = 0;    // 1..7 a scenario, 8 saved game, 0 none yet
    std::int16_t gameType = 0;    // 1..4
    std::int16_t fogLevel = 0;    // 1..3
    std::int16_t handicap = 0;    // 1..3
    std::int16_t resolution = 0;  // 1..12
    std::int16_t playbackSpeed = 0;
    std::uint8_t reservedFlag = 0;  // read and written back unchanged
    bool soundEffects = false;
    bool backgroundSound = false;
    bool music = false;
    std::string exchangeName;  // up to 15 characters

    // Clamps the playback speed to 5..50 and clears choices outside their ranges, so that a
    // damaged file never preselects something that does not exist.
    void Sanitize();
};

std::array<std::uint8_t, kSettingsFileSize> EncodeSettings(const Settings& settings);
// Decodes as many bytes as are given; fields past the end keep their values in `into`.
void DecodeSettings(const std::uint8_t* bytes, std::size_t size, Settings& into);

// A missing file gives the defaults (all 0); a shorter file fills only what it holds.
Settings ReadSettings(const std::filesystem::path& path);
// Writes exactly 32 bytes atomically. Returns an empty string on success, else the reason.
std::string WriteSettings(const Settings& settings, const std::filesystem::path& path);

}  // namespace corvel
