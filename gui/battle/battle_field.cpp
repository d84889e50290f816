/*
 * A modal dialog that shows one battle from the current battle record. PrepareBattleField fills
 * the captions, the memo and the unit pictures, then shows Begin battle. A click on it runs rounds
 * while the engine reports one pending, adding each fire line with a pause, and then closes the
 * battle. Only then can Battle over or Escape close the dialog. The dialog paints the background,
 * and TacticalBox paints the placed division pictures over it. Both pause lengths live at file
 * scope, so SetPauses changes them for every instance.
 */
#include "gui/battle/battle_field.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "engine/combat/battle_plans.h"
#include "engine/combat/battle_records.h"
#include "engine/combat/battle_rounds.h"
#include "engine/combat/recorded_battle.h"
#include "engine/combat/tactical_screen.h"
#include "engine/core/frontend.h"
#include "engine/core/game.h"
#include "engine/core/text_encoding.h"
#include "gui/asset_store.h"
#include "gui/map_display.h"
#include "gui/sound_effects.h"

namespace corvel {

namespace {

// File-wide pause lengths in milliseconds. SetPauses changes them; 0 makes Pause only process
// pending events.
int g_afterFireMs = 450;  // the fire's 200 ms and the fatigue's 250 ms
int g_afterRoundMs = 800;

constexpr int kUnitPictureSize = 64;
constexpr QRect kTacticalBox(8, 8, 540, 404);

// Record text is CP1252 and is turned into UTF-8 before it reaches Qt.
QString FromRecord(std::string_view text) {
    return QString::fromStdString(Cp1252ToUtf8(text));
}

// White text on a transparent background, so the battle picture shows behind each caption.
QLabel* Caption(QWidget* parent, const QString& name, QRect at, bool bold = false) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(at);
    label->setStyleSheet(
        QString("color: white; background: transparent;%1").arg(bold ? " font-weight: bold;" : ""));
    return label;
}

}  // namespace

// The painting box of the field: the pictures of the fighting divisions where they stand.
class TBattleField::TacticalBox : public QWidget {
  public:
    // Translucent, so the dialog's background picture shows between the division pictures.
    explicit TacticalBox(QWidget* parent) : QWidget(parent) {
        setObjectName("Tactical");
        setAttribute(Qt::WA_TranslucentBackground);
    }
    struct Placed {
        int side;
        QPoint at;
        QImage picture;
    };
    std::vector<Placed> placed;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (const Placed& p : placed)
            painter.drawImage(p.at, p.picture);
    }
};

void TBattleField::SetPauses(int afterFireMs, int afterRoundMs) {
    // Negative lengths are clamped to 0.
    g_afterFireMs = std::max(0, afterFireMs);
    g_afterRoundMs = std::max(0, afterRoundMs);
}

TBattleField::TBattleField(Game& game, AssetStore& assets, SoundEffects& sounds, int viewingSide,
                           QWidget* parent)
    : QDialog(parent), game_(game), assets_(assets), sounds_(sounds), viewingSide_(viewingSide) {
    setObjectName("TBattleField");
    setWindowTitle("Battle");
    setModal(true);
    setFixedSize(kClientWidth, kClientHeight);

    tactical_ = new TacticalBox(this);
    tactical_->setGeometry(kTacticalBox);

    // The captions fill a right-hand column starting at x 560, 8 pixels short of the client edge.
    const int x = 560, w = kClientWidth - x - 8;
    locationTxt_ = Caption(this, "BtlLocnTxt", {x, 10, w, 22}, true);
    Caption(this, "FranceLbl", {x, 40, 120, 20}, true)->setText("France");
    Caption(this, "CoalitionLbl", {x + 130, 40, 120, 20}, true)->setText("Coalition");
    frTactic_ = Caption(this, "BtlFrTactic", {x, 62, 125, 20});
    ausTactic_ = Caption(this, "BtlAusTactic", {x + 130, 62, 125, 20});
    Caption(this, "TotalLbl", {x, 90, 60, 20})->setText("Total");
    sd1Total_ = Caption(this, "Sd1CVTotal", {x + 70, 90, 50, 20});
    sd2Total_ = Caption(this, "Sd2CVTotal", {x + 200, 90, 50, 20});
    Caption(this, "LossesLbl", {x, 112, 60, 20})->setText("Losses");
    sd1Loss_ = Caption(this, "Sd1CVLos", {x + 70, 112, 50, 20});
    sd2Loss_ = Caption(this, "Sd2CVLos", {x + 200, 112, 50, 20});
    terrainArty_ = Caption(this, "TerrainArtyTxt", {x, 150, w, 20});
    terrainCav_ = Caption(this, "TerrainCavTxt", {x, 172, w, 20});
    superArty_ = Caption(this, "CavSuperArtyTxt", {x, 194, w, 20});
    superInf_ = Caption(this, "CavSuperInfTxt", {x, 216, w, 20});

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("BtlMemo");
    memo_->setReadOnly(true);
    memo_->setGeometry(8, 418, 540, kClientHeight - 426);
    memo_->setStyleSheet("background: rgba(0, 0, 0, 170); color: white;");
    QFont fixed("Monospace");
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSize(9);
    memo_->setFont(fixed);

    begin_ = new QPushButton("Begin battle", this);
    begin_->setObjectName("BeginBattleBtn");
    begin_->setGeometry(x + 20, kClientHeight - 90, 200, 32);
    // Both buttons stay hidden until PrepareBattleField or the end of the rounds shows them.
    begin_->hide();
    over_ = new QPushButton("Battle over", this);
    over_->setObjectName("BattleOverBtn");
    over_->setGeometry(x + 20, kClientHeight - 50, 200, 32);
    over_->hide();
    connect(begin_, &QPushButton::clicked, this, &TBattleField::BeginBattleBtnClick);
    connect(over_, &QPushButton::clicked, this, &TBattleField::BattleOverBtnClick);
}

void TBattleField::PrepareBattleField() {
    for (QLabel* caption : {terrainArty_, terrainCav_, superArty_, superInf_})
        caption->clear();
    // The backdrop depends on the viewing side: one picture for the Coalition and another for any
    // other side.
    background_ = viewingSide_ == kSideCoalition ? "graphics\\backgrounds\\AuBattle.bmp"
                                                 : "graphics\\backgrounds\\FrBattle.bmp";
    backgroundPicture_ = assets_.Picture(background_, QSize(kClientWidth, kClientHeight));
    locationTxt_->setText(FromRecord(BattleLocationText(game_.state)));
    over_->hide();
    for (const std::string& line : OpenScreenBattle(game_))
        AddMemo(line);
    const BattleRecord* battle = CurrentBattleRecord(game_.state);
    if (battle != nullptr) {
        // A side's total is its infantry plus cavalry plus artillery: 8000, 1200 and 400 give
        // 9600.
        const auto total = [&](int side) {
            return battle->SideInfantry[side] + battle->SideCavalry[side] +
                   battle->SideArtillery[side];
        };
        sd1Total_->setNum(total(kSideFrance));
        sd2Total_->setNum(total(kSideCoalition));
    }
    begin_->show();
    const EffectCaptions captions = TacticalEffectCaptions(game_.state);
    terrainArty_->setText(FromRecord(captions.terrainArtillery));
    terrainCav_->setText(FromRecord(captions.terrainCavalry));
    superArty_->setText(FromRecord(captions.superiorityArtillery));
    superInf_->setText(FromRecord(captions.superiorityInfantry));
    // The pictures are loaded before DisplayBattleUnits, which then only loads the divisions not
    // yet cached.
    LoadBattleGraphics();
    DisplayBattleUnits();
    DisplayBattleText();
}

void TBattleField::ShowBattleField() {
    PrepareBattleField();
    // Blocks until accept, which only BattleOverBtnClick calls.
    exec();
}

void TBattleField::BeginBattleBtnClick() {
    sounds_.Play(static_cast<int>(SoundEffect::Click));
    begin_->hide();
    // Each Pause runs a nested event loop, so the window repaints between lines while the loop
    // below is still running.
    while (ScreenRoundPending(game_.state)) {
        for (const std::string& line : OpenScreenRound(game_))
            AddMemo(line);
        sounds_.Play(static_cast<int>(SoundEffect::Battlefield));
        ResolveBattleRound();
        for (const std::string& line : EndRound(game_))
            AddMemo(line);
        DisplayBattleUnits();
        DisplayBattleText();
        Pause(g_afterRoundMs);
    }
    CloseScreenBattle(game_);
    // Set only after CloseScreenBattle; until then reject ignores Escape and the close button.
    over_state_ = true;
    over_->show();
}

void TBattleField::ResolveBattleRound() {
    // The round's fire is the rules' in one step; its lines come out one division at a time.
    for (const std::string& line : FireRound(game_))
        FireTheUnit(line);
    DisplayBattleText();
}

void TBattleField::FireTheUnit(const std::string& line) {
    AddMemo(line);
    Pause(g_afterFireMs);
}

void TBattleField::BattleOverBtnClick() {
    sounds_.Play(static_cast<int>(SoundEffect::Click));
    accept();
}

void TBattleField::reject() {
    // Before the battle is over, closing the dialog does nothing.
    if (over_state_) BattleOverBtnClick();
}

void TBattleField::LoadBattleGraphics() {
    // The cache is emptied first, so no picture from an earlier battle is reused.
    pictures_.clear();
    const BattleRecord* battle = CurrentBattleRecord(game_.state);
    if (battle == nullptr) return;
    for (int side = 1; side <= kSideCount; ++side) {
        for (int j = 1; j <= kBattleListSize; ++j) {
            const int d = battle->Engaged[j][side].Division;
            // Entries with an index outside 1..kDivisionCount, or whose division is not in use or
            // not in battle, are left out.
            if (d < 1 || d > kDivisionCount) continue;
            const Division& division = game_.state.Division(d);
            if (!division.DivisionInUse || !division.InBattle) continue;
            pictures_[d] = LoadUnitGraphics(d);
        }
    }
}

QImage TBattleField::LoadUnitGraphics(int division) {
    const BattlePictureText text = PictureTextOf(game_.state, division, viewingSide_);
    // Starts as a 64 by 64 transparent square. The counter is drawn only when the kind has a file.
    QImage picture(kUnitPictureSize, kUnitPictureSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const std::string_view file = DivisionCounterFile(text.counterKind);
    if (!file.empty())
        painter.drawImage(QRect(0, 0, kUnitPictureSize, kUnitPictureSize),
                          assets_.Picture(file, QSize(kUnitPictureSize, kUnitPictureSize)));
    QFont font = painter.font();
    font.setPointSize(8);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const auto write = [&](int x, int y, const std::string& s) {
        painter.drawText(QRect(x, y, kUnitPictureSize - x, 14), Qt::AlignLeft | Qt::AlignTop,
                         FromRecord(s));
    };
    // The name sits at the bottom and the corps at the top; strength and losses sit in the right
    // column. Each text gets a box 14 pixels high, running from its x to the right edge.
    write(2, 48, text.name);
    write(2, 5, text.corps);
    write(48, 22, text.strength);
    write(48, 38, text.losses);
    return picture;
}

void TBattleField::DisplayBattleUnits() {
    tactical_->placed.clear();
    for (const PicturePlace& place : PlaceBattlePictures(game_.state, viewingSide_)) {
        auto found = pictures_.find(place.division);
        // Divisions placed but missing from the cache are loaded here and kept.
        if (found == pictures_.end())
            found = pictures_.emplace(place.division, LoadUnitGraphics(place.division)).first;
        tactical_->placed.push_back({place.side, QPoint(place.x, place.y), found->second});
    }
    // The placed list is rebuilt on every call, so units no longer placed disappear on the next
    // paint.
    tactical_->update();
}

void TBattleField::DisplayBattleText() {
    const BattleRecord* battle = CurrentBattleRecord(game_.state);
    if (battle == nullptr) return;
    // Off-game leaves a caption as it was.
    if (const std::string_view name = PlanName(battle->Plan[kSideFrance]); !name.empty())
        frTactic_->setText(FromRecord(name));
    if (const std::string_view name = PlanName(battle->Plan[kSideCoalition]); !name.empty())
        ausTactic_->setText(FromRecord(name));
    // Losses are the record's TotalHits for each side.
    sd1Loss_->setNum(battle->TotalHits[kSideFrance]);
    sd2Loss_->setNum(battle->TotalHits[kSideCoalition]);
}

int TBattleField::PicturesShown(int side) const {
    // Counts the pictures placed by the last DisplayBattleUnits for that side.
    return static_cast<int>(std::count_if(tactical_->placed.begin(), tactical_->placed.end(),
                                          [side](const auto& p) { return p.side == side; }));
}

void TBattleField::AddMemo(const std::string& line) {
    memo_->appendPlainText(FromRecord(line));
    // Scrolls to the bottom so the newest line stays in view.
    memo_->verticalScrollBar()->setValue(memo_->verticalScrollBar()->maximum());
}

void TBattleField::Pause(int ms) {
    // With no pause, pending events are still processed once, so the memo and pictures repaint.
    if (ms <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    // The nested loop handles window events until the single-shot timer quits it.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void TBattleField::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The background is stretched to the whole dialog; without a picture, a dark fill is used
    // instead.
    if (!backgroundPicture_.isNull())
        painter.drawImage(rect(), backgroundPicture_);
    else
        painter.fillRect(rect(), QColor(40, 44, 36));
    QDialog::paintEvent(event);
}

}  // namespace corvel
