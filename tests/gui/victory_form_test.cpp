// The victory screen in the window: opened by its button and its key while the game goes on,
// and by the end of the game with the verdict, after which the game stays on screen.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "gui/dialogs/victory_form.h"
#include "gui/main_window.h"
#include "gui/msg_dialog.h"
#include "gui/turn_controller.h"
#include "gui_fixtures.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

// Holds the form's texts read inside the modal callback, so they can be compared after the form
// has closed.
struct Seen {
    QString title, ends, vp, status, frenchLosses, coalitionConfidence;
};

// The two figures are read by their captions and compared as text.
Seen Look(const TVictoryForm& form) {
    return {form.windowTitle(),           form.ScenarioEndsLbl()->text(),
            form.CurrentVpLbl()->text(),  form.StatusLbl()->text(),
            form.Figure("French losses"), form.Figure("Coalition confidence")};
}

class VictoryFormTest : public testing::Test {
  protected:
    void SetUp() override {
        StartOptions options;
        options.newScenario = 5;
        // The fixed seed makes every run of the day the same.
        options.seed = 1809;
        window = std::make_unique<TValdrenne>(folder.path(), options, QSize(1920, 1200));
        turns = new TurnController(*window);
        ASSERT_TRUE(window->FormShow());
    }
    bool Visible(const char* caption) const {
        return window->SideButton(caption)->isVisibleTo(window.get());
    }
    test::TempFolder folder;
    std::unique_ptr<TValdrenne> window;
    TurnController* turns = nullptr;
};

TEST_F(VictoryFormTest, TheButtonAndTheKeyShowTheBalanceWhileTheGameGoesOn) {
    GameState& gs = window->game().state;
    // These values are expected back verbatim: -12 in the VP line, and 340 and 2 as the figures.
    gs.Ledger().VictoryPoints = -12;
    gs.Side(kSideFrance).Casualties = 340;
    gs.Side(kSideCoalition).Confidence = 2;
    // The same check runs once for the button and once for the V key.
    const std::function<void()> opens[] = {
        [&] { window->SideButton("Victory report")->click(); },
        [&] { QTest::keyClick(window.get(), Qt::Key_V); },
    };
    for (const auto& open : opens) {
        Seen seen;
        int markerX = 0, zeroX = 0;
        const bool shown = test::WhileModal<TVictoryForm>(open, [&](TVictoryForm& form) {
            seen = Look(form);
            // XOf gives the scale's x position for a VP value. A negative balance must lie left of
            // zero.
            markerX = form.Scale()->XOf(-12);
            zeroX = form.Scale()->XOf(0);
            form.ContinueBtn()->click();
        });
        ASSERT_TRUE(shown);
        EXPECT_EQ(seen.title, "Victory Report");
        EXPECT_EQ(seen.ends, "Scenario ends May 10, 1809");
        EXPECT_EQ(seen.vp, "Current VP -12");
        EXPECT_EQ(seen.status, "The campaign continues");
        EXPECT_EQ(seen.frenchLosses, "340");
        EXPECT_EQ(seen.coalitionConfidence, "2");
        EXPECT_LT(markerX, zeroX) << "the Coalition's end is on the left";
    }
    EXPECT_TRUE(Visible("End orders"));
}

TEST_F(VictoryFormTest, TheLastDayEndsInTheVerdictAndTheGameStaysOnScreen) {
    GameState& gs = window->game().state;
    // With the end date set to the next day, one replay ends the game.
    gs.Header().EndDate = MakeDate(1809, 4, 10);  // the day after the first
    window->PlaybackTicker().setInterval(1);
    window->RunSettings().playbackSpeed = 50;
    // Notices of the day are answered as they come.
    QTimer answer;
    answer.setInterval(2);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<TMsgDialog*>(QApplication::activeModalWidget()))
            box->OkButton()->click();
    });
    answer.start();

    window->SideButton("End orders")->click();
    Seen seen;
    const bool shown = test::WhileModal<TVictoryForm>(
        [&] {
            // Starts the replay, then pumps events until GameOver is set or 60 s have passed. The
            // victory form appears modal during this loop and is read by the second callable.
            window->SideButton("Playback")->click();
            QElapsedTimer clock;
            clock.start();
            while (!gs.Header().GameOver && clock.elapsed() < 60000)
                QTest::qWait(2);
        },
        [&](TVictoryForm& form) {
            seen = Look(form);
            form.ContinueBtn()->click();
        });
    ASSERT_TRUE(shown);
    // The verdict comes as two lines joined by a newline.
    EXPECT_EQ(seen.status, "The scenario has ended\nThe campaign is inconclusive");
    EXPECT_EQ(gs.Header().GameOver, 1);
    // Once the game is over, End orders is hidden while the report and Save game stay on offer.
    EXPECT_FALSE(Visible("End orders"));
    EXPECT_TRUE(Visible("Victory report"));
    EXPECT_TRUE(Visible("Save game"));
}

}  // namespace
}  // namespace corvel
