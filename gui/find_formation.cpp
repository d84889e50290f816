/*
 * Runs a modal list for picking one of the viewing side's armies, corps or divisions, or any city,
 * and reports its hex. The four kind buttons call FillList. FillList remembers the kind and
 * rebuilds the list lines along with entries_, a parallel vector of record indices. OK is enabled
 * only while the current row has an entry. Chosen turns the selected row back into a FoundHex,
 * reading the hex from the game state for that kind. FindFormation runs the dialog and calls
 * Chosen only when the dialog was accepted.
 */
#include "gui/find_formation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/core/text_encoding.h"
#include "engine/state/forces.h"
#include "gui/sound_effects.h"

namespace corvel {

namespace {

// Record strings are Windows-1252; they are converted to UTF-8 before becoming a QString.
QString Text(std::string_view recordText) {
    return QString::fromStdString(Cp1252ToUtf8(recordText));
}

// Leader 0 means no leader and gives an empty name rather than reading a record.
std::string LeaderName(const GameState& gs, int leader) {
    return leader == 0 ? std::string() : gs.Leader(leader).LeaderName.Str();
}

}  // namespace

TFindFormation::TFindFormation(GameState& gs, int viewingSide, SoundEffects* sounds,
                               QWidget* parent)
    : QDialog(parent),
      gs_(gs),
      viewingSide_(viewingSide),
      sounds_(sounds),
      list_(new QListWidget),
      army_(new QPushButton("Army")),
      corps_(new QPushButton("Corps")),
      division_(new QPushButton("Division")),
      city_(new QPushButton("City")),
      ok_(new QPushButton("OK")),
      cancel_(new QPushButton("Cancel")) {
    setObjectName("TFindFormation");
    setWindowTitle("Find Formation");
    auto* kinds = new QHBoxLayout;
    for (QPushButton* button : {army_, corps_, division_, city_})
        kinds->addWidget(button);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel("Select formation to centre map on");
    heading->setProperty("role", "heading");
    layout->addWidget(heading);
    layout->addLayout(kinds);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(360, 420);
    ok_->setEnabled(false);

    // Every button plays the same sound first, but only when a sound player was given.
    auto click = [this] {
        if (sounds_) sounds_->Play(16);
    };
    connect(army_, &QPushButton::clicked, this, [this, click] {
        click();
        FillList(kFindArmy);
    });
    connect(corps_, &QPushButton::clicked, this, [this, click] {
        click();
        FillList(kFindCorps);
    });
    connect(division_, &QPushButton::clicked, this, [this, click] {
        click();
        FillList(kFindDivision);
    });
    connect(city_, &QPushButton::clicked, this, [this, click] {
        click();
        FillList(kFindCity);
    });
    // OK follows the selection: a row of -1, or one past the end of entries_, disables it.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        ok_->setEnabled(row >= 0 && row < static_cast<int>(entries_.size()));
    });
    connect(ok_, &QPushButton::clicked, this, [this, click] {
        click();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, [this, click] {
        click();
        reject();
    });
}

QPushButton* TFindFormation::KindButton(int kind) const {
    switch (kind) {
        case kFindArmy:
            return army_;
        case kFindCorps:
            return corps_;
        case kFindDivision:
            return division_;
        default:
            return city_;
    }
}

void TFindFormation::FillList(int kind) {
    // kind_ is set before the list is filled, so Chosen reads the right record type for the new
    // lines.
    kind_ = kind;
    entries_.clear();
    list_->clear();
    QStringList lines;
    // Appends a line and its record index together, so line k of the list always stands for
    // entries_[k]. Once kFindListLimit entries are in, later ones are dropped without notice.
    auto add = [&](int index, const QString& line) {
        if (static_cast<int>(entries_.size()) >= kFindListLimit) return;
        entries_.push_back(index);
        lines.push_back(line);
    };
    switch (kind) {
        case kFindArmy:
            // Record indices start at 1 for every kind.
            for (int i = 1; i <= kArmyCount; ++i) {
                Army& army = gs_.Army(i);
                if (!army.ArmyInUse || army.ArmyNation != viewingSide_) continue;
                const std::string commander = LeaderName(gs_, LeaderOfArmy(gs_, i));
                // An unnamed army gets its commander's name, cut to 17 characters, written into
                // the game state, so it stays named after the dialog closes.
                if (army.ArmyName.Empty()) army.ArmyName.Set(commander.substr(0, 17));
                add(i, Text(army.ArmyName.View()) + " under " + Text(commander));
            }
            break;
        case kFindCorps:
            for (int i = 1; i <= kCorpsCount; ++i) {
                const Corps& corps = gs_.Corps(i);
                if (!corps.CorpsInUse || corps.CorpsSide != viewingSide_) continue;
                add(i, Text(LeaderName(gs_, LeaderOfCorps(gs_, i))) + "(" +
                           Text(corps.CorpsName.View()) + ")");
            }
            break;
        case kFindDivision:
            for (int i = 1; i <= kDivisionCount; ++i) {
                const Division& d = gs_.Division(i);
                if (!d.DivisionInUse || d.DivisionSide != viewingSide_) continue;
                add(i, Text(d.DivisionName.View()) + " under " +
                           Text(LeaderName(gs_, LeaderOfDivision(gs_, i))));
            }
            break;
        default: {
            // Cities are sorted by name before the limit applies, so with more than 100 in use the
            // list keeps the first 100 alphabetically. stable_sort keeps equal names in index
            // order.
            std::vector<std::pair<QString, int>> cities;
            for (int i = 1; i <= kCityCount; ++i)
                if (gs_.City(i).InUse) cities.emplace_back(Text(gs_.City(i).Name.View()), i);
            std::stable_sort(cities.begin(), cities.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [name, index] : cities)
                add(index, name);
            break;
        }
    }
    list_->addItems(lines);
    // A freshly filled list has no chosen row, so OK waits for a new selection.
    ok_->setEnabled(false);
}

std::optional<FoundHex> TFindFormation::Chosen() const {
    // No selection, or a row past the end of entries_, gives nothing.
    const int line = list_->currentRow();
    if (line < 0 || line >= static_cast<int>(entries_.size())) return std::nullopt;
    const int index = entries_[static_cast<std::size_t>(line)];
    // The hex starts at 0,0 and is filled per kind; FindBtnClick treats a zero column or row as
    // nothing to centre on.
    FoundHex found{kind_, index, 0, 0};
    switch (kind_) {
        case kFindArmy:
            found.column = gs_.Army(index).HqColumn;
            found.row = gs_.Army(index).HqRow;
            break;
        case kFindCorps:
            found.column = gs_.Corps(index).CorpsShownColumn;
            found.row = gs_.Corps(index).CorpsShownRow;
            break;
        case kFindDivision:
            found.column = gs_.Division(index).OwnShownColumn;
            found.row = gs_.Division(index).OwnShownRow;
            break;
        default: {
            // The city of that name; the first city when none has it.
            const QString name = list_->item(line)->text();
            int city = 1;
            for (int i = 1; i <= kCityCount; ++i)
                if (gs_.City(i).InUse && Text(gs_.City(i).Name.View()) == name) {
                    city = i;
                    break;
                }
            // The index taken from entries_ is replaced by the index of the city found by name.
            found.index = city;
            found.column = gs_.City(city).Column;
            found.row = gs_.City(city).Row;
            break;
        }
    }
    return found;
}

// exec blocks until OK or Cancel; the list keeps its selection afterwards, so Chosen can still
// read it.
std::optional<FoundHex> TFindFormation::FindFormation() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Chosen();
}

}  // namespace corvel
