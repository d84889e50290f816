// Init.ini: the 32-byte record of remembered settings.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/shell/settings_file.h"
#include "support/record_fixtures.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

// Every field is set to a distinct value so the checks below can tell the encoded positions apart,
// and the file written must come out exactly kSettingsFileSize bytes long.
TEST(SettingsFile, RoundTripsExactly32BytesAtTheirPlaces) {
    test::TempFolder folder;
    Settings s;
    s.scenario = 5;
    s.gameType = 4;
    s.fogLevel = 3;
    s.handicap = 2;
    s.resolution = 12;
    s.playbackSpeed = 30;
    s.reservedFlag = 7;
    s.soundEffects = true;
    s.music = true;
    s.exchangeName = "Austerlitz";
    ASSERT_EQ(WriteSettings(s, folder / "Init.ini"), "");
    ASSERT_EQ(std::filesystem::file_size(folder / "Init.ini"), kSettingsFileSize);

    // The encoding puts resolution at byte 8, playback speed at byte 10 and the reserved flag at
    // byte 12. A true flag is stored as the byte 1.
    const auto bytes = EncodeSettings(s);
    EXPECT_EQ(bytes[8], 12);
    EXPECT_EQ(bytes[10], 30);
    EXPECT_EQ(bytes[12], 7);
    EXPECT_EQ(bytes[13], 1);
    EXPECT_EQ(bytes[14], 0);
    // The exchange name is stored with its length first: "Austerlitz" has 10 characters, so byte
    // 16 holds 10 and byte 17 holds 'A'.
    EXPECT_EQ(bytes[16], 10);
    EXPECT_EQ(bytes[17], 'A');

    const Settings back = ReadSettings(folder / "Init.ini");
    EXPECT_EQ(back.scenario, 5);
    EXPECT_EQ(back.playbackSpeed, 30);
    EXPECT_EQ(back.reservedFlag, 7);
    EXPECT_TRUE(back.music);
    // backgroundSound was never set, so it reads back false.
    EXPECT_FALSE(back.backgroundSound);
    EXPECT_EQ(back.exchangeName, "Austerlitz");
}

TEST(SettingsFile, AShortFileFillsOnlyWhatItHoldsAndAMissingOneGivesDefaults) {
    test::TempFolder folder;
    // The fog level's field is only partly present in these bytes, so it keeps its default of 0
    // instead of taking the single byte it has.
    const std::uint8_t bytes[] = {3, 0, 2, 0, 1};  // scenario 3, game type 2, half a fog level
    test::WriteBytes(folder / "Init.ini", bytes, sizeof bytes);
    const Settings s = ReadSettings(folder / "Init.ini");
    EXPECT_EQ(s.scenario, 3);
    EXPECT_EQ(s.gameType, 2);
    EXPECT_EQ(s.fogLevel, 0);
    EXPECT_EQ(s.exchangeName, "");

    // A file that is not there gives a default Settings, not an error. Its playback speed sits
    // below the minimum until Sanitize raises it to kMinPlaybackSpeed.
    Settings missing = ReadSettings(folder / "absent.ini");
    EXPECT_EQ(missing.scenario, 0);
    missing.Sanitize();
    EXPECT_EQ(missing.playbackSpeed, kMinPlaybackSpeed);
}

TEST(SettingsFile, SanitizeClampsSpeedAndCutsTheExchangeName) {
    Settings s;
    // Speed 900 is clamped down to kMaxPlaybackSpeed. Scenario 40 is out of range and falls back
    // to 0. The name keeps only its first 15 characters, so "a-very-long-exchange-name" becomes
    // "a-very-long-exc".
    s.playbackSpeed = 900;
    s.scenario = 40;
    s.exchangeName = "a-very-long-exchange-name";
    s.Sanitize();
    EXPECT_EQ(s.playbackSpeed, kMaxPlaybackSpeed);
    EXPECT_EQ(s.scenario, 0);
    EXPECT_EQ(s.exchangeName, "a-very-long-exc");

    std::uint8_t bytes[kSettingsFileSize] = {};
    bytes[16] = 200;  // a length byte past the name's room reads at most 15 characters
    // Bytes 17 up to the end hold 15 real characters. The decoder must cap the length byte of 200
    // at the name's room rather than read past the buffer.
    for (std::size_t k = 17; k < kSettingsFileSize; ++k)
        bytes[k] = 'x';
    Settings decoded;
    DecodeSettings(bytes, sizeof bytes, decoded);
    EXPECT_EQ(decoded.exchangeName.size(), kExchangeNameLength);
}

}  // namespace
}  // namespace corvel
