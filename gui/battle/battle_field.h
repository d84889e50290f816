// The tactical battle screen: a pitched battle fought round by round before the player. The
// plans' modifiers, the ground's effects, both sides' fighting divisions as counter pictures
// (the viewing side below), the totals and losses, and one memo line for each division's fire.
// The fighting goes through the rules' screen steps (engine/combat/tactical_screen.h) in their
// order, with pauses between the firings and the rounds so the player can follow.
#pragma once

#include <QDialog>
#include <QImage>
#include <map>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace corvel {

class AssetStore;
class Game;
class SoundEffects;

class TBattleField : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kClientWidth = 819;
    static constexpr int kClientHeight = 571;

    // The battle CurrentBattle names, watched by `viewingSide`.
    TBattleField(Game& game, AssetStore& assets, SoundEffects& sounds, int viewingSide,
                 QWidget* parent = nullptr);

    // The pauses after each division's fire and after each round, in milliseconds. The
    // defaults let a player follow; tests shorten them.
    static void SetPauses(int afterFireMs, int afterRoundMs);

    // Sets the screen up and shows it modally until "Battle over" closes it.
    void ShowBattleField();
    // Prepares the screen without showing it (the first half of ShowBattleField).
    void PrepareBattleField();
    void BeginBattleBtnClick();
    void BattleOverBtnClick();

    QLabel* BtlLocnTxt() const { return locationTxt_; }
    QLabel* BtlFrTactic() const { return frTactic_; }
    QLabel* BtlAusTactic() const { return ausTactic_; }
    QLabel* Sd1CVTotal() const { return sd1Total_; }
    QLabel* Sd2CVTotal() const { return sd2Total_; }
    QLabel* Sd1CVLos() const { return sd1Loss_; }
    QLabel* Sd2CVLos() const { return sd2Loss_; }
    QLabel* TerrainArtyTxt() const { return terrainArty_; }
    QLabel* TerrainCavTxt() const { return terrainCav_; }
    QLabel* CavSuperArtyTxt() const { return superArty_; }
    QLabel* CavSuperInfTxt() const { return superInf_; }
    QPlainTextEdit* BtlMemo() const { return memo_; }
    QPushButton* BeginBattleBtn() const { return begin_; }
    QPushButton* BattleOverBtn() const { return over_; }
    // The pictures on the field now, by side (1, 2): how many stand in view.
    int PicturesShown(int side) const;
    // The background picture's name.
    const std::string& Background() const { return background_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The battle is fought to its end once begun: the close box and Escape wait for "Battle
    // over".
    void reject() override;

  private:
    class TacticalBox;

    void ResolveBattleRound();
    void FireTheUnit(const std::string& line);
    void DisplayBattleUnits();
    void DisplayBattleText();
    void LoadBattleGraphics();
    QImage LoadUnitGraphics(int division);
    void AddMemo(const std::string& line);
    void Pause(int ms);

    Game& game_;
    AssetStore& assets_;
    SoundEffects& sounds_;
    int viewingSide_;
    bool over_state_ = false;
    std::string background_;
    QImage backgroundPicture_;
    TacticalBox* tactical_ = nullptr;
    std::map<int, QImage> pictures_;  // by division
    QLabel* locationTxt_ = nullptr;
    QLabel* frTactic_ = nullptr;
    QLabel* ausTactic_ = nullptr;
    QLabel* sd1Total_ = nullptr;
    QLabel* sd2Total_ = nullptr;
    QLabel* sd1Loss_ = nullptr;
    QLabel* sd2Loss_ = nullptr;
    QLabel* terrainArty_ = nullptr;
    QLabel* terrainCav_ = nullptr;
    QLabel* superArty_ = nullptr;
    QLabel* superInf_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QPushButton* begin_ = nullptr;
    QPushButton* over_ = nullptr;
};

}  // namespace corvel
