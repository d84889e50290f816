// The battle phase in the window, after the day's replay: each pitched battle of the day on the
// battle panel, its plan chosen in the planning form and, in a solitaire game, fought on the
// tactical screen; the skirmishes that waited for the phase fought on the cavalry panel. In a
// two-player game the viewing side plans each battle in its own half-turn, the rules resolve
// them into their logs (ExchangeController hands over), and the battles' replay plays each log
// line by line on the battle panel.
//
// Each phase is driven by its timer of the main window, which stops itself at every tick; the
// phase restarts it once the battle on screen has had its "Continue" or "OK".
#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <vector>

namespace corvel {

class BattlePanel;
class TValdrenne;

class BattlePhaseController : public QObject {
    Q_OBJECT
  public:
    explicit BattlePhaseController(TValdrenne& window);

    BattlePanel* Panel() const { return panel_; }

    // The solitaire battle phase, from the end of the replay to the end of the day.
    void StartSolitairePhase();
    void BattleTickerTimer();
    void CallBtlOrderUnitDisplay();
    void SelectBattleTypeBtnClick();
    // The battle panel for the battle CurrentBattle names; the result too once it is decided
    // and `showResult` holds.
    void BattleView(bool showResult = true);

    // The two-player planning of the viewing side, battle by battle; twoPlayerPlansChosen when
    // every battle has its plan.
    void StartTwoPlayerPhase();
    void PBEMBattleTickerTimer();
    void ShowPBEMCallBtlOrderUnitDisplay();
    void PBEMSelectBattleTypeBtnClick();

    // The battles' replay of a two-player game; playbackDone after the last battle.
    void BattlePlaybackBtnClick();
    void PBEMBattlePlaybackTickerTimer();
    void BattlePlayback();
    void BattlePlaybackDoneBtnClick();
    // The pause between two lines of a replayed log; tests shorten it.
    static void SetPlaybackLineInterval(int ms);

    // Called once the off-game battle announced by offGameBattleReached has been described:
    // the next battle sent off-game is announced, or the phase goes on.
    void ContinueAfterOffGameBattle(int battle);

    // Whether a phase of this controller is running.
    bool Running() const { return phase_ != Phase::None; }

  signals:
    // A battle the viewing side (solitaire) or either side (two-player) sent to the table; the
    // phase waits for ContinueAfterOffGameBattle.
    void offGameBattleReached(int battle);
    // Every off-game battle of a solitaire phase has been described: the game is to be saved for
    // the table. The day is not closed.
    void offGameBattlesDescribed();
    // The two-player planning is done: the rules resolve the battles and hand over.
    void twoPlayerPlansChosen();
    // The battles' replay is over.
    void playbackDone();
    // The solitaire phase has ended and the day closed.
    void solitairePhaseOver();

  private:
    enum class Phase { None, Solitaire, TwoPlayer, Playback };

    void ShowBattlePanel();
    void HideBattlePanel();
    // The planning form for the viewing side; without a person at the screen, the computer's
    // plan instead.
    void PlanForViewingSide();
    void EndSolitaireWalk();
    void FinishSolitairePhase();
    void EndTwoPlayerWalk();
    void FeedPlaybackLine();
    bool Interactive() const;

    TValdrenne& window_;
    BattlePanel* panel_ = nullptr;
    Phase phase_ = Phase::None;
    bool skirmishShown_ = false;
    bool skirmishFromPhase_ = false;
    std::vector<int> offGame_;  // battles still to be described, in index order
    QTimer lineTicker_;
    QStringList playbackLines_;
    int playbackWinner_ = 0;
};

}  // namespace corvel
