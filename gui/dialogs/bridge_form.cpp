/*
 * Shows the bridges that a division may repair or damage on the six sides of its hex, and returns
 * the one chosen. The constructor reads BridgesOffered once into offered_. It builds a radio
 * button and a label for each side and shows only the sides that have a bridge. Checking a radio
 * reveals "Continue". ChosenBridge maps the checked side back to its bridge, and BridgeDialog runs
 * the dialog and returns that bridge, or 0.
 */
#include "gui/dialogs/bridge_form.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/command/compose_orders.h"
#include "gui/sound_effects.h"

namespace corvel {

namespace {

// Index 0 is empty so the names line up with sides 1..6.
constexpr const char* kSideNames[7] = {"",      "North",      "North-east", "South-east",
                                       "South", "South-west", "North-west"};

QString BridgeText(int bridgeType, bool repair) {
    // Bridge type 1 is named as a pontoon, any other type as a regular bridge.
    if (repair) return bridgeType == 1 ? "Pontoon Bridge" : "Regular bridge";
    return bridgeType == 1 ? "Wreck Pontoon" : "Disable bridge";
}

}  // namespace

TBridgeForm::TBridgeForm(const GameState& gs, int division, bool repair, SoundEffects* sounds,
                         QWidget* parent)
    : QDialog(parent),
      sounds_(sounds),
      offered_(BridgesOffered(gs, division, repair)),
      title_(new QLabel),
      ok_(new QPushButton("Continue")),
      cancel_(new QPushButton("Cancel")) {
    setObjectName("TBridgeForm");
    setWindowTitle(repair ? "Build Bridge" : "Blow Bridge");
    title_->setObjectName("BrdgeTypeTxt");
    title_->setProperty("role", "heading");
    ok_->setObjectName("BridgeOKBtn");
    cancel_->setObjectName("BridgeCancelBtn");

    bool any = false;
    auto* group = new QButtonGroup(this);
    auto* grid = new QGridLayout;
    // Each of sides 1..6 gets its widgets, hidden where no bridge is offered, so BridgeHexside and
    // Label return a widget for every side 1..6.
    for (int side = 1; side <= 6; ++side) {
        const int bridge = offered_[static_cast<std::size_t>(side)];
        auto* radio = new QRadioButton(kSideNames[side]);
        radio->setObjectName(QString("BridgeHexside%1").arg(side));
        auto* label = new QLabel;
        label->setObjectName(QString("Label%1").arg(side));
        if (bridge != 0) {
            label->setText(BridgeText(gs.Bridge(bridge).BridgeType, repair));
            const Bridge& b = gs.Bridge(bridge);
            radio->setToolTip(QString("Bridge %1, damage %2 of %3")
                                  .arg(bridge)
                                  .arg(b.Damage.Get())
                                  .arg(b.MaxDamage.Get()));
            any = true;
        }
        radio->setVisible(bridge != 0);
        label->setVisible(bridge != 0);
        // The button id is the side number, and the group keeps at most one radio checked.
        group->addButton(radio, side);
        grid->addWidget(radio, side, 0);
        grid->addWidget(label, side, 1);
        sides_[static_cast<std::size_t>(side)] = radio;
        labels_[static_cast<std::size_t>(side)] = label;
        // Only a check, not an uncheck, reveals "Continue", and it stays shown afterwards.
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (!on) return;
            ok_->show();
            ok_->setDefault(true);
        });
    }
    // "Unavailable" when no side has a bridge; "Continue" then never appears, since no visible
    // radio can be checked.
    title_->setText(!any ? "Unavailable" : repair ? "Repair" : "Damage");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Hidden until a side is checked; with autoDefault off, focus alone does not make either
    // button the Enter button.
    ok_->hide();
    ok_->setAutoDefault(false);
    cancel_->setAutoDefault(false);

    connect(ok_, &QPushButton::clicked, this, [this] {
        if (sounds_) sounds_->Play(static_cast<int>(SoundEffect::Click));
        // Accepts only when a bridge is chosen; otherwise the dialog stays open.
        if (ChosenBridge() != 0) accept();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        if (sounds_) sounds_->Play(static_cast<int>(SoundEffect::Click));
        reject();
    });
    setMinimumWidth(260);
}

int TBridgeForm::ChosenBridge() const {
    // Returns the bridge of the first checked side; the exclusive group allows one at most.
    for (int side = 1; side <= 6; ++side)
        if (sides_[static_cast<std::size_t>(side)]->isChecked())
            return offered_[static_cast<std::size_t>(side)];
    return 0;
}

int TBridgeForm::BridgeDialog() {
    // Cancel, Escape or closing the window all give 0.
    return exec() == QDialog::Accepted ? ChosenBridge() : 0;
}

}  // namespace corvel
