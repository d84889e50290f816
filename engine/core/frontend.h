// What the rules need from the screen. The window implements it with real dialogs; tests and
// the command-line tool implement it headless.
#pragma once

#include <string>
#include <string_view>

namespace corvel {

struct CavalrySkirmishFigures;

// Sound effects by number, as the sound table numbers them.
enum class SoundEffect : int {
    IntroMusic = 1,
    Battlefield = 5,
    BattleDefeat = 6,
    BattleVictory = 7,
    BridgeBuilt = 8,
    BridgeDestroyed = 9,
    PaperRustle = 10,
    Clear = 11,
    Rain = 12,
    Snow = 13,
    TurnProcess = 14,
    March = 15,
    Click = 16,
    Illegal = 17,
    Legal = 18,
    Shuffle = 19,
};

// The side panel's buttons that the turn cycle shows and hides.
enum class PanelButton : int {
    EndOrders,
    Find,
    LoadGame,
    SaveGame,
    VictoryReport,
    StrategicMap,
    Settings,
    IntelligenceReport,
    SituationReport,
    ShowMapNames,
    Playback,
    BattlePlayback,
};

// The two pictures of the campaign map.
enum class MapPicture : int { Dry, Mud };

class Frontend {
  public:
    virtual ~Frontend() = default;

    virtual void Redraw() {}
    // A notice of the day, shown modally in the message dialog.
    virtual void ShowNotice(std::string_view /*text*/) {}
    // An information message with an OK button.
    virtual void ShowMessage(std::string_view /*text*/) {}
    virtual void SetPhaseCaption(std::string_view /*text*/) {}
    virtual void SetDateText(std::string_view /*text*/) {}
    virtual void SetMessageText(std::string_view /*text*/) {}
    virtual void SetProgress(int /*value*/, int /*maximum*/) {}
    virtual void PlaySound(SoundEffect /*effect*/) {}
    // Lets the window repaint part-way through a long step.
    virtual void PumpEvents() {}

    virtual void SetButtonVisible(PanelButton /*button*/, bool /*visible*/) {}
    // Hides the army, corps, division and battle panels.
    virtual void HidePanels() {}
    // Clears the route arrows of an order being composed.
    virtual void ClearRoute() {}
    // Switches forces, map names and the supply display on, as at the start of orders.
    virtual void ShowOrdersDisplay() {}
    virtual void SetMapPicture(MapPicture /*picture*/) {}
    // The report reader of the viewing side's army; called when reports wait at its HQ.
    virtual void OpenReportReader() {}
    // The end of the game: forces shown, map names off, the map redrawn and the victory report
    // opened.
    virtual void ShowEndOfGame() {}
    // The cavalry skirmish panel with the figures of a skirmish just fought; its "OK" lets the
    // phase go on.
    virtual void ShowCavalrySkirmish(const CavalrySkirmishFigures& /*figures*/) {}
};

// The front end of headless runs: every call does nothing.
class NullFrontend final : public Frontend {};

}  // namespace corvel
