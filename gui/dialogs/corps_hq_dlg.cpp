/*
 * Builds the send dialog for a corps or a division and reports which button closed it; nothing is
 * sent here. The constructor fills nine labels from the engine's order texts and lays them out in
 * reading order. For a corps, it also lists the divisions as check boxes, and the rows map to
 * listed_. EnableButtons asks the engine again whether each send is allowed whenever a tick
 * changes. Finish stores the choice that Ask returns once the modal loop ends.
 */
#include "gui/dialogs/corps_hq_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/command/order_controls.h"
#include "engine/command/send_orders.h"
#include "gui/panels/order_panel.h"
#include "gui/sound_effects.h"

namespace corvel {

TCorpsHQDlg::TCorpsHQDlg(Game& game, Recipient recipient, SoundEffects* sounds, QWidget* parent)
    : QDialog(parent),
      game_(game),
      recipient_(recipient),
      sounds_(sounds),
      list_(new QListWidget),
      send_(new QPushButton("Send Orders")),
      additional_(new QPushButton("Additional")),
      cancel_(new QPushButton("Cancel")) {
    setObjectName("TCorpsHQDlg");
    setWindowTitle("Send orders");
    list_->setObjectName("BrgdsCLB");
    send_->setObjectName("SendBtn");
    additional_->setObjectName("AdditionalBtn");
    cancel_->setObjectName("CancelBtn");
    // Labels 1..9 go into texts_ by number; slot 0 stays null.
    for (int n = 1; n <= 9; ++n) {
        auto* label = new QLabel;
        label->setObjectName(QString("Text%1").arg(n));
        texts_[static_cast<std::size_t>(n)] = label;
    }
    Text(1)->setProperty("role", "heading");
    Text(5)->setStyleSheet("font-weight: bold;");

    const bool corps = recipient.kind == RecipientKind::Corps;
    const OrderDialogTexts words =
        corps ? CorpsOrderTexts(game, recipient.index) : DivisionOrderTexts(game, recipient.index);
    // Pairs each label number with its text, so Text(5) is always the travel time and Text(9) the
    // supply line.
    const std::pair<int, const std::string*> filled[] = {
        {1, &words.commander}, {2, &words.rest},       {3, &words.destination},
        {4, &words.urgency},   {5, &words.travelTime}, {6, &words.retreat},
        {7, &words.stance},    {8, &words.toTheGuns},  {9, &words.supply}};
    for (const auto& [n, text] : filled)
        Text(n)->setText(Ui(*text).trimmed());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text(1));
    // The order's lines in reading order; lines without text take no room.
    for (const int n : {3, 4, 7, 2, 8, 6, 9, 5}) {
        layout->addWidget(Text(n));
        Text(n)->setVisible(!Text(n)->text().isEmpty());
    }
    if (corps) {
        auto* caption = new QLabel("Divisions named in the order:");
        caption->setProperty("role", "hint");
        layout->addWidget(caption);
        for (const OrderListEntry& entry : CorpsOrderList(game.state, recipient.index)) {
            auto* item = new QListWidgetItem(Ui(entry.text).trimmed(), list_);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(entry.ticked ? Qt::Checked : Qt::Unchecked);
            if (!entry.ticked)
                item->setToolTip("Detached: tick it to call it back to its corps with this order");
            // listed_ grows in step with the items, so row k of the list is the division
            // listed_[k].
            listed_.push_back(entry.division);
        }
        // Tall enough for every line (twelve at most), no taller.
        const int rows = std::max(1, list_->count());
        list_->setFixedHeight(rows * std::max(list_->sizeHintForRow(0), 16) +
                              2 * list_->frameWidth() + 4);
        layout->addWidget(list_);
        // Any tick change rechecks which buttons may be used.
        connect(list_, &QListWidget::itemChanged, this, [this] { EnableButtons(); });
    } else {
        // A division gets no check list and no "Additional" choice.
        list_->hide();
        additional_->hide();
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(send_);
    buttons->addWidget(additional_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    send_->setDefault(true);
    send_->setAutoDefault(true);
    additional_->setAutoDefault(false);
    cancel_->setAutoDefault(false);

    connect(send_, &QPushButton::clicked, this, [this] { Finish(Choice::Send); });
    connect(additional_, &QPushButton::clicked, this, [this] { Finish(Choice::Additional); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Finish(Choice::Cancel); });
    EnableButtons();
    setMinimumWidth(340);
}

std::vector<int> TCorpsHQDlg::TickedDivisions() const {
    std::vector<int> ticked;
    // Stops at the shorter of the list and listed_, so neither is read past its end.
    for (int row = 0; row < list_->count() && row < static_cast<int>(listed_.size()); ++row)
        if (list_->item(row)->checkState() == Qt::Checked)
            ticked.push_back(listed_[static_cast<std::size_t>(row)]);
    return ticked;
}

void TCorpsHQDlg::EnableButtons() {
    if (recipient_.kind == RecipientKind::Corps) {
        const std::vector<int> ticked = TickedDivisions();
        // Both checks take the current ticks, so the buttons follow the check list.
        EnableFrom(send_, CanSendComposedCorpsOrder(game_, recipient_.index, ticked),
                   "Send the order: it replaces the objectives in force");
        EnableFrom(additional_, CanSendAdditionalCorpsOrder(game_, recipient_.index, ticked),
                   "Send the objective as the next one, after those in force");
    } else {
        // A division has only the send check, with no ticks.
        EnableFrom(send_, CanSendComposedDivisionOrder(game_, recipient_.index), "Send the order");
    }
    cancel_->setToolTip("Send nothing");
}

void TCorpsHQDlg::Finish(Choice choice) {
    if (sounds_) sounds_->Play(static_cast<int>(SoundEffect::Click));
    // The choice is stored before the dialog closes, so Ask reads it after exec returns.
    choice_ = choice;
    if (choice == Choice::Cancel)
        reject();
    else
        accept();
}

TCorpsHQDlg::Choice TCorpsHQDlg::Ask() {
    // Reset first so that Escape or closing the window, which bypass Finish, report Cancel.
    choice_ = Choice::Cancel;
    exec();
    return choice_;
}

}  // namespace corvel
