/*
 * Shows an army's supply state from ReadSupplyStatus and forms supply trains from one chosen line.
 * Refill reads the status into status_, fills the four lists and resets choice_ and the amount.
 * Selecting a depot, town or corps line runs Choose, which clears the other two lists, records the
 * choice and bounds the amount by TrainAmountLimit. UpdateForm sets the Form button from
 * CanFormSupplyTrain whenever choice or amount change, and Form forms the train, refills and emits
 * trainFormed when a wagon left. Signals are blocked during resets so they neither run Choose nor
 * count as a choice.
 */
#include "gui/dialogs/supply_status_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "engine/core/text_encoding.h"
#include "gui/sound_effects.h"

namespace corvel {

namespace {

// Status texts are held in Windows-1252 and are converted to UTF-8 before Qt reads them.
QString FromRecord(const std::string& text) {
    return QString::fromStdString(Cp1252ToUtf8(text));
}

QLabel* Title(const QString& text) {
    auto* label = new QLabel(text);
    label->setStyleSheet("font-weight: bold;");
    return label;
}

void Fill(QListWidget* list, const std::vector<StatusLine>& lines) {
    // Blocking signals keeps clear and setCurrentRow from firing itemSelectionChanged, so
    // refilling never counts as a choice.
    const QSignalBlocker block(list);
    list->clear();
    for (const StatusLine& line : lines)
        list->addItem(FromRecord(line.text));
    // Row -1 leaves no current line, so nothing looks chosen after a refill.
    list->setCurrentRow(-1);
}

}  // namespace

TSupplyStatus::TSupplyStatus(Game& game, int army, SoundEffects* sounds, QWidget* parent)
    : QDialog(parent),
      game_(game),
      army_(army),
      sounds_(sounds),
      wagons_(new QListWidget),
      depots_(new QListWidget),
      cities_(new QListWidget),
      corps_(new QListWidget),
      wagonsTitle_(Title("Supply trains on the road")),
      selection_(new QLabel),
      centre_(new QLabel),
      message_(new QLabel),
      amount_(new QSpinBox),
      form_(new QPushButton("Form Supply Train")),
      continue_(new QPushButton("Continue")) {
    setObjectName("TSupplyStatus");
    setWindowTitle("Supply Status ");
    setStyleSheet(game.viewingSide == kSideFrance
                      ? "QDialog { background: #3050a0; } QDialog > QLabel { color: white; }"
                      : "QDialog { background: #909090; }");
    wagons_->setObjectName("WagonList");
    depots_->setObjectName("DepotList");
    cities_->setObjectName("CityList");
    corps_->setObjectName("CorpsList");
    // Wagon lines are for reading only and cannot be selected.
    wagons_->setSelectionMode(QAbstractItemView::NoSelection);
    // Wide enough for a whole wagon line: where it is, where it goes and what it carries.
    wagons_->setMinimumWidth(wagons_->fontMetrics().horizontalAdvance(
                                 "Location 76,22  To: Schwarzenberg Supplies 1000") +
                             24);
    amount_->setObjectName("AmountBox");
    // The range stays 0 to 0 until a choice gives a limit, so no amount can be set before one.
    amount_->setRange(0, 0);
    amount_->setSingleStep(kTrainAmountStep);
    amount_->setSuffix(" supplies");

    auto* lists = new QGridLayout;
    lists->addWidget(wagonsTitle_, 0, 0);
    // The wagon list spans rows 1 to 3 of column 0, depots and towns share column 1 under titles
    // in rows 0 and 2, and the corps list spans column 2.
    lists->addWidget(wagons_, 1, 0, 3, 1);
    lists->addWidget(Title("Depots: send to the operations centre"), 0, 1);
    lists->addWidget(depots_, 1, 1);
    lists->addWidget(Title("Towns: send from the operations centre"), 2, 1);
    lists->addWidget(cities_, 3, 1);
    lists->addWidget(Title("Corps on the army's line"), 0, 2);
    lists->addWidget(corps_, 1, 2, 3, 1);
    for (int column = 0; column < 3; ++column)
        lists->setColumnStretch(column, 1);

    auto* train = new QHBoxLayout;
    train->addWidget(new QLabel("Amount"));
    train->addWidget(amount_);
    train->addWidget(form_);
    train->addStretch();
    train->addWidget(continue_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addWidget(selection_);
    layout->addWidget(centre_);
    layout->addWidget(message_);
    layout->addLayout(train);
    resize(860, 520);

    // A choice is a line the player selected; the current line that focus alone gives a list
    // is none.
    const auto chooseFrom = [this](TrainKind kind, QListWidget* list) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // Capturing kind and list ties each list to its own status_ vector in Choose.
        connect(list, &QListWidget::itemSelectionChanged, this, [this, kind, list] {
            const QList<QListWidgetItem*> selected = list->selectedItems();
            // Losing the selection gives an empty list and is ignored, so the last choice stays.
            if (!selected.isEmpty()) Choose(kind, list, list->row(selected.front()));
        });
    };
    chooseFrom(TrainKind::FromDepot, depots_);
    chooseFrom(TrainKind::ToCity, cities_);
    chooseFrom(TrainKind::ToCorps, corps_);
    // Each change of amount rechecks the Form button.
    connect(amount_, &QSpinBox::valueChanged, this, [this] { UpdateForm(); });
    connect(form_, &QPushButton::clicked, this, [this] { Form(); });
    connect(continue_, &QPushButton::clicked, this, [this] {
        if (sounds_) sounds_->Play(static_cast<int>(SoundEffect::Click));
        accept();
    });
    Refill();
}

void TSupplyStatus::Refill() {
    status_ = ReadSupplyStatus(game_, army_);
    // Cleared on every refill because the rows a choice came from are about to be replaced.
    choice_ = {};
    {
        const QSignalBlocker block(wagons_);
        wagons_->clear();
        for (const std::string& line : status_.wagons)
            wagons_->addItem(FromRecord(line));
    }
    // Under "reports only" the army does not see its wagons on the road.
    wagons_->setVisible(status_.showsWagons);
    wagonsTitle_->setVisible(status_.showsWagons);
    Fill(depots_, status_.depots);
    Fill(cities_, status_.cities);
    Fill(corps_, status_.corps);
    selection_->clear();
    centre_->setText(QString::fromStdString(status_.centre));
    {
        const QSignalBlocker block(amount_);
        // The amount returns to 0 with no room until the next choice sets a limit.
        amount_->setRange(0, 0);
        amount_->setValue(0);
    }
    // Run once after the blocked resets so the button matches the empty choice.
    UpdateForm();
}

void TSupplyStatus::Choose(TrainKind kind, QListWidget* list, int row) {
    if (row < 0) return;
    // One choice at a time: picking a line clears the other lists' choice.
    for (QListWidget* other : {depots_, cities_, corps_}) {
        if (other == list) continue;
        const QSignalBlocker block(other);
        // Blocking keeps clearing the other lists from re-entering Choose through their selection
        // signal.
        other->setCurrentRow(-1);
        other->clearSelection();
    }
    const std::vector<StatusLine>& lines = kind == TrainKind::FromDepot ? status_.depots
                                           : kind == TrainKind::ToCity  ? status_.cities
                                                                        : status_.corps;
    // A row past the vector leaves the previous choice in place.
    if (row >= static_cast<int>(lines.size())) return;
    // The choice keeps the line's index from the status, not its row in the list.
    choice_ = {kind, lines[static_cast<std::size_t>(row)].index};
    if (sounds_) sounds_->Play(static_cast<int>(SoundEffect::Click));
    // A depot choice shows the train text in the selection line and keeps the centre's stock; a
    // town or corps choice names the line and puts the train text in the centre line.
    if (kind == TrainKind::FromDepot) {
        selection_->setText(FromRecord(TrainChoiceText(game_, army_, choice_)));
        centre_->setText(QString::fromStdString(status_.centre));
    } else {
        selection_->setText(FromRecord(lines[static_cast<std::size_t>(row)].text) +
                            " selected, assign supplies");
        centre_->setText(QString::fromStdString(TrainChoiceText(game_, army_, choice_)));
    }
    const int limit = TrainAmountLimit(game_, army_, choice_);
    {
        const QSignalBlocker block(amount_);
        amount_->setRange(0, limit);
        // A fresh amount starts at 100, or at the limit when lower (limit 60 gives 60); an amount
        // already set is kept, clamped into the new range by setRange.
        if (amount_->value() == 0) amount_->setValue(std::min(100, limit));
    }
    // An earlier result message no longer matches the new choice, so it is cleared.
    message_->clear();
    UpdateForm();
}

void TSupplyStatus::UpdateForm() {
    const std::string why = CanFormSupplyTrain(game_, army_, choice_, amount_->value());
    form_->setEnabled(why.empty());
    form_->setToolTip(QString::fromStdString(why));
}

void TSupplyStatus::Form() {
    if (sounds_) sounds_->Play(static_cast<int>(SoundEffect::Click));
    const FormedTrain formed = FormSupplyTrain(game_, army_, choice_, amount_->value());
    // Refilling clears the choice and amount, so another train needs a new choice; the lists are
    // read again after the train is formed.
    Refill();
    message_->setText(FromRecord(formed.message));
    // A wagon of 0 means no train left, so the map is not told to redraw.
    if (formed.wagon != 0) emit trainFormed();
}

void TSupplyStatus::ShowStatus() {
    // The result is not used, since Continue and Escape both only close the dialog.
    exec();
}

}  // namespace corvel
