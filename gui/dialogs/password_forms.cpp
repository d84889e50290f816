/*
 * Builds the two password dialogs from shared helpers and checks what is typed with the engine's
 * password functions. Both show a large side name, the password fields, a gold message line and a
 * centred default Continue button, whose click runs the form's own ContinueBtnClick.
 * TSetPasswordForm accepts once CanSetPassword gives an empty reason; TCheckPasswordForm accepts
 * once CheckPassword matches the side's password in the given state. A refusal keeps the dialog
 * open, shows the reason and puts focus where the player types again.
 */
#include "gui/dialogs/password_forms.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/shell/passwords.h"
#include "gui/theme.h"

namespace corvel {

namespace {

// The edits stop input at the record's password length, so no typed password is longer than the
// record holds.
constexpr int kPasswordLength = SideRecord::kPasswordLength;

QString SideTitle(int side) {
    // Any side other than the Coalition is titled France.
    return side == kSideCoalition ? "Coalition" : "France";
}

QLineEdit* PasswordBox(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaxLength(kPasswordLength);
    // Password echo hides the characters as they are typed.
    edit->setEchoMode(QLineEdit::Password);
    edit->setMinimumWidth(200);
    return edit;
}

QLabel* SideLabel(int side) {
    auto* label = new QLabel(SideTitle(side));
    label->setObjectName("SideLbl");
    QFont big = label->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    label->setFont(big);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* MessageLabel() {
    auto* label = new QLabel;
    label->setObjectName("MessageLbl");
    label->setWordWrap(true);
    label->setMinimumWidth(300);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, theme::kGold);
    label->setPalette(colours);
    return label;
}

QPushButton* ContinueButton() {
    auto* button = new QPushButton("Continue");
    button->setObjectName("ContinueBtn");
    // Enter anywhere in the form presses it, with its checks.
    button->setDefault(true);
    button->setAutoDefault(true);
    return button;
}

QHBoxLayout* Centred(QWidget* widget) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

}  // namespace

TSetPasswordForm::TSetPasswordForm(int side, QWidget* parent) : QDialog(parent) {
    setObjectName("TSetPasswordForm");
    setWindowTitle("Password");
    setModal(true);
    side_ = SideLabel(side);
    password_ = PasswordBox("PasswordEdit");
    confirm_ = PasswordBox("ConfirmEdit");
    message_ = MessageLabel();
    message_->setText(
        "Choose a password of 1 to 10 letters or digits. Letters are told apart by "
        "case.");
    continue_ = ContinueButton();
    connect(continue_, &QPushButton::clicked, this, &TSetPasswordForm::ContinueBtnClick);

    auto* fields = new QFormLayout;
    fields->addRow("Password", password_);
    fields->addRow("Confirm Password", confirm_);
    auto* layout = new QVBoxLayout(this);
    // The form grows with a message of two lines rather than cutting it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(side_);
    layout->addLayout(fields);
    layout->addWidget(message_);
    layout->addLayout(Centred(continue_));
    // Focus starts in the first field so the player can type at once.
    password_->setFocus();
}

// Read from the edit each time, so it is the chosen password only after accept.
std::string TSetPasswordForm::Password() const {
    return password_->text().toStdString();
}

void TSetPasswordForm::ContinueBtnClick() {
    const std::string why =
        CanSetPassword(password_->text().toStdString(), confirm_->text().toStdString());
    if (why.empty()) {
        accept();
        return;
    }
    message_->setText(QString::fromStdString(why));
    // Only the confirmation is cleared, keeping the first entry; focus then goes to the password
    // field if it is empty, otherwise to the confirmation.
    confirm_->clear();
    (password_->text().isEmpty() ? password_ : confirm_)->setFocus();
}

TCheckPasswordForm::TCheckPasswordForm(const GameState& gs, int side, QWidget* parent)
    : QDialog(parent), gs_(gs), sideNumber_(side) {
    setObjectName("TCheckPasswordForm");
    setWindowTitle("Password");
    setModal(true);
    side_ = SideLabel(side);
    password_ = PasswordBox("PasswordEdit");
    message_ = MessageLabel();
    message_->setText("Type your password.");
    continue_ = ContinueButton();
    connect(continue_, &QPushButton::clicked, this, &TCheckPasswordForm::ContinueBtnClick);

    auto* fields = new QFormLayout;
    fields->addRow("Password", password_);
    auto* layout = new QVBoxLayout(this);
    // The form grows with a message of two lines rather than cutting it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(side_);
    layout->addLayout(fields);
    layout->addWidget(message_);
    layout->addLayout(Centred(continue_));
    password_->setFocus();
}

void TCheckPasswordForm::ContinueBtnClick() {
    // An empty field does nothing: no check and no message.
    if (password_->text().isEmpty()) return;
    if (CheckPassword(gs_, sideNumber_, password_->text().toStdString())) {
        accept();
        return;
    }
    // A wrong password clears the field and leaves the dialog open for another try.
    message_->setText("That is not the password. Letters are told apart by case.");
    password_->clear();
    password_->setFocus();
}

}  // namespace corvel
