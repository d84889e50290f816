// The sound effects service: a numbered effect played from a WAVE file under sound/, gated by one
// of the three sound settings. A new effect cuts the one playing; a missing file or no sound
// device means silence, never an error.
#pragma once

#include <QObject>
#include <QRandomGenerator>
#include <memory>
#include <string>

#include "engine/shell/settings_file.h"

class QSoundEffect;

namespace corvel {

class AssetStore;

enum class SoundGate { SoundEffects, BackgroundSound, Music, None };

struct EffectFile {
    std::string file;  // program-relative, e.g. "sound\\Clear.wav"; empty for no effect
    SoundGate gate = SoundGate::None;
};

// The file and gate of effect 1..19. `draw` (0..99) picks the battlefield (5) and music (15)
// recordings; other effects ignore it.
EffectFile EffectFileFor(int effect, int draw);

bool GateOpen(SoundGate gate, const Settings& settings);

class SoundEffects : public QObject {
    Q_OBJECT
  public:
    // With `audible` false nothing reaches the sound device (a screenshot run, tests); the
    // gates and files are still worked out.
    SoundEffects(AssetStore& assets, const Settings& settings, bool audible,
                 QObject* parent = nullptr);
    ~SoundEffects() override;

    // Plays the effect when its gate is open and its file exists. Returns the file started,
    // or an empty string when the effect stayed silent.
    QString Play(int effect);

    // The file last started (for the window's tests).
    const QString& LastStarted() const { return last_; }

  private:
    AssetStore& assets_;
    const Settings& settings_;
    bool audible_;
    // Its own generator: which recording plays must not move the game's random sequence.
    QRandomGenerator draws_;
    std::unique_ptr<QSoundEffect> player_;
    QString last_;
};

}  // namespace corvel
