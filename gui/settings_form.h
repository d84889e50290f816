// The settings dialog: the keyboard shortcuts, the playback speed and the three sound switches.
#pragma once

#include <QDialog>

#include "engine/shell/settings_file.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace corvel {

class SoundEffects;

class TSettingsForm : public QDialog {
    Q_OBJECT
  public:
    TSettingsForm(Settings& settings, SoundEffects* sounds = nullptr, QWidget* parent = nullptr);

    // Runs the dialog; the sound switches are written back when it closes.
    void ShowSettings();

    QSlider* SpeedTrackBar() const { return speed_; }
    QLabel* SpeedText() const { return speedText_; }
    QCheckBox* SoundEffectsBox() const { return soundEffects_; }
    QCheckBox* BackgroundSoundBox() const { return backgroundSound_; }
    QCheckBox* MusicBox() const { return music_; }
    QPushButton* ContinueButton() const { return continue_; }

  protected:
    void done(int result) override;

  private:
    Settings& settings_;
    SoundEffects* sounds_;
    QSlider* speed_;
    QLabel* speedText_;
    QCheckBox* soundEffects_;
    QCheckBox* backgroundSound_;
    QCheckBox* music_;
    QPushButton* continue_;
};

}  // namespace corvel
