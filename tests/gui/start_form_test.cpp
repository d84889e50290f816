// The set-up dialog: its groups and values, the swapped 1809 buttons, the resolutions a screen
// allows, the exchange-name box, and when "Start" can be pressed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <map>

#include "gui/start_form.h"

namespace corvel {
namespace {

// Keying by caption makes the comparison ignore button order. A caption used twice would keep only
// the last tag, and a button with no "tag" property reads as 0.
std::map<QString, int> CaptionsAndTags(QButtonGroup* group) {
    std::map<QString, int> result;
    for (QAbstractButton* button : group->buttons())
        result[button->text()] = button->property("tag").toInt();
    return result;
}

// Tags need not follow caption order: Neutral carries 3 and Favour Coalition carries 1, and
// 1366x768 is tag 9 among the twelve resolutions.
TEST(StartForm, GroupsCarryTheirValuesAsTags) {
    Settings settings;
    TStartForm dialog(settings, {1920, 1200});
    const std::map<QString, int> gameTypes{
        {"France solitaire", 1}, {"Coalition solitaire", 2}, {"Hotseat", 3}, {"PBEM", 4}};
    EXPECT_EQ(CaptionsAndTags(dialog.GameTypeGroup()), gameTypes);
    const std::map<QString, int> handicaps{
        {"Neutral", 3}, {"Favour France", 2}, {"Favour Coalition", 1}};
    EXPECT_EQ(CaptionsAndTags(dialog.HandicapGroup()), handicaps);
    const std::map<QString, int> fog{{"None", 1}, {"Hidden enemy", 2}, {"Reports only", 3}};
    EXPECT_EQ(CaptionsAndTags(dialog.FogGroup()), fog);
    const auto resolutions = CaptionsAndTags(dialog.ResolutionGroup());
    ASSERT_EQ(resolutions.size(), 12u);
    EXPECT_EQ(resolutions.at("1366x768"), 9);
    EXPECT_EQ(resolutions.at("2560x1440"), 12);
    const auto scenarios = CaptionsAndTags(dialog.ScenarioGroup());
    // Each caption names the days its scenario really runs (the sixth button starts scenario 7).
    const std::map<QString, int> expected{
        {"1805 : Ulm and the Corvel Campaign October 2-24", 1},
        {"1805 Variant : Early Russian Arrival October 9-24", 2},
        {"1805 Variant : The Austrian Offensive on the Corvel October 2 - November 1", 3},
        {"1809 : The Eve of War April 1 - May 10", 4},
        {"1809 : The invasion of Bavaria April 9 - May 10", 5},
        {"1809 : Crisis on the Corvel May 17 - July 7", 6},
        {"1809 Variant : The Bohemian Offensive April 1 - May 10", 7},
        {"Saved game", 8}};
    EXPECT_EQ(scenarios, expected);
    // QButtonGroup::button looks a button up by its id. The id 6 button's tooltip names scenario
    // 7, not 6.
    EXPECT_TRUE(dialog.ScenarioGroup()->button(6)->toolTip().startsWith("Scenario 7 "));
    // Default settings pick no PBEM game, so the exchange-name box starts hidden.
    EXPECT_FALSE(dialog.ExchangeNameBox()->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.CampaignBox()->text(), "Campaign");
}

// Clicking a button writes settings.scenario at once. Tags 5 and 8 record themselves, while 6
// records 7 and 7 records 6.
TEST(StartForm, ScenarioButtonsSixAndSevenRecordEachOthersSelection) {
    Settings settings;
    TStartForm dialog(settings, {1920, 1200});
    struct Case {
        int tag;
        int selection;
    };
    for (const Case c : {Case{5, 5}, Case{6, 7}, Case{7, 6}, Case{8, 8}}) {
        SCOPED_TRACE(c.tag);
        QTest::mouseClick(dialog.ScenarioGroup()->button(c.tag), Qt::LeftButton);
        EXPECT_EQ(settings.scenario, c.selection);
    }
    QTest::mouseClick(dialog.ScenarioGroup()->button(6), Qt::LeftButton);
    // After button 6 is clicked, the description is scenario 7's text, which follows the recorded
    // selection rather than the button id.
    EXPECT_TRUE(dialog.Description1Txt()->text().contains("capture of Vienna"));
    QTest::mouseClick(dialog.ScenarioGroup()->button(8), Qt::LeftButton);
    EXPECT_EQ(dialog.Description1Txt()->text(), "Continue a previous game.");
}

// The same dialog is clicked through scenarios 5, 7 (button 6) and the saved game, so each step
// must replace what the last one showed.
TEST(StartForm, TheDescriptionIsOneParagraphOfTheScenarioChosenNow) {
    Settings settings;
    TStartForm dialog(settings, {1920, 1200});
    // Scenario 5's text runs on from one half into the other in mid-sentence.
    QTest::mouseClick(dialog.ScenarioGroup()->button(5), Qt::LeftButton);
    EXPECT_TRUE(dialog.Description1Txt()->text().contains("deployed mainly along the Inn"));
    // The heading joins the scenario number and its caption with an em dash, and puts a comma
    // before the dates.
    EXPECT_EQ(dialog.ScenarioHeading()->text(),
              "Scenario 5 \u2014 1809 : The invasion of Bavaria, April 9 - May 10");
    QTest::mouseClick(dialog.ScenarioGroup()->button(6), Qt::LeftButton);
    EXPECT_TRUE(dialog.ScenarioHeading()->text().startsWith("Scenario 7 "));
    QTest::mouseClick(dialog.ScenarioGroup()->button(8), Qt::LeftButton);
    EXPECT_EQ(dialog.Description1Txt()->text(), "Continue a previous game.");
    EXPECT_EQ(dialog.ScenarioHeading()->text(), "Saved game");
    // Every QLabel is searched, not only Description1Txt, so no label may keep scenario 7's text
    // once the saved game is chosen.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        EXPECT_FALSE(label->isVisibleTo(&dialog) && label->text().contains("Aspern"))
            << "scenario 7's text stayed: " << label->text().toStdString();
}

// The dialog fits every screen the program accepts: where the screen is too low for all of it,
// the choices scroll and Start and Cancel stay in view.
TEST(StartForm, FitsTheScreenWithStartAndCancelInView) {
    // 1024x480 is lower than the dialog's full content, while 1920x1200 leaves room to spare.
    for (const QSize screen : {QSize(1024, 768), QSize(1024, 480), QSize(1920, 1200)}) {
        SCOPED_TRACE(screen.height());
        Settings settings;
        TStartForm dialog(settings, screen);
        dialog.show();
        // Processing events lets the layout settle after show before any size or position is
        // measured.
        QApplication::processEvents();
        EXPECT_LE(dialog.width(), screen.width());
        EXPECT_LE(dialog.height(), screen.height());
        for (QPushButton* button : {dialog.StartButton(), dialog.CancelButton()}) {
            // The buttons sit inside nested layouts, so their origin is mapped into dialog
            // coordinates before the containment check.
            const QRect at(button->mapTo(&dialog, QPoint(0, 0)), button->size());
            EXPECT_TRUE(dialog.rect().contains(at)) << button->text().toStdString();
        }
    }
    Settings settings;
    TStartForm low(settings, {1024, 480});
    low.show();
    QApplication::processEvents();
    // A scroll maximum above zero shows the choices area holds more than its viewport, which is
    // how the low screen fits.
    EXPECT_GT(low.ChoicesArea()->verticalScrollBar()->maximum(), 0);
}

TEST(StartForm, EnterStartsOnlyOnceStartIsEnabledAndTheRowKeepsItsPlace) {
    Settings settings;
    TStartForm dialog(settings, {1920, 1200});
    dialog.show();
    // The position is taken while Start is still disabled and the hint is showing, to compare
    // after both change.
    const QRect startAt = dialog.StartButton()->geometry();
    QTest::mouseClick(dialog.ScenarioGroup()->button(5), Qt::LeftButton);
    // Return is pressed while only a scenario is chosen.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "Start is not enabled yet";
    QTest::mouseClick(dialog.GameTypeGroup()->button(1), Qt::LeftButton);
    QTest::mouseClick(dialog.FogGroup()->button(2), Qt::LeftButton);
    ASSERT_TRUE(dialog.StartButton()->isEnabled());
    EXPECT_FALSE(dialog.HintTxt()->isVisible());
    // Enabling Start and hiding the hint must not move the button row.
    EXPECT_EQ(dialog.StartButton()->geometry(), startAt);
    dialog.FogGroup()->button(2)->setFocus();  // Enter is not a click on the focused choice
    QTest::keyClick(&dialog, Qt::Key_Return);
    // show() is used instead of exec(), so accepting only hides the dialog and result() reports
    // how it closed.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(StartForm, ResolutionButtonsNeedAScreenLargerThanTheResolution) {
    struct Case {
        QSize screen;
        std::vector<int> enabled;
    };
    // A screen of exactly 1366x768 still enables 9, but one pixel less width disables it, so equal
    // sizes are allowed. A 1920x1080 screen leaves 5 and 6 off while enabling 7 to 9, so button
    // numbers do not grow with size.
    const Case cases[] = {
        {{1366, 768}, {1, 9}},
        {{1365, 768}, {1}},
        {{1024, 768}, {1}},
        {{1022, 768}, {}},
        {{1920, 1080}, {1, 2, 3, 4, 7, 8, 9}},
        {{2560, 1600}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1x%2").arg(c.screen.width()).arg(c.screen.height()).toStdString());
        Settings settings;
        TStartForm dialog(settings, c.screen);
        std::vector<int> enabled;
        // Buttons are fetched by id from 1 to 12, matching the twelve resolution tags.
        for (int number = 1; number <= 12; ++number)
            if (dialog.ResolutionGroup()->button(number)->isEnabled()) enabled.push_back(number);
        EXPECT_EQ(enabled, c.enabled);
    }
}

TEST(StartForm, PbemShowsTheExchangeNameAndOtherTypesHideIt) {
    Settings settings;
    TStartForm dialog(settings, {1920, 1200});
    dialog.show();
    // The dialog is shown so that isVisible reflects the real state rather than only the widget's
    // own flag.
    QTest::mouseClick(dialog.GameTypeGroup()->button(4), Qt::LeftButton);
    EXPECT_TRUE(dialog.ExchangeNameBox()->isVisible());
    EXPECT_TRUE(dialog.ExchangeNameLabel()->isVisible());
    // With no stored exchange name, the box is filled with "PBEMGame".
    EXPECT_EQ(dialog.ExchangeNameBox()->text(), "PBEMGame");
    QTest::mouseClick(dialog.GameTypeGroup()->button(3), Qt::LeftButton);
    EXPECT_FALSE(dialog.ExchangeNameBox()->isVisible());
    // Choosing another type writes settings.gameType right away, before Start is pressed.
    EXPECT_EQ(settings.gameType, 3);
}

TEST(StartForm, ClickingTheChosenHandicapKeepsIt) {
    Settings settings;
    settings.handicap = 2;
    TStartForm dialog(settings, {1920, 1200});
    QAbstractButton* favourFrance = dialog.HandicapGroup()->button(2);
    ASSERT_TRUE(favourFrance->isChecked());
    // In the exclusive group, clicking the checked button keeps it checked and leaves the stored
    // value alone.
    QTest::mouseClick(favourFrance, Qt::LeftButton);
    EXPECT_TRUE(favourFrance->isChecked());
    EXPECT_EQ(settings.handicap, 2);
}

TEST(StartForm, RemembersChoicesButNotAResolutionTheScreenCannotShow) {
    Settings settings;
    settings.scenario = 7;
    settings.gameType = 4;
    settings.fogLevel = 3;
    // 2560x1440 (tag 12) needs more than 1920x1200, and tag 11 is rejected here too.
    settings.resolution = 11;
    TStartForm dialog(settings, {1920, 1200});
    // Selection 7 is restored onto the id 6 button, the reverse of the swap done on click.
    EXPECT_TRUE(dialog.ScenarioGroup()->button(6)->isChecked());  // the button of selection 7
    EXPECT_TRUE(dialog.GameTypeGroup()->button(4)->isChecked());
    EXPECT_TRUE(dialog.ExchangeNameBox()->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.FogGroup()->button(3)->isChecked());
    EXPECT_EQ(dialog.ResolutionGroup()->checkedButton(), nullptr);
    // The constructor writes back to settings, clearing a resolution the screen cannot show to 0.
    EXPECT_EQ(settings.resolution, 0);
}

// With nothing remembered nothing is chosen, so "Start" waits for a complete choice instead of
// starting a game on an empty record.
TEST(StartForm, StartWaitsForAScenarioWithTypeAndFogOrASavedGame) {
    Settings settings;
    TStartForm dialog(settings, {1920, 1200});
    EXPECT_TRUE(dialog.StartButton()->isVisibleTo(&dialog));
    // Start is visible but disabled, so the full layout is present from the start.
    EXPECT_FALSE(dialog.StartButton()->isEnabled());
    QTest::mouseClick(dialog.ScenarioGroup()->button(5), Qt::LeftButton);
    EXPECT_FALSE(dialog.StartButton()->isEnabled());
    QTest::mouseClick(dialog.GameTypeGroup()->button(1), Qt::LeftButton);
    EXPECT_FALSE(dialog.StartButton()->isEnabled());
    QTest::mouseClick(dialog.FogGroup()->button(2), Qt::LeftButton);
    EXPECT_TRUE(dialog.StartButton()->isEnabled());

    Settings fresh;
    TStartForm other(fresh, {1920, 1200});
    // A saved game alone enables Start; type and fog are not needed for it.
    QTest::mouseClick(other.ScenarioGroup()->button(8), Qt::LeftButton);
    EXPECT_TRUE(other.StartButton()->isEnabled());
}

TEST(StartForm, StartTakesTheExchangeNameAndCampaignButASavedGameKeepsNoName) {
    Settings settings;
    settings.scenario = 5;
    settings.gameType = 4;
    settings.fogLevel = 1;
    settings.exchangeName = "Old";
    TStartForm dialog(settings, {1920, 1200});
    dialog.ExchangeNameBox()->setText("Danube");
    dialog.CampaignBox()->setChecked(true);
    // RunSetupDialog blocks in its own event loop, so the click is queued to fire once that loop
    // runs.
    QTimer::singleShot(0, dialog.StartButton(), &QPushButton::click);
    bool campaign = false;
    // On Start, the box's text replaces the stored "Old" name, and the campaign tick is returned
    // through the reference.
    EXPECT_TRUE(dialog.RunSetupDialog(campaign));
    EXPECT_EQ(settings.exchangeName, "Danube");
    EXPECT_TRUE(campaign);

    settings.scenario = 8;
    settings.exchangeName = "Old";
    TStartForm again(settings, {1920, 1200});
    QTimer::singleShot(0, again.StartButton(), &QPushButton::click);
    EXPECT_TRUE(again.RunSetupDialog(campaign));
    // A saved game clears the stored exchange name even though the game type is still PBEM.
    EXPECT_EQ(settings.exchangeName, "");

    TStartForm cancelled(settings, {1920, 1200});
    QTimer::singleShot(0, cancelled.CancelButton(), &QPushButton::click);
    // Cancel makes RunSetupDialog return false.
    EXPECT_FALSE(cancelled.RunSetupDialog(campaign));
}

}  // namespace
}  // namespace corvel
