// Init.ini is read at every start before anything is shown: any bytes must give settings that
// the set-up dialog can preselect, and what is written back must read the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/shell/settings_file.h"

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "Init.ini: %s\n", what);
    std::abort();
}

bool Same(const corvel::Settings& a, const corvel::Settings& b) {
    return a.scenario == b.scenario && a.gameType == b.gameType && a.fogLevel == b.fogLevel &&
           a.handicap == b.handicap && a.resolution == b.resolution &&
           a.playbackSpeed == b.playbackSpeed && a.reservedFlag == b.reservedFlag &&
           a.soundEffects == b.soundEffects && a.backgroundSound == b.backgroundSound &&
           a.music == b.music && a.exchangeName == b.exchangeName;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvel;
    // The reader takes at most the record's 32 bytes; a shorter file fills what it holds.
    Settings settings;
    DecodeSettings(data, size < kSettingsFileSize ? size : kSettingsFileSize, settings);
    settings.Sanitize();
    if (settings.playbackSpeed < kMinPlaybackSpeed || settings.playbackSpeed > kMaxPlaybackSpeed)
        Fail("playback speed outside 5..50");
    if (settings.scenario < 0 || settings.scenario > 8) Fail("no such scenario selection");
    if (settings.gameType < 0 || settings.gameType > 4) Fail("no such game type");
    if (settings.fogLevel < 0 || settings.fogLevel > 3) Fail("no such fog level");
    if (settings.handicap < 0 || settings.handicap > 3) Fail("no such handicap");
    if (settings.resolution < 0 || settings.resolution > 12) Fail("no such resolution");
    if (settings.exchangeName.size() > kExchangeNameLength) Fail("exchange name too long");

    const auto bytes = EncodeSettings(settings);
    Settings again;
    DecodeSettings(bytes.data(), bytes.size(), again);
    again.Sanitize();
    if (!Same(settings, again)) Fail("the settings written back read differently");
    return 0;
}
