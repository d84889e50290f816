/*
 * Builds the settings dialog over a Settings object held by reference: two columns of fixed help
 * text (the shortcuts and the counter legend), a playback-speed slider and three sound check
 * boxes. The slider writes the playback speed into the settings on every move. The check boxes are
 * filled from the settings at construction and written back only in done, so both Continue and any
 * other way of closing keep them. ShowSettings runs the dialog modally.
 */
#include "gui/settings_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

#include "gui/sound_effects.h"

namespace corvel {

namespace {

// The track bar moves in hundredths, so that its value shows with two decimals.
constexpr int kTrackScale = 100;

// Shown as plain labels only; nothing in this file binds these keys.
constexpr const char* kShortcuts[] = {"'e'  End orders",
                                      "'p'  Playback",
                                      "'f'  Find formation or city",
                                      "'n'  Show map names",
                                      "'u'  Show units",
                                      "'v'  Show victory",
                                      "'s'  Save game",
                                      "'l'  Load game",
                                      "'m'  Show overall map",
                                      "'i'  Intelligence report",
                                      "'r'  Show reinforcements",
                                      "'h'  Show hex grid",
                                      "Arrow keys  Scroll the map",
                                      "Escape  Close the overall map, or quit"};

// What the figures on the map's counters mean.
constexpr const char* kCounterLegend[] = {
    "Division: its corps at the top left and its name at the foot; at the right its strength "
    "(upper figure) and its stragglers and wounded (lower figure).",
    "Corps and army headquarters: the commander's ratings at the right, administration at the "
    "top, leadership in the middle and battle below; his name at the foot. White figures: the "
    "corps has no supplies left.",
    "Depot: the supplies in store. Wagon train: its load, and the place it is bound for.",
    "Seen divisions of the enemy show only their corps and name."};

}  // namespace

TSettingsForm::TSettingsForm(Settings& settings, SoundEffects* sounds, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      sounds_(sounds),
      speed_(new QSlider(Qt::Horizontal)),
      speedText_(new QLabel),
      soundEffects_(new QCheckBox("Sound effects")),
      backgroundSound_(new QCheckBox("Background sound")),
      music_(new QCheckBox("Music")),
      continue_(new QPushButton("Continue")) {
    setObjectName("TSettingsForm");
    setWindowTitle("Settings");
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    auto* keys = new QVBoxLayout;
    auto* heading = new QLabel("Keyboard shortcuts");
    heading->setProperty("role", "heading");
    keys->addWidget(heading);
    for (const char* line : kShortcuts)
        keys->addWidget(new QLabel(line));
    keys->addStretch();
    auto* legend = new QVBoxLayout;
    auto* legendHeading = new QLabel("Reading the counters");
    legendHeading->setProperty("role", "heading");
    legend->addWidget(legendHeading);
    for (const char* line : kCounterLegend) {
        auto* label = new QLabel(line);
        label->setWordWrap(true);
        label->setObjectName("CounterLegend");
        legend->addWidget(label);
    }
    legend->addStretch();
    columns->addLayout(keys);
    columns->addSpacing(16);
    auto* legendBox = new QWidget;
    legendBox->setLayout(legend);
    // A fixed width makes the word-wrapped legend labels wrap downwards instead of widening the
    // dialog.
    legendBox->setFixedWidth(300);
    columns->addWidget(legendBox);
    layout->addLayout(columns);
    layout->addSpacing(8);
    layout->addWidget(new QLabel("Speed of playback movement"));
    speed_->setRange(kMinPlaybackSpeed * kTrackScale, kMaxPlaybackSpeed * kTrackScale);
    // The stored speed is clamped into the slider's range first, so the slider always starts on a
    // whole multiple of kTrackScale.
    speed_->setValue(
        std::clamp<int>(settings_.playbackSpeed, kMinPlaybackSpeed, kMaxPlaybackSpeed) *
        kTrackScale);
    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(speed_, 1);
    speedRow->addWidget(speedText_);
    layout->addLayout(speedRow);
    layout->addWidget(soundEffects_);
    layout->addWidget(backgroundSound_);
    layout->addWidget(music_);
    layout->addWidget(continue_, 0, Qt::AlignRight);

    // Shows the slider value with two decimals and rounds it to the nearest whole speed for the
    // settings: a value of 250 shows "2.50" and stores 3, since std::lround rounds halves away
    // from zero.
    auto showSpeed = [this](int value) {
        speedText_->setText(QString::number(value / static_cast<double>(kTrackScale), 'f', 2));
        settings_.playbackSpeed =
            static_cast<std::int16_t>(std::lround(value / static_cast<double>(kTrackScale)));
    };
    // Called once before the connection so the label is filled at opening; this also writes back
    // the clamped speed, replacing a stored value outside the range.
    showSpeed(speed_->value());
    connect(speed_, &QSlider::valueChanged, this, showSpeed);
    soundEffects_->setChecked(settings_.soundEffects);
    backgroundSound_->setChecked(settings_.backgroundSound);
    music_->setChecked(settings_.music);
    connect(continue_, &QPushButton::clicked, this, [this] {
        // Effect 16 is the click recording, gated by the background-sound switch; without a
        // SoundEffects object the dialog stays silent.
        if (sounds_) sounds_->Play(16);
        accept();
    });
}

// QDialog routes accept, reject and closing through done, so the switches are written back however
// the dialog ends, Escape included; the speed needs no step here because the slider already wrote
// it.
void TSettingsForm::done(int result) {
    settings_.soundEffects = soundEffects_->isChecked();
    settings_.backgroundSound = backgroundSound_->isChecked();
    settings_.music = music_->isChecked();
    QDialog::done(result);
}

void TSettingsForm::ShowSettings() {
    exec();
}

}  // namespace corvel
