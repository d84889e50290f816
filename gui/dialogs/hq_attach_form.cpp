#include "gui/dialogs/hq_attach_form.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/command/regroup.h"
#include "gui/panels/order_panel.h"
#include "gui/sound_effects.h"

namespace corvel {

THQAttachForm::THQAttachForm(Game& game, int army, SoundEffects* sounds, QWidget* parent)
    : QDialog(parent),
      game_(game),
      army_(army),
      sounds_(sounds),
      list_(new QListWidget),
      ok_(new QPushButton("OK")) {
    setObjectName("THQAttachForm");
    setWindowTitle("HQ Attach");
    list_->setObjectName("ListView");
    ok_->setObjectName("OKBtn");
    const GameState& gs = game.state;

    list_->addItem("No attachment");
    corps_.push_back(0);
    int selected = 0;
    for (const int k : AttachTargets(gs, army)) {
        const Corps& c = gs.Corps(k);
        list_->addItem(
            Ui(gs.Leader(c.CorpsLeader).LeaderName.Str() + " (" + c.CorpsName.Str() + ")"));
        // The size of corps_ before the push is the row this corps gets, since the list and corps_
        // grow together; the second target listed lands on row 2.
        if (k == gs.Army(army).AttachedCorps) selected = static_cast<int>(corps_.size());
        corps_.push_back(k);
    }
    list_->setCurrentRow(selected);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    ok_->setDefault(true);

    auto enable = [this] {
        const int corps = ChosenCorps();
        EnableFrom(ok_,
                   corps < 0 ? std::string("Choose a corps, or \"No attachment\"")
                             : CanAttachArmyHQ(game_, army_, corps),
                   "Attach the headquarters as chosen");
    };
    connect(list_, &QListWidget::itemSelectionChanged, this, enable);
    connect(list_, &QListWidget::itemActivated, this, [this] {
        // Enter or a double click only acts when OK is enabled.
        if (ok_->isEnabled()) ok_->click();
    });
    connect(ok_, &QPushButton::clicked, this, &THQAttachForm::OKbtnClick);
    enable();
    resize(300, 300);
}

int THQAttachForm::ChosenCorps() const {
    const int row = list_->currentRow();
    // A current row that is not selected counts as no choice and gives -1.
    if (row < 0 || row >= static_cast<int>(corps_.size()) || !list_->currentItem() ||
        !list_->currentItem()->isSelected())
        return -1;
    return corps_[static_cast<std::size_t>(row)];
}

void THQAttachForm::OKbtnClick() {
    if (sounds_) sounds_->Play(static_cast<int>(SoundEffect::Click));
    const int corps = ChosenCorps();
    // The rule is checked again here, so a click never attaches what CanAttachArmyHQ refuses.
    if (corps < 0 || !CanAttachArmyHQ(game_, army_, corps).empty()) return;
    AttachArmyHQ(game_, army_, corps);
    accept();
}

bool THQAttachForm::Attach() {
    // Only OKbtnClick accepts, so Escape or closing the window returns false.
    return exec() == QDialog::Accepted;
}

}  // namespace corvel
