/*
 * Lets the player move a division to another corps or to the army, and makes the move itself on
 * "Transfer". The constructor lists the TransferTargets and selects the division's present corps.
 * EnableTransfer asks the engine, on each selection change, whether the chosen row may be used.
 * TransferBtnClick checks again before it calls TransferDivision and accepts the dialog. Transfer
 * runs the dialog and says whether a move was made.
 */
#include "gui/dialogs/dvn_transfer_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/command/compose_orders.h"
#include "gui/panels/order_panel.h"
#include "gui/sound_effects.h"

namespace corvel {

TDvnTransferForm::TDvnTransferForm(Game& game, int division, SoundEffects* sounds, QWidget* parent)
    : QDialog(parent),
      game_(game),
      division_(division),
      sounds_(sounds),
      targets_(TransferTargets(game, division)),
      list_(new QListWidget),
      transfer_(new QPushButton("Transfer")),
      cancel_(new QPushButton("Cancel")) {
    setObjectName("TDvnTransferForm");
    setWindowTitle("Transfer " + Ui(DivisionLabel(game.state, division)));
    list_->setObjectName("ListView");
    transfer_->setObjectName("TransferBtn");
    cancel_->setObjectName("CancelBtn");

    const int current = game.state.Division(division).DivisionCorps;
    // Row 0 is the fallback when the present corps is not among the targets; with no targets at
    // all, no row can be selected.
    int selected = 0;
    for (std::size_t row = 0; row < targets_.size(); ++row) {
        list_->addItem(Ui(targets_[row].text));
        if (targets_[row].corps == current) selected = static_cast<int>(row);
    }
    list_->setCurrentRow(selected);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(transfer_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Select corps to transfer the division to."));
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    transfer_->setDefault(true);
    cancel_->setAutoDefault(false);
    cancel_->setToolTip("Leave the division where it serves");

    connect(list_, &QListWidget::itemSelectionChanged, this, [this] { EnableTransfer(); });
    connect(list_, &QListWidget::itemActivated, this, [this] {
        // Activating a row acts as the button, only while it is enabled.
        if (transfer_->isEnabled()) transfer_->click();
    });
    connect(transfer_, &QPushButton::clicked, this, &TDvnTransferForm::TransferBtnClick);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        if (sounds_) sounds_->Play(static_cast<int>(SoundEffect::Click));
        reject();
    });
    EnableTransfer();
    resize(340, 300);
}

int TDvnTransferForm::ChosenCorps() const {
    const int row = list_->currentRow();
    // -1 when no row is current or the current row is not selected, so a cleared selection counts
    // as no choice.
    if (row < 0 || row >= static_cast<int>(targets_.size()) || !list_->currentItem() ||
        !list_->currentItem()->isSelected())
        return -1;
    return targets_[static_cast<std::size_t>(row)].corps;
}

void TDvnTransferForm::EnableTransfer() {
    const int corps = ChosenCorps();
    std::string why;
    if (corps < 0) {
        why = "Choose the corps, or the army, to transfer the division to";
    } else {
        // An empty reason from CanTransferDivision means the transfer is allowed.
        why = CanTransferDivision(game_, division_, corps);
        const Division& d = game_.state.Division(division_);
        // Its own line changes something only for a detached division, which rejoins.
        if (why.empty() && corps == d.DivisionCorps && !d.Detached)
            why = DivisionLabel(game_.state, division_) + " serves there already";
    }
    EnableFrom(transfer_, why, "Transfer the division there at once");
}

void TDvnTransferForm::TransferBtnClick() {
    if (sounds_) sounds_->Play(static_cast<int>(SoundEffect::Click));
    const int corps = ChosenCorps();
    // The engine is asked again at the click rather than trusting the button's state.
    if (corps < 0 || !CanTransferDivision(game_, division_, corps).empty()) return;
    // The move is made before accept, so a true from Transfer means it has already happened.
    TransferDivision(game_, division_, corps);
    accept();
}

bool TDvnTransferForm::Transfer() {
    return exec() == QDialog::Accepted;
}

}  // namespace corvel
