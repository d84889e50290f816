/*
 * Hosts the game's main window: a top panel of captions, hex readout and progress bar, a side
 * column of buttons, the scrolling map view and floating panels over it. The engine drives it
 * through methods such as SetPhaseCaption, ShowNotice and ScrollToHex, while clicks and keys
 * mostly emit request signals for other objects. Its first showing runs FormShow from a zero-delay
 * timer: settings are read, a game is started or loaded, then layout, pictures and resumed play
 * follow. display_ holds what the map shows and settings_ the remembered options. running_ gates
 * keys and readouts until a game is up.
 */
#include "gui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMetaMethod>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <iostream>

#include "engine/admin/calendar.h"
#include "engine/admin/reports.h"
#include "engine/admin/territory.h"
#include "engine/admin/visibility.h"
#include "engine/core/text_encoding.h"
#include "engine/map/map_queries.h"
#include "engine/map/stacks.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/shell/exchange_files.h"
#include "engine/shell/exchange_states.h"
#include "engine/state/forces.h"
#include "engine/state/record_io.h"
#include "engine/supply/wagons.h"
#include "engine/turn/game_start.h"
#include "gui/dialogs/password_forms.h"
#include "gui/find_formation.h"
#include "gui/floating_panel.h"
#include "gui/map_view.h"
#include "gui/msg_dialog.h"
#include "gui/panels/army_supply_controls.h"
#include "gui/resolution_table.h"
#include "gui/settings_form.h"
#include "gui/start_form.h"
#include "gui/strategic_map_view.h"
#include "gui/view_motion.h"

namespace corvel {

namespace {

// Fixed layout sizes in pixels: the top panel's height, the side column's width and the map's left
// edge. A map left of 54 beside a column 52 wide leaves a 2-pixel gap.
constexpr int kTopPanelHeight = 54;
constexpr int kSidePanelWidth = 52;
constexpr int kMapLeft = 54;
// One arrow key press scrolls the map by 200 pixels.
constexpr int kArrowScroll = 200;
// Set-up selections 1 to 7 start a scenario; this selection loads a saved game instead.
constexpr int kSavedGameSelection = 8;
constexpr int kPanelWidth = 330;
// Every floating panel starts at 330 by 176. At the lower top a panel sits 180 pixels above the
// map box's bottom, before SetTops lifts a taller one to fit.
constexpr int kPanelHeight = 176;
constexpr int kPanelDropFromBottom = 180;

// The side panel, top to bottom: caption and slot.
struct SideButtonEntry {
    // name becomes the button's object name; slot is the TValdrenne method the click calls.
    const char* caption;
    const char* name;
    void (TValdrenne::*slot)();
};
// These captions are also the keys of sideButtons_, so SideButton and SetButtonVisible must use
// them exactly, including the trailing space of "Find ".
const SideButtonEntry kSideButtons[] = {
    {"Playback", "PlaybackBtn", &TValdrenne::PlaybackBtnClick},
    {"Battle playback", "BattlePlaybackBtn", &TValdrenne::BattlePlaybackBtnClick},
    {"Victory report", "VictoryReportBtn", &TValdrenne::VictoryReportBtnClick},
    {"Find ", "FindBtn", &TValdrenne::FindBtnClick},
    {"Load game", "LoadGameBtn", &TValdrenne::LoadGameBtnClick},
    {"Save game", "SaveGameBtn", &TValdrenne::SaveGameBtnClick},
    {"Show map names", "ShowMapNamesBtn", &TValdrenne::ShowMapNamesBtnClick},
    {"Settings", "SettingsBtn", &TValdrenne::SettingsBtnClick},
    {"End orders", "EndOrdersBtn", &TValdrenne::EndOrdersBtnClick},
    {"Strategic map", "StrategicMapBtn", &TValdrenne::StrategicMapBtnClick},
    {"Show supply", "ShowSupplyBtn", &TValdrenne::ShowSupplyBtnClick},
    {"Situation report", "SituationReportBtn", &TValdrenne::SituationReportBtnClick},
    {"Intelligence report", "IntelligenceReportBtn", &TValdrenne::IntelligenceReportBtnClick},
    {"Show forces", "ShowForcesBtn", &TValdrenne::ShowForcesBtnClick},
};

// The side buttons that switch a display on and off.
constexpr const char* kToggleCaptions[] = {"Show map names", "Show supply", "Show forces"};

// Titles by panel index. Each title also becomes its panel's object name, and the first three
// panels get the arrow pictures in FormShow.
constexpr const char* kPanelTitles[kPanelCount] = {
    "Army", "Corps", "Division", "Display", "Battle", "Cavalry battle", "Strategic map"};

// A caption broken into lines narrow enough for the side panel.
QString NarrowCaption(const QString& caption) {
    QStringList lines;
    // A word over 9 characters is split after half its length plus one, with a hyphen.
    // "Intelligence" (12) becomes "Intelli-" and "gence", while "Situation" (9) stays whole.
    for (const QString& word : caption.trimmed().split(' ')) {
        if (word.size() > 9)
            lines << word.left(word.size() / 2 + 1) + "-" << word.mid(word.size() / 2 + 1);
        else
            lines << word;
    }
    return lines.join('\n');
}

QString FromRecord(std::string_view text) {
    return QString::fromStdString(Cp1252ToUtf8(text));
}

// Why a file was refused, naming the file once: the reader's reason usually names it already.
std::string ReasonWithFileName(const std::string& path, const std::string& reason) {
    // Example: path "a.adx" with reason "a.adx: bad header" is kept as it is, while reason "bad
    // header" becomes "a.adx: bad header".
    return reason.find(path) != std::string::npos ? reason : path + ": " + reason;
}

}  // namespace

TValdrenne::TValdrenne(std::filesystem::path programFolder, StartOptions options, QSize screen,
                       QWidget* parent)
    : QWidget(parent),
      folder_(std::move(programFolder)),
      writable_(WritableFolder(folder_, &std::cerr)),
      options_(std::move(options)),
      screen_(screen),
      assets_(folder_),
      sounds_(assets_, settings_, options_.screenshot.isEmpty()),
      game_(this),
      display_(game_, assets_) {
    setObjectName("TValdrenne");
    setWindowTitle("Corvel");
    // A fixed-size window with no maximise button; LayOutForResolution sets its size.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    // The view is created after the top and side panels and before the floating panels, so those
    // later siblings are drawn over the map. The supply controls need the army panel, and the
    // timers need the view and the display.
    BuildTopPanel();
    BuildSidePanel();
    view_ = new MapView(display_, this);
    BuildPanels();
    BuildSupplyControls();
    BuildTimers();
    display_.toggles.hexGrid = true;

    // Hovering over the bare map and hovering over a picture both end in the readout of one hex; a
    // picture gives the hex it stands on.
    connect(view_->Canvas(), &MapCanvas::mapHovered, this, [this](QPoint pixel) {
        const HexPos hex = PixelToHex(pixel.x(), pixel.y());
        ShowHexReadout(hex.column, hex.row);
    });
    connect(view_->Canvas(), &MapCanvas::pictureHovered, this, [this](const MapSprite* picture) {
        const HexPos hex = display_.HexOfPicture(*picture);
        ShowHexReadout(hex.column, hex.row);
    });
    connect(view_->Canvas(), &MapCanvas::pictureClicked, this,
            [this](const MapSprite* picture, Qt::MouseButton button) {
                const bool unit = picture->role == PictureRole::Division ||
                                  picture->role == PictureRole::Corps ||
                                  picture->role == PictureRole::Army;
                // A right click on a unit plays the shuffle sound and a left click shows a wagon's
                // or army's supply. Pictures with a nonzero number are passed on through
                // pictureClicked.
                if (button == Qt::RightButton && unit) PlaySound(SoundEffect::Shuffle);
                if (button == Qt::LeftButton) ShowSupplyOf(*picture);
                if (picture->number != 0) emit pictureClicked(picture->number, button);
            });
    connect(view_->Canvas(), &MapCanvas::mapClicked, this,
            [this](QPoint pixel, Qt::MouseButton button) {
                const HexPos hex = PixelToHex(pixel.x(), pixel.y());
                emit mapClicked(hex.column, hex.row, button);
            });
    // Only the horizontal bar updates viewCentre_ here, and the arrow keys update it in
    // FormKeyDown. Both bars move the frame on the strategic map.
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        viewCentre_ = view_->ScrollPosition() +
                      QPoint(view_->ViewSize().width() / 2, view_->ViewSize().height() / 2);
    });
    for (QScrollBar* bar : {view_->horizontalScrollBar(), view_->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &TValdrenne::ShowViewOnStrategicMap);

    game_.savedGamesFolder = SavedGamesFolder();
    // Filtering the whole application lets eventFilter see key presses sent to any child widget of
    // this window.
    qApp->installEventFilter(this);
    // A seed from the command line makes the dice repeat from run to run; otherwise the clock
    // seeds them.
    if (options_.seed)
        game_.random.Seed(*options_.seed);
    else
        game_.random.Seed(Random::ClockSeed());
    // A first layout with resolution 0 places the widgets before any settings are read; FormShow
    // lays out again with the remembered resolution.
    LayOutForResolution(0);
    CentreOnScreen();
}

void TValdrenne::ShowArmyHeadquarters() {
    // The viewing side is used as an army index, so values outside 1 to kArmyCount show nothing.
    // An army not in use is not scrolled to.
    if (game_.viewingSide < 1 || game_.viewingSide > kArmyCount) return;
    if (const Army& army = game_.state.Army(game_.viewingSide); army.ArmyInUse)
        ScrollToHex(army.HqShownColumn, army.HqShownRow);
}

void TValdrenne::CentreOnScreen() {
    const QScreen* screen = this->screen();
    // Skipped for runs that are not interactive, and when the window with its frame does not fit
    // inside the screen's free area.
    if (!screen || !Interactive()) return;
    const QRect room = screen->availableGeometry();
    const QSize outer = frameGeometry().size();
    if (room.width() > outer.width() && room.height() > outer.height())
        move(room.center() - QRect(QPoint(0, 0), outer).center());
}

TValdrenne::~TValdrenne() {
    // The application-wide filter installed in the constructor is removed here, and game_ is given
    // no frontend.
    qApp->removeEventFilter(this);
    game_.SetFrontend(nullptr);
}

// Settings and saved games live under the writable folder found at construction, not under the
// program folder.
std::filesystem::path TValdrenne::SettingsPath() const {
    return writable_ / "Init.ini";
}
std::filesystem::path TValdrenne::SavedGamesFolder() const {
    return writable_ / "SavedGames";
}

void TValdrenne::BuildTopPanel() {
    topPanel_ = new QWidget(this);
    topPanel_->setObjectName("TopPanel");
    topPanel_->setAttribute(Qt::WA_StyledBackground);
    phaseCaption_ = new QLabel;
    phaseCaption_->setObjectName("PhaseCaption");
    dateCaption_ = new QLabel;
    dateCaption_->setObjectName("DateCaption");
    location_ = new QLabel;
    location_->setObjectName("Location");
    terraTxt_ = new QLabel;
    terraTxt_->setObjectName("TerraTxt");
    stackingTxt_ = new QLabel;
    stackingTxt_->setObjectName("StackingTxt");
    messageTxt_ = new QLabel;
    messageTxt_->setObjectName("MessageTxt");
    progressBar_ = new QProgressBar;
    progressBar_->setObjectName("ProgressBar");
    progressBar_->setFixedWidth(160);
    progressBar_->setTextVisible(false);
    progressBar_->setToolTip("Progress of the day being played back");
    for (QLabel* label : {location_, terraTxt_, stackingTxt_})
        label->setMinimumWidth(70);

    auto* left = new QVBoxLayout;
    left->addWidget(phaseCaption_);
    left->addWidget(dateCaption_);
    auto* readout = new QVBoxLayout;
    auto* readoutTop = new QHBoxLayout;
    readoutTop->addWidget(location_);
    readoutTop->addWidget(terraTxt_);
    readoutTop->addWidget(stackingTxt_);
    readout->addLayout(readoutTop);
    readout->addWidget(messageTxt_);
    auto* layout = new QHBoxLayout(topPanel_);
    layout->setContentsMargins(8, 2, 8, 2);
    // The captions take two parts of the width and the readout three; the progress bar keeps its
    // fixed 160 pixels.
    layout->addLayout(left, 2);
    layout->addLayout(readout, 3);
    layout->addWidget(progressBar_);
}

void TValdrenne::BuildSidePanel() {
    sidePanel_ = new QWidget(this);
    sidePanel_->setObjectName("SidePanel");
    auto* layout = new QVBoxLayout(sidePanel_);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);
    QFont small = font();
    small.setPointSize(7);
    for (const SideButtonEntry& entry : kSideButtons) {
        auto* button = new QToolButton;
        const QString caption = entry.caption;
        button->setObjectName(entry.name);
        button->setAccessibleName(caption);
        button->setToolTip(caption.trimmed());
        button->setText(NarrowCaption(caption));
        button->setFont(small);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, entry.slot);
        layout->addWidget(button);
        // The map key is the untrimmed caption, while the tooltip uses the trimmed caption and the
        // text the narrowed one.
        sideButtons_[caption] = button;
    }
    // Both playback buttons start hidden. SetButtonVisible can show them, and the 'p' key works
    // only while Playback is visible.
    SideButton("Playback")->hide();
    SideButton("Battle playback")->hide();
    // The display switches stay pressed while what they show is on the map.
    for (const char* caption : kToggleCaptions)
        SideButton(caption)->setCheckable(true);
    SyncToggleButtons();
}

void TValdrenne::SyncToggleButtons() {
    // The order here matches kToggleCaptions: names, supply, then forces, which is showUnits.
    const bool on[] = {display_.toggles.showNames, display_.toggles.showSupply,
                       display_.toggles.showUnits};
    for (std::size_t i = 0; i < std::size(kToggleCaptions); ++i) {
        QToolButton* button = SideButton(kToggleCaptions[i]);
        button->setChecked(on[i]);
        button->setToolTip(QString("%1: %2").arg(kToggleCaptions[i], on[i] ? "on" : "off"));
    }
}

QToolButton* TValdrenne::SideButton(const QString& caption) const {
    const auto found = sideButtons_.find(caption);
    return found == sideButtons_.end() ? nullptr : found->second;
}

void TValdrenne::BuildPanels() {
    for (int i = 0; i < kPanelCount; ++i) {
        // Every panel starts hidden, and a press of its move or hide button plays the click sound.
        auto* panel = new FloatingPanel(kPanelTitles[i], this);
        panel->resize(kPanelWidth, kPanelHeight);
        panel->hide();
        connect(panel, &FloatingPanel::buttonPressed, this, [this] { Click(); });
        panels_[static_cast<std::size_t>(i)] = panel;
    }
    FloatingPanel* strategic = Panel(PanelId::Strategic);
    strategic->setObjectName("StrategicPanel");
    strategic_ = new StrategicMapView;
    auto* layout = new QVBoxLayout(strategic->Content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(strategic_);
    // A press on the strategic map scrolls the main view to the matching place and closes the map.
    connect(strategic_, &StrategicMapView::pressed, this, [this](QPoint at) {
        view_->SetScrollPosition(StrategicClickPosition(at, view_->ViewSize()));
        Panel(PanelId::Strategic)->hide();
    });
}

// The army panel holds the army's supply controls until the panel's own orders controls join
// them; a click on a wagon reads out where it goes.
void TValdrenne::BuildSupplyControls() {
    armySupply_ = new ArmySupplyControls(game_, &sounds_);
    auto* layout = new QVBoxLayout(Panel(PanelId::Army)->Content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(armySupply_);
    layout->addStretch();
    connect(armySupply_, &ArmySupplyControls::supplyChanged, this, [this] { Redraw(); });
}

void TValdrenne::ShowSupplyOf(const MapSprite& picture) {
    const GameState& gs = game_.state;
    // A wagon's destination and load are read out in any mode. An army's supply controls open only
    // in orders mode and only for the viewing side's own armies.
    if (picture.role == PictureRole::Wagon) {
        const WagonReadout readout = ReadOutWagon(gs, picture.index);
        SetMessageText(readout.goingTo + "   " + readout.supplies);
        return;
    }
    if (picture.role != PictureRole::Army || game_.mode != InteractionMode::Orders) return;
    if (gs.Army(picture.index).ArmyNation != game_.viewingSide) return;
    armySupply_->SetArmy(picture.index);
    Panel(PanelId::Army)->show();
    Panel(PanelId::Army)->raise();
}

void TValdrenne::BuildTimers() {
    struct TimerSetting {
        QTimer* timer;
        int interval;
    };
    // Intervals are in milliseconds. Each handler below stops its own timer before acting, so
    // every start() gives one tick even though none is single-shot. The movement ticker restarts
    // itself in MovementTick while units move.
    for (const TimerSetting& entry :
         {TimerSetting{&movementTicker_, 16}, TimerSetting{&playbackTicker_, 500},
          TimerSetting{&battleTicker_, 1000}, TimerSetting{&pbemBattleTicker_, 100},
          TimerSetting{&pbemBattlePlaybackTicker_, 100}, TimerSetting{&indicatorTicker_, 3000},
          TimerSetting{&displayObjectiveTicker_, 3000}}) {
        entry.timer->setInterval(entry.interval);
        entry.timer->setSingleShot(false);
    }
    connect(&movementTicker_, &QTimer::timeout, this, &TValdrenne::MovementTick);
    connect(&playbackTicker_, &QTimer::timeout, this, [this] {
        playbackTicker_.stop();
        emit playbackTick();
    });
    connect(&battleTicker_, &QTimer::timeout, this, [this] {
        battleTicker_.stop();
        emit battleTick();
    });
    connect(&pbemBattleTicker_, &QTimer::timeout, this, [this] {
        pbemBattleTicker_.stop();
        emit pbemBattleTick();
    });
    connect(&pbemBattlePlaybackTicker_, &QTimer::timeout, this, [this] {
        pbemBattlePlaybackTicker_.stop();
        emit pbemBattlePlaybackTick();
    });
    // The hex pointer and the drawn route each clear themselves 3 seconds after IndicateHex or
    // ShowRoute starts their timer.
    connect(&indicatorTicker_, &QTimer::timeout, this, [this] {
        indicatorTicker_.stop();
        display_.HideIndicator();
        view_->Refresh();
    });
    connect(&displayObjectiveTicker_, &QTimer::timeout, this, [this] {
        displayObjectiveTicker_.stop();
        display_.ShowDrawRoute(0, 0, {}, false);
        view_->Refresh();
    });
}

void TValdrenne::LayOutForResolution(int resolution) {
    // Without a known resolution the designed client size is used. The map box then fills all but
    // kMapLeft of the width and all but 80 pixels of the height.
    int width = kDesignedClientWidth, height = kDesignedClientHeight;
    int boxWidth = width - kMapLeft, boxHeight = height - 80;
    if (IsResolution(resolution)) {
        const Resolution& r = ResolutionOf(resolution);
        width = r.windowWidth;
        height = r.windowHeight;
        boxWidth = r.scrollBoxWidth;
        boxHeight = r.scrollBoxHeight;
    }
    setFixedSize(width, height);
    topPanel_->setGeometry(0, 0, width - 2, kTopPanelHeight);
    sidePanel_->setGeometry(0, kPanelTop, kSidePanelWidth, height - 80);
    view_->setGeometry(kMapLeft, kPanelTop, boxWidth, boxHeight);
    // Lower top for the panels: a box 600 high puts it at kPanelTop + 420. A panel taller than 180
    // is lifted so its bottom stays at kPanelTop + 600.
    const int lower = kPanelTop + boxHeight - kPanelDropFromBottom;
    for (FloatingPanel* panel : panels_) {
        const int panelWidth = panel == Panel(PanelId::Strategic) ? panel->width() : kPanelWidth;
        // Panels line up 20 pixels in from the map box's right edge, never left of the map; the
        // strategic panel uses its own width.
        panel->move(std::max(kMapLeft, kMapLeft + boxWidth - panelWidth - 20), kPanelTop);
        panel->SetTops(kPanelTop, lower, kPanelTop + boxHeight);
    }
}

bool TValdrenne::FormShow() {
    // 1. The remembered settings.
    settings_ = ReadSettings(SettingsPath());
    settings_.Sanitize();
    // 2-3.
    SetMessageText({});
    PlaySound(SoundEffect::IntroMusic);
    // StartMovementAnimation waits 85 minus this speed, so the clamp bounds the animation
    // interval; the speed is clamped again before returning.
    settings_.playbackSpeed = static_cast<std::int16_t>(
        std::clamp<int>(settings_.playbackSpeed, kMinPlaybackSpeed, kMaxPlaybackSpeed));

    // A size chosen on the command line follows the set-up dialog's rule for this screen.
    if (options_.resolution) {
        settings_.resolution = static_cast<std::int16_t>(options_.resolution);
        FitResolutionToScreen(true);
    }

    // 4-6. The set-up dialog, or the game the command line names, until a game is in memory.
    GameOrigin origin = GameOrigin::NewScenario;
    // Each pass takes a selection from the command line or from the set-up dialog. A failure goes
    // back to the dialog when it was used, and ends the start-up when it was skipped.
    while (true) {
        int selection = 0;
        QString loadFile;
        if (options_.SkipsSetupDialog()) {
            selection = options_.newScenario != 0 ? options_.newScenario : kSavedGameSelection;
            loadFile = options_.loadFile;
            if (options_.newScenario != 0) {
                settings_.scenario = static_cast<std::int16_t>(selection);
                // Game type and fog level each fall back from the command line to the remembered
                // value and then to 1; zero counts as not given.
                settings_.gameType =
                    static_cast<std::int16_t>(options_.gameType    ? options_.gameType
                                              : settings_.gameType ? settings_.gameType
                                                                   : 1);
                settings_.fogLevel =
                    static_cast<std::int16_t>(options_.fogLevel    ? options_.fogLevel
                                              : settings_.fogLevel ? settings_.fogLevel
                                                                   : 1);
                campaign_ = options_.campaign;
                // A picture-taking run has nobody to type a password.
                if (!options_.screenshot.isEmpty() && settings_.gameType > 2)
                    settings_.gameType = 1;
            }
            FitResolutionToScreen(false);  // a remembered size from a larger screen
            settings_.exchangeName =
                settings_.exchangeName.empty() ? "PBEMGame" : settings_.exchangeName;
        } else {
            TStartForm dialog(settings_, screen_, &sounds_, this);
            if (!dialog.RunSetupDialog(campaign_)) {
                close();
                return false;
            }
            selection = settings_.scenario;
        }
        // The exchange name is cut to kExchangeNameLength characters, however it was chosen.
        if (settings_.exchangeName.size() > kExchangeNameLength)
            settings_.exchangeName.resize(kExchangeNameLength);

        if (selection >= 1 && selection <= 7) {
            if (StartNewGame(selection)) break;
            if (options_.SkipsSetupDialog()) {
                close();  // the password was not given: nothing to play
                return false;
            }
            continue;
        }
        // With no file given, a file dialog opens on the saved-games folder, which is made first
        // if it is missing.
        if (loadFile.isEmpty()) {
            std::filesystem::create_directories(SavedGamesFolder());
            loadFile = QFileDialog::getOpenFileName(
                this, "Load game", QString::fromStdString(SavedGamesFolder().string()),
                "adx (*.adx)");
            if (loadFile.isEmpty()) continue;  // no file chosen: back to the set-up dialog
        }
        if (LoadGameFrom(loadFile)) {
            origin = GameOrigin::Loaded;
            break;
        }
        // Loading failed. A command-line run ends with an exit code, while a run through the
        // set-up dialog loops back to the dialog.
        if (options_.SkipsSetupDialog()) {
            Fail("the saved game could not be loaded");
            return false;
        }
    }

    // 8.
    Header& header = game_.state.Header();
    if (header.GameName.Empty()) header.GameName.Set(settings_.exchangeName);

    // 10. Layout and pictures.
    LayOutForResolution(settings_.resolution);
    CentreOnScreen();
    display_.LoadGraphics();
    // Arrow pictures are used only when a program folder is known. They go to the first three
    // panels, and the others keep plain arrows.
    if (!assets_.ProgramFolder().empty()) {
        const QImage down = assets_.Picture("graphics\\Buttons\\arrowdown.bmp", {24, 24});
        const QImage up = assets_.Picture("graphics\\Buttons\\arrowup.bmp", {24, 24});
        const QImage hide = assets_.Picture("graphics\\Buttons\\hidepanel.bmp", {24, 24});
        for (int i = 0; i < 3; ++i)
            panels_[static_cast<std::size_t>(i)]->SetArrowGlyphs(down, up, hide);
    }
    // running_ is set before play resumes, so keys and the hex readout work from then on. With a
    // slot connected to resumeRequested, that slot takes up the game; otherwise StartGame does it
    // here.
    running_ = true;
    // 11-13. Resume play and bring the situation up to date as the day begins, as every front
    // end takes a game up; off-game battle results are entered before the orders phase.
    if (isSignalConnected(QMetaMethod::fromSignal(&TValdrenne::resumeRequested)))
        emit resumeRequested();
    else
        StartGame(game_, origin);
    // Open on the viewing side's army headquarters, known once the game is taken up.
    ShowArmyHeadquarters();
    // (A two-player game asks for them once its player has given the password.)
    if (header.OffGameResultsPending && !header.TwoPlayer) emit offGameResultsRequested();
    // The date is set only once the game is taken up, since DateText reads the game's current
    // date.
    dateCaption_->setText(DateText());
    Redraw();
    settings_.playbackSpeed = static_cast<std::int16_t>(
        std::clamp<int>(settings_.playbackSpeed, kMinPlaybackSpeed, kMaxPlaybackSpeed));
    return true;
}

void TValdrenne::FitResolutionToScreen(bool chosenOnCommandLine) {
    if (!Interactive()) return;  // a picture of the window needs no screen of any size
    const int wanted = settings_.resolution;
    const int fitted = FittingResolution(wanted, screen_.width(), screen_.height());
    // Nothing changes when the wanted size already fits. A note is printed only for a size given
    // on the command line, before the fitted size replaces it.
    if (fitted == wanted) return;
    if (chosenOnCommandLine)
        std::cerr << ResolutionNote(wanted, fitted, screen_).toStdString() << '\n';
    settings_.resolution = static_cast<std::int16_t>(fitted);
}

bool TValdrenne::StartNewGame(int selection) {
    std::string password;
    const auto type = static_cast<GameType>(settings_.gameType);
    // The France password is asked before the scenario is built, so cancelling leaves the game in
    // memory as it was.
    if ((type == GameType::Hotseat || type == GameType::ByEmail) && !AskFrancePassword(password))
        return false;
    if (!BuildScenario(game_, selection)) {
        Fail(QString("scenario %1 could not be built").arg(selection));
        return false;
    }
    ApplyCampaignOption(game_.state, campaign_);
    InitReportedPositions(game_, true);
    if (game_.state.Header().GameName.Empty())
        game_.state.Header().GameName.Set(settings_.exchangeName);
    // Display switches go back to their defaults for a new game.
    display_.toggles = DisplayToggles{};
    // Game type and fog come from settings_; the password stays empty unless the game type asked
    // for one.
    SetUpGameType(game_, type, settings_.fogLevel, password);
    // The exchange files of a game by e-mail begin with the name chosen at set-up.
    ApplyExchangeName(game_.state, settings_.exchangeName);
    return true;
}

bool TValdrenne::AskFrancePassword(std::string& password) {
    TSetPasswordForm form(kSideFrance, this);
    if (form.exec() != QDialog::Accepted) return false;
    password = form.Password();
    return true;
}

// Records the exit code that main returns in place of the event loop's.
void TValdrenne::Fail(const QString& why) {
    std::cerr << "corvel: " << why.toStdString() << '\n';
    exitCode_ = kExitUnusableOption;
}

bool TValdrenne::LoadGameFrom(const QString& path) {
    // Each refusal is printed to the error stream and shown in a warning box unless this is a
    // screenshot run; the lambda returns false.
    const auto refuse = [&](const std::string& reason) {
        const QString why = QString::fromStdString(ReasonWithFileName(path.toStdString(), reason));
        std::cerr << "corvel: " << why.toStdString() << '\n';
        if (options_.screenshot.isEmpty())
            QMessageBox::warning(this, "Load game",
                                 QString("This game cannot be loaded.\n\n%1").arg(why));
        return false;
    };
    RecordRead read = LoadGameFile(path.toStdString());
    if (!read.state) return refuse(read.error);
    if (std::string why = CanTakeUp(*read.state); !why.empty()) return refuse(why);
    // A half-turn is played once: an exchange file older than the game it belongs to would play
    // one again with new dice.
    if (running_)
        if (std::string why = StaleFileRefusal(game_.state, *read.state); !why.empty())
            return refuse(why);
    if (const std::filesystem::path later = LaterExchangeFile(*read.state, SavedGamesFolder());
        !later.empty())
        return refuse("this half-turn has been played already: " + later.string() +
                      " is a later file of the same game. A half-turn is played once; take up "
                      "the latest file instead.");
    // The viewing side and the reported positions are set as the game is taken up.
    game_.state = std::move(*read.state);
    // Every check above passed before the state was replaced, so a refused file never touches the
    // current game. A load during play redraws at once; at start-up, FormShow does this after the
    // layout.
    if (running_) {
        // The file's picture numbers, slots and screen positions are whatever its writer left
        // (nothing at all from the command line): the pictures are made again for this game.
        display_.LoadGraphics();
        RebuildStacks(game_);
        Redraw();
        ShowArmyHeadquarters();
    }
    emit gameLoaded();
    return true;
}

QString TValdrenne::DateText() const {
    // A year of 0 means no date yet and gives an empty caption.
    if (game_.state.Header().CurrentDate.Year.Get() == 0) return {};
    return FromRecord(DateTexts(game_.state));
}

void TValdrenne::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Runs only on the first showing. The zero-delay timer lets the window appear before FormShow
    // opens its dialogs.
    if (shownOnce_) return;
    shownOnce_ = true;
    QTimer::singleShot(0, this, [this] {
        const bool started = FormShow();
        if (options_.screenshot.isEmpty()) {
            // A failed interactive start exits with its recorded code. Without a code, every
            // failing path in FormShow has already closed the window.
            if (!started && exitCode_ != 0) qApp->exit(exitCode_);
            return;
        }
        if (!started) {
            qApp->exit(exitCode_ ? exitCode_ : 1);
            return;
        }
        // A second zero-delay timer lets the laid-out window paint before it is grabbed; a failed
        // save exits with 1.
        QTimer::singleShot(0, this, [this] {
            const QPixmap picture = grab();
            if (!picture.save(options_.screenshot, "PNG")) {
                Fail("cannot write " + options_.screenshot);
                qApp->exit(1);
                return;
            }
            close();
        });
    });
}

void TValdrenne::closeEvent(QCloseEvent* event) {
    playbackTicker_.stop();
    // A run that only takes a picture leaves the player's remembered settings alone.
    if (options_.screenshot.isEmpty()) {
        // A failure to write the settings is reported, but the window still closes.
        const std::string error = WriteSettings(settings_, SettingsPath());
        if (!error.empty()) std::cerr << "corvel: settings not written: " << error << '\n';
    }
    event->accept();
}

bool TValdrenne::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses to this window's widgets are handled, and none while a modal dialog is
    // open, so dialogs keep their own keys. A handled key is consumed.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != this || QApplication::activeModalWidget()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (FormKeyDown(key->key())) return true;
    // A key not handled as a key is tried by its first typed character.
    if (!key->text().isEmpty() && FormKeyPress(key->text().at(0))) return true;
    return false;
}

bool TValdrenne::FormKeyDown(int key) {
    if (key == Qt::Key_Escape) {
        // Escape first closes the strategic map; only with nothing open does it offer to quit.
        if (FloatingPanel* strategic = Panel(PanelId::Strategic); !strategic->isHidden()) {
            strategic->hide();
            return true;
        }
        if (QMessageBox::question(this, "Corvel", "Are you sure you want to quit?",
                                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return true;
        QMessageBox::information(this, "Corvel", "Leaving Corvel.");
        playbackTicker_.stop();
        close();
        return true;
    }
    QPoint scroll = view_->ScrollPosition();
    switch (key) {
        // Left and Up stop at 0. Right and Down move only while a further 400 pixels still fit:
        // from x 1000, a Right press needs 1400 < kMapPixelWidth.
        case Qt::Key_Left:
            scroll.rx() = std::max(0, scroll.x() - kArrowScroll);
            break;
        case Qt::Key_Up:
            scroll.ry() = std::max(0, scroll.y() - kArrowScroll);
            break;
        case Qt::Key_Right:
            if (scroll.x() + 2 * kArrowScroll < kMapPixelWidth) scroll.rx() += kArrowScroll;
            break;
        case Qt::Key_Down:
            if (scroll.y() + 2 * kArrowScroll < kMapPixelHeight) scroll.ry() += kArrowScroll;
            break;
        default:
            // Other keys fall through to FormKeyPress.
            return false;
    }
    view_->SetScrollPosition(scroll);
    Click();
    viewCentre_ = view_->ScrollPosition() +
                  QPoint(view_->ViewSize().width() / 2, view_->ViewSize().height() / 2);
    return true;
}

bool TValdrenne::FormKeyPress(QChar key) {
    if (!running_) return false;
    // 'p' plays back the day whenever the "Playback" button offers it, after the orders.
    if (key.toLower() == 'p') {
        if (!SideButton("Playback")->isVisibleTo(this)) return false;
        PlaybackBtnClick();
        return true;
    }
    // The letter shortcuts below work only while the header's InputMode is 1. The 'p' key is
    // checked before this test, so it works in any input mode.
    if (game_.state.Header().InputMode != 1) return false;
    switch (key.toLower().unicode()) {
        case 'e':
            EndOrdersBtnClick();
            return true;
        case 'f':
            FindBtnClick();
            return true;
        case 'h':
            ToggleHexGrid();
            return true;
        case 'i':
            IntelligenceReportBtnClick();
            return true;
        case 'l':
            LoadGameBtnClick();
            return true;
        case 'm':
            ToggleStrategicMap();
            return true;
        case 'n':
            ToggleMapNames();
            return true;
        case 'r':
            SituationReportBtnClick();
            return true;
        case 's':
            SaveGameBtnClick();
            return true;
        case 'u':
            ToggleUnits();
            return true;
        case 'v':
            VictoryReportBtnClick();
            return true;
        default:
            return false;
    }
}

void TValdrenne::ShowHexReadout(int column, int row) {
    if (!running_) return;
    const HexReadout readout = ReadOutHex(game_.state, column, row);
    location_->setText(QString::fromStdString(readout.location));
    // OnMap is checked before the hex is read. The city index must lie in 1 to kCityCount and be
    // in use before its name is added.
    QString terrain = QString::fromStdString(readout.terrain);
    // A town is named too: its banner may lie under a neighbour's stack.
    if (GameState::OnMap(column, row))
        if (const int city = std::as_const(game_.state).Hex(column, row).CityIndex;
            city >= 1 && city <= kCityCount && game_.state.City(city).InUse)
            terrain += " (" + FromRecord(game_.state.City(city).Name.View()) + ")";
    terraTxt_->setText(terrain);
    stackingTxt_->setText(QString::fromStdString(readout.stacking));
}

void TValdrenne::Redraw() {
    display_.Update();
    view_->Refresh();
    // What stands under the mouse may have changed with the picture.
    view_->Canvas()->HoverAgain();
    // Every toggle change ends here, which keeps the side buttons' pressed state in step with
    // display_.
    SyncToggleButtons();
    // A hidden strategic map is not redrawn; ToggleStrategicMap fetches a fresh picture when it
    // opens.
    if (!Panel(PanelId::Strategic)->isHidden()) strategic_->SetPicture(display_.StrategicMap());
}

void TValdrenne::ShowNotice(std::string_view text) {
    // Notices open a modal dialog, so runs that are not interactive skip them.
    if (!Interactive()) return;
    TMsgDialog dialog(FromRecord(text), this);
    dialog.exec();
}

void TValdrenne::ShowMessage(std::string_view text) {
    QMessageBox::information(this, "Corvel", FromRecord(text));
}

void TValdrenne::SetPhaseCaption(std::string_view text) {
    phaseCaption_->setText(FromRecord(text));
}

void TValdrenne::SetDateText(std::string_view text) {
    dateCaption_->setText(FromRecord(text));
}

void TValdrenne::SetButtonVisible(PanelButton button, bool visible) {
    // Maps each engine button to a side-button caption. A button not listed, or a caption with no
    // button, changes nothing.
    static const std::map<PanelButton, QString> kCaptions{
        {PanelButton::EndOrders, "End orders"},
        {PanelButton::Find, "Find "},
        {PanelButton::LoadGame, "Load game"},
        {PanelButton::SaveGame, "Save game"},
        {PanelButton::VictoryReport, "Victory report"},
        {PanelButton::StrategicMap, "Strategic map"},
        {PanelButton::Settings, "Settings"},
        {PanelButton::IntelligenceReport, "Intelligence report"},
        {PanelButton::SituationReport, "Situation report"},
        {PanelButton::ShowMapNames, "Show map names"},
        {PanelButton::Playback, "Playback"},
        {PanelButton::BattlePlayback, "Battle playback"},
    };
    const auto found = kCaptions.find(button);
    if (found == kCaptions.end()) return;
    if (QToolButton* tool = SideButton(found->second)) tool->setVisible(visible);
}

void TValdrenne::HidePanels() {
    // Only the army, corps, division and battle panels are hidden; the others keep their state.
    for (const PanelId id : {PanelId::Army, PanelId::Corps, PanelId::Division, PanelId::Battle})
        Panel(id)->hide();
}

void TValdrenne::ClearRoute() {
    // The timer is stopped so no timeout is left pending once the route is cleared here.
    displayObjectiveTicker_.stop();
    display_.ShowDrawRoute(0, 0, {}, false);
    view_->Refresh();
}

void TValdrenne::ShowOrdersDisplay() {
    display_.toggles.showUnits = true;
    display_.toggles.showNames = true;
    display_.toggles.showSupply = true;
}

void TValdrenne::SetMapPicture(MapPicture picture) {
    display_.LoadMapPicture(picture == MapPicture::Mud);
}

void TValdrenne::OpenReportReader() {
    emit reportReaderRequested();
}

void TValdrenne::ShowEndOfGame() {
    display_.toggles.showUnits = true;
    display_.toggles.showNames = false;
    Redraw();
    emit victoryReportRequested();
}

void TValdrenne::SetMessageText(std::string_view text) {
    messageTxt_->setText(FromRecord(text));
}

void TValdrenne::SetProgress(int value, int maximum) {
    // The maximum is at least 1, and the value is clamped into 0 to that maximum: value 5 with
    // maximum 0 shows 1 of 1.
    progressBar_->setMaximum(std::max(1, maximum));
    progressBar_->setValue(std::clamp(value, 0, std::max(1, maximum)));
}

void TValdrenne::PlaySound(SoundEffect effect) {
    sounds_.Play(static_cast<int>(effect));
}

void TValdrenne::PumpEvents() {
    // Runs pending events in place, so a caller in a long loop keeps the window responsive.
    QCoreApplication::processEvents();
}

void TValdrenne::ScrollToHex(int column, int row) {
    const QPoint target = ScrollToHexPosition(column, row, view_->ScrollPosition(),
                                              view_->ViewSize(), {kMapPixelWidth, kMapPixelHeight});
    view_->SetScrollPosition(target);
    view_->Refresh();
}

void TValdrenne::IndicateHex(int column, int row) {
    display_.PointAtHex(column, row);
    // indicatorTicker_ removes the pointer 3 seconds later, and a new call restarts that wait.
    indicatorTicker_.start();
    view_->Refresh();
}

void TValdrenne::ShowRoute(int column, int row, std::span<const int> directions) {
    display_.ShowDrawRoute(column, row, directions, true);
    displayObjectiveTicker_.start();
    view_->Refresh();
}

void TValdrenne::StartMovementAnimation() {
    // This interval overrides the 16 set in BuildTimers: speed 60 gives 25 ms between movement
    // steps.
    movementTicker_.setInterval(85 - settings_.playbackSpeed);
    movementTicker_.start();
}

void TValdrenne::MovementTick() {
    movementTicker_.stop();
    // Movement repeats until the display reports that no unit moved. Then the report for this
    // hour, if any, is shown and the playback ticker starts, emitting playbackTick half a second
    // later.
    const bool moved = display_.MovementTick(game_.hour);
    view_->Refresh();
    if (moved) {
        movementTicker_.start();
        return;
    }
    // The corvel:: prefix picks the free ShowNotice, which takes the game and a report number,
    // over this class's own ShowNotice.
    if (const int report = FindReport(game_.state, game_.viewingSide, game_.hour); report != 0)
        corvel::ShowNotice(game_, report);
    playbackTicker_.start();
}

void TValdrenne::ToggleStrategicMap() {
    FloatingPanel* panel = Panel(PanelId::Strategic);
    if (!panel->isHidden()) {
        panel->hide();
        return;
    }
    // The picture and the view frame are refreshed on each opening. The panel is then
    // right-aligned inside the map box, keeping its current height.
    strategic_->SetPicture(display_.StrategicMap());
    ShowViewOnStrategicMap();
    panel->adjustSize();
    const QRect box = view_->geometry();
    panel->move(std::max(box.left(), box.right() - panel->width()), panel->y());
    panel->show();
    panel->raise();
}

void TValdrenne::ShowViewOnStrategicMap() {
    strategic_->SetViewFrame(StrategicViewFrame(view_->ScrollPosition(), view_->ViewSize()));
}

void TValdrenne::ToggleUnits() {
    display_.toggles.showUnits = !display_.toggles.showUnits;
    Redraw();
}

void TValdrenne::ToggleSupply() {
    display_.toggles.showSupply = !display_.toggles.showSupply;
    Redraw();
}

void TValdrenne::ToggleMapNames() {
    display_.toggles.showNames = !display_.toggles.showNames;
    Redraw();
}

void TValdrenne::ToggleHexGrid() {
    display_.toggles.hexGrid = !display_.toggles.hexGrid;
    Redraw();
}

void TValdrenne::PlaybackBtnClick() {
    Click();
    emit playbackRequested();
}

void TValdrenne::BattlePlaybackBtnClick() {
    Click();
    emit battlePlaybackRequested();
}

void TValdrenne::VictoryReportBtnClick() {
    Click();
    emit victoryReportRequested();
}

void TValdrenne::FindBtnClick() {
    Click();
    if (!running_) return;
    TFindFormation dialog(game_.state, game_.viewingSide, &sounds_, this);
    const std::optional<FoundHex> found = dialog.FindFormation();
    // Nothing happens after a cancel, or when the chosen item has no hex (column or row 0).
    if (!found || found->column == 0 || found->row == 0) return;
    // Cities have no stack kind, so only formations are passed to BringToTop. The chosen formation
    // also becomes the selected army, corps or division.
    int stackKind = 0;
    switch (found->kind) {
        case kFindArmy:
            selectedArmy = found->index;
            stackKind = kStackArmy;
            break;
        case kFindCorps:
            selectedCorps = found->index;
            stackKind = kStackCorps;
            break;
        case kFindDivision:
            selectedDivision = found->index;
            stackKind = kStackDivision;
            break;
        default:
            break;
    }
    ScrollToHex(found->column, found->row);
    if (stackKind != 0) BringToTop(game_.state, found->column, found->row, stackKind, found->index);
    IndicateHex(found->column, found->row);
    Redraw();
}

void TValdrenne::LoadGameBtnClick() {
    Click();
    // The folder is made first so the file dialog can open in it.
    std::filesystem::create_directories(SavedGamesFolder());
    const QString path = QFileDialog::getOpenFileName(
        this, "Load game", QString::fromStdString(SavedGamesFolder().string()), "adx (*.adx)");
    // A cancelled dialog gives an empty path and loads nothing; a refused file leaves the current
    // game as it was.
    if (!path.isEmpty()) LoadGameFrom(path);
}

void TValdrenne::SaveGameBtnClick() {
    Click();
    emit saveGameRequested();
}

void TValdrenne::ShowMapNamesBtnClick() {
    Click();
    ToggleMapNames();
}

void TValdrenne::SettingsBtnClick() {
    Click();
    TSettingsForm dialog(settings_, &sounds_, this);
    dialog.ShowSettings();
    // The map is redrawn once the settings dialog has closed.
    Redraw();
}

void TValdrenne::EndOrdersBtnClick() {
    Click();
    emit endOrdersRequested();
}

void TValdrenne::StrategicMapBtnClick() {
    Click();
    ToggleStrategicMap();
}

void TValdrenne::ShowSupplyBtnClick() {
    Click();
    ToggleSupply();
}

void TValdrenne::SituationReportBtnClick() {
    Click();
    emit situationReportRequested();
}

void TValdrenne::IntelligenceReportBtnClick() {
    Click();
    emit intelligenceReportRequested();
}

void TValdrenne::ShowForcesBtnClick() {
    Click();
    ToggleUnits();
}

}  // namespace corvel
