/*
 * Provides the shared behaviour of the order panels: text conversion for widgets, enabling
 * controls by a rule's refusal text, and refusing clicks on disabled controls with a sound and the
 * refused signal. Menu choices sound the click, apply the choice, and then Refresh the panel so
 * its controls match the new state.
 */
#include "gui/panels/order_panel.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>

#include "engine/core/text_encoding.h"
#include "gui/sound_effects.h"

namespace corvel {

// Converts Windows-1252 to UTF-8 first, because fromStdString reads its input as UTF-8.
QString Ui(const std::string& text) {
    return QString::fromStdString(Cp1252ToUtf8(text));
}

// An empty or whitespace-only time after the caption is removed gives an empty phrase, so nothing
// is appended.
QString TravelPhrase(const QString& travelTimeText) {
    QString time = travelTimeText;
    time.remove("Travel time :");
    time = time.simplified();
    return time.isEmpty() ? QString() : " (travel time " + time + ")";
}

void EnableFrom(QWidget* control, const std::string& why, const QString& does) {
    control->setEnabled(why.empty());
    control->setToolTip(why.empty() ? does : Ui(why));
}

void EnableFrom(QAction* action, const std::string& why, const QString& does) {
    action->setEnabled(why.empty());
    action->setToolTip(why.empty() ? does : Ui(why));
}

OrderPanel::OrderPanel(Game& game, SoundEffects* sounds, QWidget* parent)
    : QWidget(parent), game_(game), sounds_(sounds) {}

void OrderPanel::Watch(QWidget* control) {
    control->installEventFilter(this);
}

// A press on a watched, disabled widget is consumed, and the widget's tooltip, which EnableFrom
// set to the reason, is emitted as the refusal.
bool OrderPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto* control = static_cast<QWidget*>(watched);
        if (!control->isEnabled()) {
            if (sounds_) sounds_->Play(static_cast<int>(SoundEffect::Illegal));
            emit refused(control->toolTip());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OrderPanel::Click() {
    if (sounds_) sounds_->Play(static_cast<int>(SoundEffect::Click));
}

QAction* OrderPanel::AddChoice(QMenu* menu, QActionGroup* group, const QString& text,
                               std::function<void()> choose) {
    QAction* item = menu->addAction(text);
    item->setCheckable(true);
    group->addAction(item);
    // Refresh runs after the choice, so the enabled states and read-outs reflect what was just
    // chosen.
    connect(item, &QAction::triggered, this, [this, choose = std::move(choose)] {
        Click();
        choose();
        Refresh();
    });
    return item;
}

void OrderPanel::Refuse(const std::string& why) {
    if (sounds_) sounds_->Play(static_cast<int>(SoundEffect::Illegal));
    emit refused(Ui(why));
}

// The value label sits one column right of the caption and spans `span` columns. The caller keeps
// it and fills it on Refresh.
QLabel* OrderPanel::AddReadout(QGridLayout* grid, int row, const QString& caption, int span,
                               int column) {
    auto* name = new QLabel(caption);
    name->setProperty("role", "hint");
    auto* value = new QLabel;
    value->setWordWrap(true);
    value->setTextInteractionFlags(Qt::NoTextInteraction);
    grid->addWidget(name, row, column, Qt::AlignTop);
    grid->addWidget(value, row, column + 1, 1, span);
    return value;
}

}  // namespace corvel
