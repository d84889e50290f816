/*
 * Gives one army its supply orders as a row of buttons plus a status line. Refresh enables each
 * button from its engine test and fills the line for the viewing side. The three town orders share
 * OpenPlaceChoice, which takes an order kind and opens THospDepForm. "Supply system" opens
 * TSupplyStatus, and "Supply control" calls the engine directly. Every action ends with Refresh,
 * and supplyChanged tells the owner the map may need redrawing.
 */
#include "gui/panels/army_supply_controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "engine/command/order_codes.h"
#include "engine/command/send_orders.h"
#include "engine/supply/supply_orders.h"
#include "engine/supply/supply_status.h"
#include "gui/dialogs/hosp_dep_form.h"
#include "gui/dialogs/supply_status_form.h"
#include "gui/sound_effects.h"

namespace corvel {

namespace {
// An empty reason enables the button and clears the tooltip. A non-empty reason disables it and
// shows the reason as the tooltip.
void Enable(QPushButton* button, const std::string& why) {
    button->setEnabled(why.empty());
    button->setToolTip(QString::fromStdString(why));
}
}  // namespace

ArmySupplyControls::ArmySupplyControls(Game& game, SoundEffects* sounds, QWidget* parent)
    : QWidget(parent),
      game_(game),
      sounds_(sounds),
      commCentre_(new QPushButton("Set line of communication centre")),
      hospital_(new QPushButton("Setup hospital")),
      burnDepot_(new QPushButton("Burn depot")),
      supplySystem_(new QPushButton("Supply system")),
      supplyControl_(new QPushButton("Supply control")),
      supplyLine_(new QLabel) {
    setObjectName("ArmySupplyControls");
    supplyLine_->setObjectName("SupplyLine");
    supplyLine_->setStyleSheet("color: white;");
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(commCentre_, 0, 0, 1, 2);
    layout->addWidget(hospital_, 1, 0);
    layout->addWidget(burnDepot_, 1, 1);
    layout->addWidget(supplySystem_, 2, 0);
    layout->addWidget(supplyControl_, 2, 1);
    layout->addWidget(supplyLine_, 3, 0, 1, 2);

    connect(commCentre_, &QPushButton::clicked, this,
            [this] { OpenPlaceChoice(kCityOrderCommCentre); });
    connect(hospital_, &QPushButton::clicked, this,
            [this] { OpenPlaceChoice(kCityOrderHospital); });
    connect(burnDepot_, &QPushButton::clicked, this,
            [this] { OpenPlaceChoice(kCityOrderBurnDepot); });
    connect(supplySystem_, &QPushButton::clicked, this, [this] { OpenStatus(); });
    connect(supplyControl_, &QPushButton::clicked, this, [this] {
        // sounds_ may be null, since the constructor defaults it, so each play is guarded.
        if (sounds_) sounds_->Play(static_cast<int>(SoundEffect::Click));
        SupplyControl(game_);
        Refresh();
        emit supplyChanged();
    });
}

void ArmySupplyControls::SetArmy(int army) {
    army_ = army;
    Refresh();
}

void ArmySupplyControls::Refresh() {
    Enable(commCentre_, CanChooseCityOrder(game_, army_, kCityOrderCommCentre));
    Enable(hospital_, CanChooseCityOrder(game_, army_, kCityOrderHospital));
    Enable(burnDepot_, CanChooseCityOrder(game_, army_, kCityOrderBurnDepot));
    Enable(supplySystem_, CanOpenSupplyStatus(game_, army_));
    Enable(supplyControl_, CanSupplyControl(game_));
    // The line is filled only when the viewing side is France or the Coalition. Any other side
    // value leaves it blank.
    const int side = game_.viewingSide;
    supplyLine_->setText(side == kSideFrance || side == kSideCoalition
                             ? QString::fromStdString(SupplyControlText(game_.state, side))
                             : QString());
}

void ArmySupplyControls::OpenPlaceChoice(int kind) {
    if (sounds_) sounds_->Play(static_cast<int>(SoundEffect::Click));
    THospDepForm form(game_, army_, kind, sounds_, window());
    // A non-zero result from ChooseAndSend means an order was sent. A zero result signals nothing,
    // though the buttons are still refreshed.
    if (form.ChooseAndSend() != 0) emit supplyChanged();
    Refresh();
}

void ArmySupplyControls::OpenStatus() {
    if (sounds_) sounds_->Play(static_cast<int>(SoundEffect::Click));
    TSupplyStatus status(game_, army_, sounds_, window());
    // The form's trainFormed is forwarded as supplyChanged. The connection ends when the local
    // form is destroyed at the end of this method.
    connect(&status, &TSupplyStatus::trainFormed, this, &ArmySupplyControls::supplyChanged);
    status.ShowStatus();
    Refresh();
}

}  // namespace corvel
