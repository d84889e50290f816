// The main window: the top panel with the phase, date, hover read-out, message and progress
// bar; the side panel's buttons; the map scroll box; the floating panels; the keyboard; the
// timers; the sound effects; the remembered settings. It owns the game for the whole run and is
// the rules' Frontend.
#pragma once

#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/core/frontend.h"
#include "engine/core/game.h"
#include "engine/shell/settings_file.h"
#include "gui/asset_store.h"
#include "gui/command_line.h"
#include "gui/map_display.h"
#include "gui/sound_effects.h"

class QLabel;
class QProgressBar;
class QToolButton;

namespace corvel {

class ArmySupplyControls;
class FloatingPanel;
class MapView;
class StrategicMapView;

// The floating panels, in their documented order.
enum class PanelId { Army, Corps, Division, Display, Battle, CavalryBattle, Strategic };
inline constexpr int kPanelCount = 7;
inline constexpr int kPanelTop = 56;

class TValdrenne : public QWidget, public Frontend {
    Q_OBJECT
  public:
    TValdrenne(std::filesystem::path programFolder, StartOptions options, QSize screen,
               QWidget* parent = nullptr);
    ~TValdrenne() override;

    // Frontend.
    void Redraw() override;
    void ShowNotice(std::string_view text) override;
    void ShowMessage(std::string_view text) override;
    void SetPhaseCaption(std::string_view text) override;
    void SetDateText(std::string_view text) override;
    void SetButtonVisible(PanelButton button, bool visible) override;
    void HidePanels() override;
    void ClearRoute() override;
    void ShowOrdersDisplay() override;
    void SetMapPicture(MapPicture picture) override;
    void OpenReportReader() override;
    void ShowEndOfGame() override;
    void SetMessageText(std::string_view text) override;
    void SetProgress(int value, int maximum) override;
    void PlaySound(SoundEffect effect) override;
    void PumpEvents() override;

    Game& game() { return game_; }
    MapDisplay& Display() { return display_; }
    MapView* View() const { return view_; }
    Settings& RunSettings() { return settings_; }
    SoundEffects& Sounds() { return sounds_; }
    AssetStore& Assets() { return assets_; }
    bool Campaign() const { return campaign_; }
    bool GameRunning() const { return running_; }
    // False for a run that only takes a picture of the window: no dialog may wait for a person.
    bool Interactive() const { return options_.screenshot.isEmpty(); }
    // The exit code the program ends with (2 when a command-line game could not be started).
    int ExitCode() const { return exitCode_; }
    std::filesystem::path SettingsPath() const;
    std::filesystem::path SavedGamesFolder() const;

    QLabel* PhaseCaption() const { return phaseCaption_; }
    QLabel* DateCaption() const { return dateCaption_; }
    QLabel* Location() const { return location_; }
    QLabel* TerraTxt() const { return terraTxt_; }
    QLabel* StackingTxt() const { return stackingTxt_; }
    QLabel* MessageTxt() const { return messageTxt_; }
    QProgressBar* ProgressBar() const { return progressBar_; }
    // A side panel button by its caption ("End orders", "Find ", ...).
    QToolButton* SideButton(const QString& caption) const;
    FloatingPanel* Panel(PanelId id) const { return panels_[static_cast<std::size_t>(id)]; }

    QTimer& MovementTicker() { return movementTicker_; }
    QTimer& PlaybackTicker() { return playbackTicker_; }
    QTimer& BattleTicker() { return battleTicker_; }
    QTimer& PBEMBattleTicker() { return pbemBattleTicker_; }
    QTimer& PBEMBattlePlaybackTicker() { return pbemBattlePlaybackTicker_; }
    QTimer& IndicatorTicker() { return indicatorTicker_; }
    QTimer& DisplayObjectiveTicker() { return displayObjectiveTicker_; }

    // The first showing: settings, set-up dialog (unless the command line chose the game),
    // scenario or saved game, game type, layout, pictures, and the start of play. Returns
    // whether a game is running afterwards.
    bool FormShow();
    // Sizes the window and its parts for a resolution 1..12 (0: the designed size).
    void LayOutForResolution(int resolution);
    // Continues a saved game from a file, after validating it. A file that fails leaves the
    // game in memory as it was and says why in a message box: a damaged or foreign file, a
    // two-player game at no step it can go on from, and a stale exchange file (older than the
    // game in memory, or than a file of the same game in the saved-games folder).
    bool LoadGameFrom(const QString& path);
    // Brings a hex into view.
    void ScrollToHex(int column, int row);
    // Brings the viewing side's army headquarters into view, as a game opens.
    void ShowArmyHeadquarters();
    // Points at a hex with the indicator for three seconds.
    void IndicateHex(int column, int row);
    // Shows a route of up to 20 directions from a hex, hidden again after three seconds.
    void ShowRoute(int column, int row, std::span<const int> directions);
    // Starts the movement animation of a replay hour at the playback speed.
    void StartMovementAnimation();
    // Shows or hides the strategic map.
    void ToggleStrategicMap();
    void ToggleUnits();
    void ToggleSupply();
    void ToggleMapNames();
    void ToggleHexGrid();
    // The date caption: "April 9, 1809 (April 30, 1809)".
    QString DateText() const;

    // The formation chosen on the map or in the find dialog.
    int selectedArmy = 0;
    int selectedCorps = 0;
    int selectedDivision = 0;

  signals:
    // Actions that belong to the turn cycle, saved games and reports; each button's slot plays
    // the click first, then asks for its action here.
    void resumeRequested();
    void offGameResultsRequested();
    void endOrdersRequested();
    void playbackRequested();
    void battlePlaybackRequested();
    void victoryReportRequested();
    void saveGameRequested();
    void situationReportRequested();
    void intelligenceReportRequested();
    void gameLoaded();
    void reportReaderRequested();
    // Timer ticks the turn cycle drives (each timer is stopped before its signal).
    void playbackTick();
    void battleTick();
    void pbemBattleTick();
    void pbemBattlePlaybackTick();
    // A click on a picture or on the map, for the order panels.
    void pictureClicked(int pictureNumber, Qt::MouseButton button);
    void mapClicked(int column, int row, Qt::MouseButton button);

  public slots:
    void PlaybackBtnClick();
    void BattlePlaybackBtnClick();
    void VictoryReportBtnClick();
    void FindBtnClick();
    void LoadGameBtnClick();
    void SaveGameBtnClick();
    void ShowMapNamesBtnClick();
    void SettingsBtnClick();
    void EndOrdersBtnClick();
    void StrategicMapBtnClick();
    void ShowSupplyBtnClick();
    void SituationReportBtnClick();
    void IntelligenceReportBtnClick();
    void ShowForcesBtnClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildTopPanel();
    void BuildSidePanel();
    void BuildPanels();
    void BuildSupplyControls();
    void ShowSupplyOf(const MapSprite& picture);
    void BuildTimers();
    bool FormKeyDown(int key);
    bool FormKeyPress(QChar key);
    void ShowHexReadout(int column, int row);
    // Presses the display switches that are on and releases those that are off.
    void SyncToggleButtons();
    // Frames the part of the map in view on the strategic map.
    void ShowViewOnStrategicMap();
    // Replaces a resolution this screen cannot show, as the set-up dialog would not offer it;
    // says so when the command line chose it.
    void FitResolutionToScreen(bool chosenOnCommandLine);
    // A window smaller than the screen stands in its middle.
    void CentreOnScreen();
    void MovementTick();
    bool StartNewGame(int selection);
    bool AskFrancePassword(std::string& password);
    void Fail(const QString& why);
    void Click() { sounds_.Play(static_cast<int>(SoundEffect::Click)); }

    std::filesystem::path folder_;
    std::filesystem::path writable_;
    StartOptions options_;
    QSize screen_;
    Settings settings_;
    AssetStore assets_;
    SoundEffects sounds_;
    Game game_;
    MapDisplay display_;
    bool campaign_ = false;
    bool running_ = false;
    bool shownOnce_ = false;
    int exitCode_ = 0;
    QPoint viewCentre_;

    QWidget* topPanel_ = nullptr;
    QLabel* phaseCaption_ = nullptr;
    QLabel* dateCaption_ = nullptr;
    QLabel* location_ = nullptr;
    QLabel* terraTxt_ = nullptr;
    QLabel* stackingTxt_ = nullptr;
    QLabel* messageTxt_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QWidget* sidePanel_ = nullptr;
    std::map<QString, QToolButton*> sideButtons_;
    MapView* view_ = nullptr;
    std::array<FloatingPanel*, kPanelCount> panels_{};
    StrategicMapView* strategic_ = nullptr;
    ArmySupplyControls* armySupply_ = nullptr;

    QTimer movementTicker_;
    QTimer playbackTicker_;
    QTimer battleTicker_;
    QTimer pbemBattleTicker_;
    QTimer pbemBattlePlaybackTicker_;
    QTimer indicatorTicker_;
    QTimer displayObjectiveTicker_;
};

}  // namespace corvel
