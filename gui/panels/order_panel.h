// What the army, corps and division panels share: each control is enabled by the rule that
// allows it and gives the reason in its tooltip when it is not; a click on a control that is
// refused plays the "illegal" sound and puts the reason on the message line. Every button
// plays the click.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "engine/core/game.h"

class QAbstractButton;
class QAction;
class QGridLayout;
class QLabel;

class QAction;
class QActionGroup;
class QMenu;

namespace corvel {

class SoundEffects;

// Text from the record or from a rule (Windows-1252), for a widget.
QString Ui(const std::string& text);

// Enables the control when `why` is empty; its tooltip then says what it does, otherwise why it
// cannot be used now.
void EnableFrom(QWidget* control, const std::string& why, const QString& does);
void EnableFrom(QAction* action, const std::string& why, const QString& does);

// " (travel time 9 hours)" from the send dialog's "Travel time :  9 hours ".
QString TravelPhrase(const QString& travelTimeText);

// What the map is asked to pick for a panel.
enum class PickKind { Objective, RetreatTown };

class OrderPanel : public QWidget {
    Q_OBJECT
  public:
    OrderPanel(Game& game, SoundEffects* sounds, QWidget* parent = nullptr);

    // Reads the record again and enables the controls for what may be done now.
    virtual void Refresh() = 0;
    // Shows that the map is picking for this panel (the pick's button stays pressed), or not.
    virtual void ShowPicking(bool objective, bool retreatTown) = 0;

  signals:
    // A refused click: the reason, for the message line (the sound has been played).
    void refused(const QString& why);
    // A line for the message line.
    void message(const QString& text);
    // The panel wants a hex or a town picked on the map.
    void pickRequested(corvel::PickKind kind);
    // Something the map shows changed (a transfer, an attachment, a replacement).
    void recordChanged();
    // Orders left by messenger: the panel's work is done.
    void ordersSent();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Clicks on `control` while it is disabled are refused with its tooltip as the reason.
    void Watch(QWidget* control);
    void Click();
    void Refuse(const std::string& why);

    // A checkable item of a menu whose items exclude each other: choosing it sounds the click,
    // runs `choose` and refreshes the panel.
    QAction* AddChoice(QMenu* menu, QActionGroup* group, const QString& text,
                       std::function<void()> choose);

    // A read-out line: a caption in the first column and its value beside it.
    QLabel* AddReadout(QGridLayout* grid, int row, const QString& caption, int span = 1,
                       int column = 0);

    Game& game_;
    SoundEffects* sounds_;
};

}  // namespace corvel
