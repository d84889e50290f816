// Helpers of the window tests: a built scenario, and answering the modal boxes a window opens.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "engine/core/game.h"
#include "engine/map/stacks.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/forces.h"

namespace corvel::test {

// A new game of a scenario, France solitaire unless told otherwise.
inline void BuildGame(Game& game, int scenario, int fog = 1,
                      GameType type = GameType::FranceSolitaire) {
    BuildScenario(game, scenario);
    InitReportedPositions(game, true);
    SetUpGameType(game, type, fog);
    RebuildStacks(game);
}

// Runs `act`, and while it runs answers the first modal message box with `button`; returns the
// box's text ("" when none opened).
inline QString AnswerMessageBox(const std::function<void()>& act,
                                QMessageBox::StandardButton button) {
    QString text;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        text = box->text();
        poll.stop();
        box->button(button) ? box->button(button)->click() : box->done(button);
    });
    poll.start();
    act();
    poll.stop();
    return text;
}

// Runs `act`, and while it runs answers the modal message boxes that open, one after another,
// with `buttons` in order; returns their texts.
inline QStringList AnswerMessageBoxes(const std::function<void()>& act,
                                      const std::vector<QMessageBox::StandardButton>& buttons) {
    QStringList texts;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("answered").toBool() ||
            texts.size() >= static_cast<int>(buttons.size()))
            return;
        box->setProperty("answered", true);
        const QMessageBox::StandardButton button = buttons[static_cast<std::size_t>(texts.size())];
        texts << box->text();
        box->button(button) ? box->button(button)->click() : box->done(button);
    });
    poll.start();
    act();
    poll.stop();
    return texts;
}

// Runs `act`, and while it runs hands the first modal dialog of type `Dialog` to `handle`,
// which must close it. Returns whether such a dialog opened.
template <typename Dialog>
bool WhileModal(const std::function<void()>& act, const std::function<void(Dialog&)>& handle) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || seen) return;
        seen = true;
        poll.stop();
        handle(*dialog);
    });
    poll.start();
    act();
    poll.stop();
    return seen;
}

}  // namespace corvel::test
