// The find dialog's lists: the viewing side's formations in index order, cities sorted, and the
// hex each line leads to.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "engine/core/text_encoding.h"
#include "engine/state/forces.h"
#include "gui/asset_store.h"
#include "gui/find_formation.h"
#include "gui/settings_form.h"
#include "gui/view_corps_form.h"
#include "gui_fixtures.h"
#include "support/temp_folder.h"

namespace corvel {
namespace {

QStringList Lines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

QString Name(std::string_view text) {
    return QString::fromStdString(Cp1252ToUtf8(text));
}

class FindFormationTest : public testing::Test {
  protected:
    void SetUp() override { test::BuildGame(game, 5); }
    Game game;
};

TEST_F(FindFormationTest, ListsHoldTheViewingSidesFormationsInIndexOrder) {
    GameState& gs = game.state;
    TFindFormation dialog(gs, 1);
    QTest::mouseClick(dialog.KindButton(kFindCorps), Qt::LeftButton);
    QStringList corps;
    for (int i = 1; i <= kCorpsCount; ++i)
        if (gs.Corps(i).CorpsInUse && gs.Corps(i).CorpsSide == 1)
            corps << Name(gs.Leader(LeaderOfCorps(gs, i)).LeaderName.View()) + "(" +
                         Name(gs.Corps(i).CorpsName.View()) + ")";
    ASSERT_FALSE(corps.isEmpty());
    EXPECT_EQ(Lines(dialog.List()), corps);

    QTest::mouseClick(dialog.KindButton(kFindDivision), Qt::LeftButton);
    int first = 0, count = 0;
    for (int i = 1; i <= kDivisionCount; ++i)
        if (gs.Division(i).DivisionInUse && gs.Division(i).DivisionSide == 1) {
            if (!first) first = i;
            ++count;
        }
    ASSERT_EQ(dialog.List()->count(), count);
    EXPECT_EQ(dialog.List()->item(0)->text(),
              Name(gs.Division(first).DivisionName.View()) + " under " +
                  Name(gs.Leader(LeaderOfDivision(gs, first)).LeaderName.View()));
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    dialog.List()->setCurrentRow(0);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    const auto found = dialog.Chosen();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->kind, kFindDivision);
    EXPECT_EQ(found->index, first);
    EXPECT_EQ(found->column, gs.Division(first).OwnShownColumn);
}

TEST_F(FindFormationTest, AnUnnamedArmyTakesItsCommandersName) {
    GameState& gs = game.state;
    gs.Army(1).ArmyName.Clear();
    const std::string commander = gs.Leader(LeaderOfArmy(gs, 1)).LeaderName.Str();
    TFindFormation dialog(gs, 1);
    dialog.FillList(kFindArmy);
    ASSERT_EQ(dialog.List()->count(), 1);
    EXPECT_EQ(gs.Army(1).ArmyName.Str(), commander.substr(0, 17));
    EXPECT_EQ(dialog.List()->item(0)->text(),
              Name(gs.Army(1).ArmyName.View()) + " under " + Name(commander));
    dialog.List()->setCurrentRow(0);
    EXPECT_EQ(dialog.Chosen()->column, gs.Army(1).HqColumn);
}

TEST_F(FindFormationTest, CitiesAreSortedAndLeadToTheirHex) {
    GameState& gs = game.state;
    TFindFormation dialog(gs, 2);
    dialog.FillList(kFindCity);
    QStringList lines = Lines(dialog.List());
    QStringList sorted = lines;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(lines, sorted);
    const int vienna = static_cast<int>(lines.indexOf("Vienna"));
    ASSERT_GE(vienna, 0);
    dialog.List()->setCurrentRow(vienna);
    const auto found = dialog.Chosen();
    ASSERT_TRUE(found);
    EXPECT_EQ(Name(gs.City(found->index).Name.View()), "Vienna");
    EXPECT_EQ(found->column, gs.City(found->index).Column);
}

TEST_F(FindFormationTest, AnEmptyListLeavesOkDisabled) {
    TFindFormation dialog(game.state, 0);  // no viewing side: no formations of its own
    dialog.FillList(kFindCorps);
    EXPECT_EQ(dialog.List()->count(), 0);
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
}

TEST(SettingsForm, TrackBarStoresTheRoundedSpeedAndTheSwitchesAreWrittenOnClosing) {
    Settings settings;
    settings.playbackSpeed = 20;
    settings.music = true;
    TSettingsForm dialog(settings);
    EXPECT_EQ(dialog.SpeedText()->text(), "20.00");
    dialog.SpeedTrackBar()->setValue(3351);
    EXPECT_EQ(settings.playbackSpeed, 34);
    EXPECT_EQ(dialog.SpeedText()->text(), "33.51");
    dialog.SoundEffectsBox()->setChecked(true);
    dialog.MusicBox()->setChecked(false);
    EXPECT_FALSE(settings.soundEffects);
    QTimer::singleShot(0, dialog.ContinueButton(), &QPushButton::click);
    dialog.ShowSettings();
    EXPECT_TRUE(settings.soundEffects);
    EXPECT_FALSE(settings.music);
}

TEST(ViewCorpsForm, ListsTheCorpsDivisionsWithTheirNeed) {
    Game game;
    test::BuildGame(game, 5);
    GameState& gs = game.state;
    const std::vector<int> divisions = DivisionsOfCorps(gs, 1);
    ASSERT_FALSE(divisions.empty());
    Division& d = gs.Division(divisions[0]);
    d.FullStrength = 5000;
    d.Strength = 4800;
    d.Wounded = 300;
    d.Stragglers = 100;
    d.UnitType = kInfantry;
    EXPECT_EQ(ViewCaptionLine(gs, divisions[0]),
              d.DivisionName.Str() + " Infantry  Strength 4800   Need: -200");
    test::TempFolder folder;
    AssetStore assets(folder.path());
    TViewCorpsForm view(gs, 1, assets);
    EXPECT_EQ(view.List()->count(), static_cast<int>(divisions.size()));
    TViewCorpsForm empty(gs, 0, assets);
    EXPECT_EQ(empty.List()->count(), 0);
    EXPECT_EQ(ViewCounterFile(kRussia, kEngineers), "");
    EXPECT_EQ(ViewCounterFile(kAustria, kEngineers), "Graphics\\Counters\\AusEng.bmp");
    EXPECT_EQ(ViewCounterFile(kFrenchAllies, kInfantry), "");
}

}  // namespace
}  // namespace corvel
