/*
 * Converts Settings to and from the 32-byte record. Six little-endian 16-bit choices fill bytes
 * 0..11 and the reserved byte and three sound flags fill 12..15. Byte 16 holds the name's length
 * and up to 15 name characters follow from 17, so 17 + 15 ends exactly at 32. ReadSettings decodes
 * only the bytes actually read, so fields past a short file keep their defaults and a read error
 * keeps them all. Range checks are left to Sanitize, which reading does not call.
 */
#include "settings_file.h"

#include <algorithm>

#include "engine/core/atomic_file.h"

namespace corvel {

namespace {
// Low byte first: -2 is 0xFFFE and is stored as FE, FF.
void PutI16(std::uint8_t* at, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    at[0] = static_cast<std::uint8_t>(bits & 0xFF);
    at[1] = static_cast<std::uint8_t>(bits >> 8);
}
std::int16_t GetI16(const std::uint8_t* at) {
    // Reassembles in the same order: FE | FF << 8 = 0xFFFE, which reads back as -2 through the
    // unsigned cast.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}
}  // namespace

void Settings::Sanitize() {
    // The default speed of 0 becomes 5 here.
    playbackSpeed = std::clamp<std::int16_t>(playbackSpeed, kMinPlaybackSpeed, kMaxPlaybackSpeed);
    if (scenario < 0 || scenario > 8) scenario = 0;
    if (gameType < 0 || gameType > 4) gameType = 0;
    if (fogLevel < 0 || fogLevel > 3) fogLevel = 0;
    if (handicap < 0 || handicap > 3) handicap = 0;
    if (resolution < 0 || resolution > 12) resolution = 0;
    if (exchangeName.size() > kExchangeNameLength) exchangeName.resize(kExchangeNameLength);
}

std::array<std::uint8_t, kSettingsFileSize> EncodeSettings(const Settings& s) {
    std::array<std::uint8_t, kSettingsFileSize> bytes{};
    PutI16(&bytes[0], s.scenario);
    PutI16(&bytes[2], s.gameType);
    PutI16(&bytes[4], s.fogLevel);
    PutI16(&bytes[6], s.handicap);
    PutI16(&bytes[8], s.resolution);
    PutI16(&bytes[10], s.playbackSpeed);
    bytes[12] = s.reservedFlag;
    bytes[13] = s.soundEffects ? 1 : 0;
    bytes[14] = s.backgroundSound ? 1 : 0;
    bytes[15] = s.music ? 1 : 0;
    // Unused name bytes up to 31 stay zero from the value-initialised array.
    const std::size_t length = std::min(s.exchangeName.size(), kExchangeNameLength);
    bytes[16] = static_cast<std::uint8_t>(length);
    std::copy_n(s.exchangeName.begin(), length, bytes.begin() + 17);
    return bytes;
}

void DecodeSettings(const std::uint8_t* bytes, std::size_t size, Settings& s) {
    std::int16_t* const shorts[] = {&s.scenario, &s.gameType,   &s.fogLevel,
                                    &s.handicap, &s.resolution, &s.playbackSpeed};
    for (std::size_t k = 0; k < 6; ++k)
        if (size >= 2 * k + 2) *shorts[k] = GetI16(bytes + 2 * k);
    if (size > 12) s.reservedFlag = bytes[12];
    if (size > 13) s.soundEffects = bytes[13] != 0;
    if (size > 14) s.backgroundSound = bytes[14] != 0;
    if (size > 15) s.music = bytes[15] != 0;
    if (size > 16) {
        // A length byte beyond the name's room, or beyond the file, reads what is there.
        const std::size_t length =
            std::min<std::size_t>({bytes[16], kExchangeNameLength, size - 17});
        s.exchangeName.assign(reinterpret_cast<const char*>(bytes + 17), length);
    }
}

Settings ReadSettings(const std::filesystem::path& path) {
    Settings settings;
    std::array<std::uint8_t, kSettingsFileSize> bytes{};
    const FilePrefix file = ReadFilePrefix(path, bytes);
    // bytesRead cannot exceed the 32-byte buffer, so decoding stays inside it.
    if (file.error.empty()) DecodeSettings(bytes.data(), file.bytesRead, settings);
    return settings;
}

std::string WriteSettings(const Settings& settings, const std::filesystem::path& path) {
    const auto bytes = EncodeSettings(settings);
    return WriteFileAtomically(path, bytes);
}

}  // namespace corvel
