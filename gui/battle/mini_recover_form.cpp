/*
 * Collects the outcome of a battle fought at the table in steps: the result first, then each
 * side's division list, then each division's strength, fatigue and morale. Each step reveals the
 * next controls. A result accepted by CanChooseOffGameWinner shows the length and side buttons. A
 * side button lists that side's divisions, and clicking a division shows its editors. Update
 * checks the entry with CanEnterDivisionResult before passing it to EnterDivisionResult.
 * shownSide_ and selected_ map a list row back to a division number, and the two shown flags gate
 * "Finished". Every click plays a sound, and refusals appear in the message label.
 */
#include "gui/battle/mini_recover_form.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/combat/off_game_results.h"
#include "engine/core/game.h"
#include "engine/core/text_encoding.h"

namespace corvel {

namespace {

QString NameOf(const Division& d) {
    return QString::fromStdString(Cp1252ToUtf8(d.DivisionName.Str()));
}

}  // namespace

// With CustomizeWindowHint and only the title hint, the title bar has no close button.
TMiniRecoverForm::TMiniRecoverForm(Game& game, int battle, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      game_(game),
      battle_(battle) {
    setObjectName("TMiniRecoverForm");
    setWindowTitle("Battle " + QString::number(battle) + " fought at the table");
    setModal(true);
    setFixedSize(663, 425);

    auto* title = new QLabel("Battle decision...");
    auto* enter = new QLabel("Enter results");
    for (QLabel* label : {title, enter}) {
        QFont big = label->font();
        big.setBold(true);
        big.setPointSize(big.pointSize() + 3);
        label->setFont(big);
    }

    results_ = new QButtonGroup(this);
    results_->setExclusive(true);
    // Index 0 is empty so that captions and victory_ are indexed by result 1 to 3; victory_[0]
    // stays null.
    const char* captions[] = {"", "French victory", "Coalition victory",
                              "Battle had no clear decision"};
    for (int r = 1; r <= 3; ++r) {
        victory_[r] = new QPushButton(captions[r]);
        victory_[r]->setObjectName(QString("VictoryBtn%1").arg(r));
        victory_[r]->setCheckable(true);
        // Each button's id in the group is its result number.
        results_->addButton(victory_[r], r);
        connect(victory_[r], &QPushButton::clicked, this, [this, r] { VictoryBtnClick(r); });
    }

    lengthLbl_ = new QLabel("Length of battle");
    battleTime_ = new QSpinBox;
    battleTime_->setObjectName("BattleTimeSpinEdit");
    // The length ranges from 1 to 16 hours and stays hidden until a result is accepted.
    battleTime_->setRange(1, 16);
    battleTime_->setValue(1);
    hoursTxt_ = new QLabel("(Hours)");
    hoursTxt_->setObjectName("HoursTxt");
    // Until the first change, the label keeps reading "(Hours)".
    connect(battleTime_, &QSpinBox::valueChanged, this,
            [this](int hours) { hoursTxt_->setText(QString("%1 Hours").arg(hours)); });

    show_[1] = new QPushButton("French");
    show_[1]->setObjectName("ShowBtn1");
    show_[2] = new QPushButton("Coalition");
    show_[2]->setObjectName("ShowBtn2");
    // The side whose list is shown stays pressed.
    auto* sides = new QButtonGroup(this);
    for (int side = 1; side <= 2; ++side) {
        show_[side]->setCheckable(true);
        sides->addButton(show_[side], side);
        connect(show_[side], &QPushButton::clicked, this, [this, side] { ShowBtnClick(side); });
    }

    units_ = new QListWidget;
    units_->setObjectName("MiniUnitLB");
    connect(units_, &QListWidget::itemClicked, this, &TMiniRecoverForm::MiniUnitLBClick);

    dvnLabel_ = new QLabel;
    dvnLabel_->setObjectName("DvnLabel");
    QFont bold = dvnLabel_->font();
    bold.setBold(true);
    dvnLabel_->setFont(bold);
    strength_ = new QSpinBox;
    strength_->setObjectName("StrengthSpin");
    strength_->setMinimum(0);
    fatigue_ = new QSpinBox;
    fatigue_->setObjectName("FatigueSpin");
    // The maximum strength is set per division when one is selected.
    fatigue_->setRange(0, kMaxEnteredFatigue);
    morale_ = new QComboBox;
    morale_->setObjectName("MoraleCB");
    // The combo index is the morale choice number; it is sent as the entry's morale and set back
    // through MoraleChoiceOf.
    for (int choice = 0; choice < kMoraleChoices; ++choice)
        morale_->addItem(QString::fromUtf8(MoraleChoiceWord(choice).data(),
                                           static_cast<int>(MoraleChoiceWord(choice).size())));
    update_ = new QPushButton("Update");
    update_->setObjectName("UpdateBtn");
    connect(update_, &QPushButton::clicked, this, &TMiniRecoverForm::UpdateButtonClick);
    finished_ = new QPushButton("Finished");
    finished_->setObjectName("ExitMiniRecoverBtn");
    connect(finished_, &QPushButton::clicked, this, &TMiniRecoverForm::ExitMiniRecoverBtnClick);
    message_ = new QLabel;
    message_->setObjectName("MessageLbl");
    message_->setWordWrap(true);

    auto* top = new QHBoxLayout;
    top->addWidget(title);
    top->addStretch();
    top->addWidget(enter);
    auto* resultRow = new QHBoxLayout;
    for (int r = 1; r <= 3; ++r)
        resultRow->addWidget(victory_[r]);
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(lengthLbl_);
    lengthRow->addWidget(battleTime_);
    lengthRow->addWidget(hoursTxt_);
    lengthRow->addStretch();
    lengthRow->addWidget(show_[1]);
    lengthRow->addWidget(show_[2]);

    auto* division = new QGridLayout;
    division->addWidget(dvnLabel_, 0, 0, 1, 2);
    division->addWidget(new QLabel("Strength"), 1, 0);
    division->addWidget(strength_, 1, 1);
    division->addWidget(new QLabel("Fatigue"), 2, 0);
    division->addWidget(fatigue_, 2, 1);
    division->addWidget(new QLabel("Morale"), 3, 0);
    division->addWidget(morale_, 3, 1);
    division->addWidget(update_, 4, 1);
    // The stretch row pushes the message and "Finished" to the bottom of the column.
    division->setRowStretch(5, 1);
    division->addWidget(message_, 6, 0, 1, 2);
    division->addWidget(finished_, 7, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(units_, 3);
    middle->addLayout(division, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(resultRow);
    layout->addLayout(lengthRow);
    layout->addLayout(middle, 1);

    // At first only the result can be chosen.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{battleTime_, hoursTxt_, show_[1], show_[2], dvnLabel_,
                                         strength_, fatigue_, morale_, update_, finished_})
        hidden->hide();
}

QPushButton* TMiniRecoverForm::VictoryBtn(int result) const {
    // Out-of-range results, including 0, give null.
    return result >= 1 && result <= 3 ? victory_[result] : nullptr;
}

QPushButton* TMiniRecoverForm::ShowBtn(int side) const {
    return side == 1 || side == 2 ? show_[side] : nullptr;
}

void TMiniRecoverForm::Click() {
    game_.ui().PlaySound(SoundEffect::Click);
}

void TMiniRecoverForm::VictoryBtnClick(int result) {
    Click();
    // An empty reason means the result is allowed; on refusal only the message changes and nothing
    // is recorded.
    const std::string why = CanChooseOffGameWinner(game_.state, battle_, result);
    if (!why.empty()) {
        message_->setText(QString::fromStdString(why));
        return;
    }
    ChooseOffGameWinner(game_, battle_, result);
    victory_[result]->setChecked(true);
    for (QWidget* shown : {static_cast<QWidget*>(show_[1]), static_cast<QWidget*>(show_[2]),
                           static_cast<QWidget*>(hoursTxt_), static_cast<QWidget*>(battleTime_)})
        shown->show();
}

void TMiniRecoverForm::ShowBtnClick(int side) {
    Click();
    // Changing sides drops any selection, so Update cannot apply to a division of the other side.
    HideDivisionControls();
    units_->clear();
    shownSide_ = side;
    // Row k of the list is the k-th entry of ListedDivisions for this side, and MiniUnitLBClick
    // relies on that order.
    for (const int d : ListedDivisions(game_.state, battle_, side))
        units_->addItem(NameOf(game_.state.Division(d)));
    (side == 1 ? frenchShown_ : coalitionShown_) = true;
    // The result is not checked here, because the side buttons only appear after a result has been
    // accepted.
    if (frenchShown_ && coalitionShown_) finished_->show();
}

void TMiniRecoverForm::MiniUnitLBClick() {
    Click();
    const int k = units_->currentRow();
    const std::vector<int> listed = ListedDivisions(game_.state, battle_, shownSide_);
    // A click beside every item selects nothing.
    if (k < 0 || k >= static_cast<int>(listed.size())) return;
    // selected_ holds the division number, and 0 is used to mean no selection.
    selected_ = listed[static_cast<std::size_t>(k)];
    const Division& d = game_.state.Division(selected_);
    dvnLabel_->setText(NameOf(d));
    dvnLabel_->show();
    // Strength can only be lowered.
    strength_->setMaximum(std::max<int>(0, d.Strength));
    strength_->setValue(d.Strength);
    strength_->show();
    // A fatigue above kMaxEnteredFatigue is shown as kMaxEnteredFatigue.
    fatigue_->setValue(std::min<int>(d.Fatigue, kMaxEnteredFatigue));
    fatigue_->show();
    morale_->setCurrentIndex(MoraleChoiceOf(d.Morale));
    morale_->show();
    update_->show();
    message_->clear();
}

void TMiniRecoverForm::UpdateButtonClick() {
    Click();
    // Without a selected division, Update does nothing.
    if (selected_ == 0) return;
    const DivisionResult entry{selected_, strength_->value(), fatigue_->value(),
                               morale_->currentIndex()};
    const std::string why = CanEnterDivisionResult(game_.state, battle_, entry);
    if (!why.empty()) {
        message_->setText(QString::fromStdString(Cp1252ToUtf8(why)));
        return;
    }
    // The message reads the new strength and BattleLosses back from the state after the entry is
    // recorded.
    EnterDivisionResult(game_, battle_, entry);
    const Division& d = game_.state.Division(selected_);
    message_->setText(
        QString("%1: strength %2, lost %3").arg(NameOf(d)).arg(d.Strength).arg(d.BattleLosses));
    // The message set above stays; only the editors are hidden, so the same division must be
    // clicked again to edit it further.
    HideDivisionControls();
}

void TMiniRecoverForm::HideDivisionControls() {
    for (QWidget* hidden : std::initializer_list<QWidget*>{update_, strength_, fatigue_, morale_})
        hidden->hide();
    dvnLabel_->clear();
    // With selected_ at 0, Update is a no-op until another row is clicked.
    selected_ = 0;
}

void TMiniRecoverForm::ExitMiniRecoverBtnClick() {
    Click();
    // Only after a result and both sides' lists: the button is hidden until then.
    if (game_.state.Battle(battle_).Winner == 0 || !frenchShown_ || !coalitionShown_) return;
    // This is the only way the form closes, since reject is overridden to do nothing.
    accept();
}

}  // namespace corvel
