/*
 * Maps effect numbers to recordings and to the setting that gates each, and plays them through one
 * lazily created QSoundEffect. Play draws a number 0..99 from its own generator on every call,
 * lets EffectFileFor pick the file, checks the gate against the settings and asks the asset store
 * for the file's path. An effect that is unknown, gated off or missing returns an empty string and
 * plays nothing.
 */
#include "gui/sound_effects.h"

#include <QSoundEffect>
#include <QUrl>

#include "gui/asset_store.h"

namespace corvel {

EffectFile EffectFileFor(int effect, int draw) {
    switch (effect) {
        case 1:
            return {"sound\\IntroMusic.wav", SoundGate::Music};
        case 2:
        case 3:
        case 4:
            return {"sound\\ArmyMovCav.wav", SoundGate::SoundEffects};
        case 5: {
            // r < 15 picks 1, then steps of 14 up to 86..99 for 7.
            constexpr int kUpper[] = {14, 28, 42, 56, 70, 85, 99};
            int n = 1;
            // Stops at the first upper bound not below the draw: 14 gives 1, 15 gives 2, and 99
            // reaches 7 after passing 85.
            while (n < 7 && draw > kUpper[n - 1])
                ++n;
            return {"sound\\Battlefield" + std::to_string(n) + ".wav", SoundGate::SoundEffects};
        }
        case 6:
            return {"sound\\InBattleDefeat.wav", SoundGate::SoundEffects};
        case 7:
            return {"sound\\InBattleVictory.wav", SoundGate::SoundEffects};
        case 8:
            return {"sound\\BridgeRepair-Built.wav", SoundGate::SoundEffects};
        case 9:
            return {"sound\\BridgeDestroyed.wav", SoundGate::SoundEffects};
        case 10:
            return {"sound\\paper-rustle.wav", SoundGate::BackgroundSound};
        case 11:
            return {"sound\\Clear.wav", SoundGate::SoundEffects};
        case 12:
            return {"sound\\Rain.wav", SoundGate::SoundEffects};
        case 13:
            return {"sound\\Snow.wav", SoundGate::SoundEffects};
        case 14:
            return {"sound\\TurnProcess.wav", SoundGate::Music};
        case 15: {
            // Five bands of about a fifth each: 0..20 gives 1, 21..40 gives 2, and 81..99 gives 5.
            const int n = draw <= 20 ? 1 : draw <= 40 ? 2 : draw <= 60 ? 3 : draw <= 80 ? 4 : 5;
            return {"sound\\Music" + std::to_string(n) + ".wav", SoundGate::Music};
        }
        case 16:
            return {"sound\\click.wav", SoundGate::BackgroundSound};
        case 17:
            return {"sound\\illegal.wav", SoundGate::BackgroundSound};
        case 18:
            return {"sound\\legal.wav", SoundGate::BackgroundSound};
        case 19:
            return {"sound\\shuffle.wav", SoundGate::BackgroundSound};
        // Any other number, 0 included, has no file and stays silent.
        default:
            return {};
    }
}

bool GateOpen(SoundGate gate, const Settings& settings) {
    switch (gate) {
        case SoundGate::SoundEffects:
            return settings.soundEffects;
        case SoundGate::BackgroundSound:
            return settings.backgroundSound;
        case SoundGate::Music:
            return settings.music;
        case SoundGate::None:
            break;
    }
    // SoundGate::None is never open.
    return false;
}

SoundEffects::SoundEffects(AssetStore& assets, const Settings& settings, bool audible,
                           QObject* parent)
    : QObject(parent),
      assets_(assets),
      settings_(settings),
      audible_(audible),
      draws_(QRandomGenerator::securelySeeded()) {}

SoundEffects::~SoundEffects() = default;

QString SoundEffects::Play(int effect) {
    const int draw = static_cast<int>(draws_.bounded(100));
    const EffectFile chosen = EffectFileFor(effect, draw);
    if (chosen.file.empty() || !GateOpen(chosen.gate, settings_)) return {};
    const QString path = assets_.SoundPath(chosen.file);
    if (path.isEmpty()) return {};
    // Recorded before the audible check, so a silent run still reports the file it would have
    // played.
    last_ = path;
    if (!audible_) return path;
    if (!player_) player_ = std::make_unique<QSoundEffect>();
    // Stopping first cuts any effect still playing, since one player serves every effect.
    player_->stop();
    player_->setSource(QUrl::fromLocalFile(path));
    player_->play();
    return path;
}

}  // namespace corvel
