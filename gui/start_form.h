// The set-up dialog run before every game: scenario or saved game, game type, handicap, fog of
// war, screen resolution, the campaign option and the exchange name of an e-mail game. It fits
// any screen the program accepts: on a low screen the choices scroll while Start and Cancel stay
// in view, and Enter starts the game once Start is enabled.
#pragma once

#include <QDialog>
#include <QSize>

#include "engine/shell/settings_file.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace corvel {

class SoundEffects;

// The selection a scenario button records: the buttons tagged 6 and 7 record each other's number.
constexpr int SelectionOfScenarioTag(int tag) {
    return tag == 6 ? 7 : tag == 7 ? 6 : tag;
}

class TStartForm : public QDialog {
    Q_OBJECT
  public:
    // Records the choices in `settings`; `screen` decides which resolutions can be chosen.
    TStartForm(Settings& settings, QSize screen, SoundEffects* sounds = nullptr,
               QWidget* parent = nullptr);

    // The part that scrolls when the screen is too low for the whole dialog.
    QScrollArea* ChoicesArea() const { return choices_; }

    // Shows the dialog modally. True for "Start", false for "Cancel". On "Start" the exchange
    // name comes from the edit box (not for a saved game) and `campaign` from the check box.
    bool RunSetupDialog(bool& campaign);

    QButtonGroup* ScenarioGroup() const { return scenario_; }
    QButtonGroup* GameTypeGroup() const { return gameType_; }
    QButtonGroup* HandicapGroup() const { return handicap_; }
    QButtonGroup* FogGroup() const { return fog_; }
    QButtonGroup* ResolutionGroup() const { return resolution_; }
    QPushButton* StartButton() const { return start_; }
    QPushButton* CancelButton() const { return cancel_; }
    QLineEdit* ExchangeNameBox() const { return exchangeName_; }
    QLabel* ExchangeNameLabel() const { return exchangeLabel_; }
    QCheckBox* CampaignBox() const { return campaign_; }
    // The chosen scenario's number, name and days, and its description as one paragraph.
    QLabel* ScenarioHeading() const { return heading_; }
    QLabel* Description1Txt() const { return description_; }
    QLabel* HintTxt() const { return hint_; }

    // Whether the choices made so far are enough to start: a saved game, or a scenario with its
    // game type and level of fog.
    bool ReadyToStart() const;

  protected:
    // Opens centred on the screen, whatever the main window's place.
    void showEvent(QShowEvent* event) override;

  private:
    void ScenarioClicked(QAbstractButton* button);
    void GameTypeClicked(QAbstractButton* button);
    void HandicapClicked(QAbstractButton* button);
    void ShowDescription(int selection);
    void PrepareForOpening();
    void Click();
    void RefreshStart();

    Settings& settings_;
    QSize screen_;
    SoundEffects* sounds_;
    QButtonGroup* scenario_;
    QButtonGroup* gameType_;
    QButtonGroup* handicap_;
    QButtonGroup* fog_;
    QButtonGroup* resolution_;
    QLabel* heading_;
    QLabel* description_;
    QLabel* exchangeLabel_;
    QLineEdit* exchangeName_;
    QCheckBox* campaign_;
    QPushButton* start_;
    QPushButton* cancel_;
    QLabel* hint_;
    QScrollArea* choices_;
};

}  // namespace corvel
