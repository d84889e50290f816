// The sound effects: each effect's file and gate, the draws that pick a recording, and silence
// when a gate is closed or a file is missing.
#include <gtest/gtest.h>

#include <fstream>

#include "gui/asset_store.h"
#include "gui/sound_effects.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

// Each row feeds EffectFileFor an effect number and a draw, then checks the file name and gate it
// returns. Draws 14 and 15 give different Battlefield recordings, and so do 85 and 86, so these
// rows pin the edges of the draw ranges. Effect 20 gets an empty name and SoundGate::None.
TEST(SoundEffects, EachEffectHasItsFileAndGate) {
    struct Case {
        int effect, draw;
        std::string file;
        SoundGate gate;
    };
    const Case cases[] = {
        {1, 0, "sound\\IntroMusic.wav", SoundGate::Music},
        {5, 14, "sound\\Battlefield1.wav", SoundGate::SoundEffects},
        {5, 15, "sound\\Battlefield2.wav", SoundGate::SoundEffects},
        {5, 85, "sound\\Battlefield6.wav", SoundGate::SoundEffects},
        {5, 86, "sound\\Battlefield7.wav", SoundGate::SoundEffects},
        {9, 0, "sound\\BridgeDestroyed.wav", SoundGate::SoundEffects},
        {14, 0, "sound\\TurnProcess.wav", SoundGate::Music},
        {15, 20, "sound\\Music1.wav", SoundGate::Music},
        {15, 21, "sound\\Music2.wav", SoundGate::Music},
        {15, 99, "sound\\Music5.wav", SoundGate::Music},
        {16, 0, "sound\\click.wav", SoundGate::BackgroundSound},
        {19, 0, "sound\\shuffle.wav", SoundGate::BackgroundSound},
        {20, 0, "", SoundGate::None},
    };
    for (const Case& c : cases) {
        // All rows share the same two expectations, so the trace puts the effect and draw into any
        // failure message.
        SCOPED_TRACE(testing::Message() << c.effect << " draw " << c.draw);
        const EffectFile chosen = EffectFileFor(c.effect, c.draw);
        EXPECT_EQ(chosen.file, c.file);
        EXPECT_EQ(chosen.gate, c.gate);
    }
}

TEST(SoundEffects, ClosedGatesAndMissingFilesAreSilent) {
    test::TempFolder folder;
    std::filesystem::create_directories(folder / "sound");
    // The test only checks the returned path, so four bytes are enough for each file.
    std::ofstream(folder / "sound" / "click.wav") << "RIFF";
    std::ofstream(folder / "sound" / "TurnProcess.wav") << "RIFF";
    AssetStore assets(folder.path());
    Settings settings;
    SoundEffects sounds(assets, settings, false);
    EXPECT_EQ(sounds.Play(16), "");  // background sound off
    // The gates are switched on through the Settings object after SoundEffects is built, and the
    // test relies on the next Play seeing the change.
    settings.backgroundSound = true;
    // The table names files with backslashes, but the path Play returns ends in forward slashes.
    EXPECT_TRUE(sounds.Play(16).endsWith("sound/click.wav"));
    EXPECT_EQ(sounds.Play(14), "");  // music off
    settings.music = true;
    EXPECT_TRUE(sounds.Play(14).endsWith("TurnProcess.wav"));
    settings.soundEffects = true;
    EXPECT_EQ(sounds.Play(11), "");  // no Clear.wav
}

}  // namespace
}  // namespace corvel
