// Window tests wait for the window's timers and animations to reach a state, with a bound, so a
// step that never comes fails the test instead of hanging it.
#pragma once

#include <QElapsedTimer>
#include <QTest>
#include <functional>

namespace corvel::test {

// Runs the event loop until done() holds; false after a minute without it.
inline bool WaitUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 60000) return false;
        QTest::qWait(2);
    }
    return true;
}

}  // namespace corvel::test
