/*
 * Offers the towns an army may name for one supply order and sends the order for the chosen town.
 * The constructor asks SupplyOrderChoices for the caption and places, keeping each place's city in
 * cities_ at the same index as its list line; ChosenCity maps the selected line back through it.
 * UpdateOk asks CanSendCityOrder again at each selection change, and OK sends with SendCityOrder,
 * closing only when a messenger was sent.
 */
#include "gui/dialogs/hosp_dep_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/command/send_orders.h"
#include "engine/core/text_encoding.h"
#include "engine/supply/supply_orders.h"
#include "gui/sound_effects.h"

namespace corvel {

namespace {
// Place texts are held in Windows-1252 and are converted to UTF-8 before Qt reads them.
QString FromRecord(const std::string& text) {
    return QString::fromStdString(Cp1252ToUtf8(text));
}
}  // namespace

THospDepForm::THospDepForm(Game& game, int army, int kind, SoundEffects* sounds, QWidget* parent)
    : QDialog(parent),
      game_(game),
      army_(army),
      kind_(kind),
      sounds_(sounds),
      label2_(new QLabel),
      list_(new QListWidget),
      ok_(new QPushButton("OK")),
      cancel_(new QPushButton("Cancel")) {
    setObjectName("THospDepForm");
    setWindowTitle("Supply Orders");
    setStyleSheet(game.viewingSide == kSideFrance
                      ? "QDialog { background: #3050a0; } QLabel { color: white; }"
                      : "QDialog { background: #909090; }");
    const SupplyOrderForm form = SupplyOrderChoices(game, army, kind);
    label2_->setObjectName("Label2");
    label2_->setText(QString::fromStdString(form.caption));
    list_->setObjectName("DepotListBox");
    for (const PlaceChoice& place : form.places) {
        list_->addItem(FromRecord(place.text));
        cities_.push_back(place.city);
    }
    // With no places the list is disabled, so ChosenCity stays 0.
    list_->setEnabled(!cities_.empty());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label2_);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(340, 380);

    // Only a line the player selected counts: the list's current line without a selection (as
    // focus alone gives it) is no choice.
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] { UpdateOk(); });
    // A double click only sends when OK is enabled, since clicking a disabled button does nothing.
    connect(list_, &QListWidget::itemDoubleClicked, ok_, &QPushButton::click);
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (sounds_) sounds_->Play(static_cast<int>(SoundEffect::Click));
        sent_ = SendCityOrder(game_, army_, ChosenCity(), kind_);
        // When SendCityOrder returns 0 the dialog stays open with sent_ at 0.
        if (sent_ != 0) accept();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        if (sounds_) sounds_->Play(static_cast<int>(SoundEffect::Click));
        reject();
    });
    // Run once here so OK starts with its state and tooltip for the empty selection.
    UpdateOk();
}

int THospDepForm::ChosenCity() const {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    const int row = selected.isEmpty() ? -1 : list_->row(selected.front());
    return row >= 0 && row < static_cast<int>(cities_.size())
               ? cities_[static_cast<std::size_t>(row)]
               : 0;
}

void THospDepForm::UpdateOk() {
    // "OK" acts only once a town of the list is chosen and the order can ride.
    const std::string why = CanSendCityOrder(game_, army_, ChosenCity(), kind_);
    ok_->setEnabled(why.empty());
    ok_->setToolTip(QString::fromStdString(why));
}

int THospDepForm::ChooseAndSend() {
    // Reset so a second run does not report the earlier messenger; Cancel leaves it at 0.
    sent_ = 0;
    exec();
    return sent_;
}

}  // namespace corvel
