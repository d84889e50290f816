// The find dialog's lists: the viewing side's formations in index order, cities sorted, and the
// hex each line leads to.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>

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

// Each test starts from a freshly built scenario 5 with the default fog and game type, so state
// edits made by one test never reach the next.
class FindFormationTest : public testing::Test {
  protected:
    void SetUp() override { test::BuildGame(game, 5); }
    Game game;
};

// The lines of scenario 5 (1809E) for France.
TEST_F(FindFormationTest, ListsHoldTheViewingSidesFormationsInIndexOrder) {
    // The second argument is the viewing side, and the dialog lists only that side's formations;
    // side 1 gives the French names expected below.
    TFindFormation dialog(game.state, 1);
    // The kind is chosen by a click here rather than through FillList, so the kind button's wiring
    // is exercised too.
    QTest::mouseClick(dialog.KindButton(kFindCorps), Qt::LeftButton);
    EXPECT_EQ(Lines(dialog.List()),
              (QStringList{"Davout(III)", "Oudinot(II)", "Massena(IV)", "Lefebvre(VII)",
                           "Vandamme(VIII)", "Bessieres(Cav)"}));

    QTest::mouseClick(dialog.KindButton(kFindDivision), Qt::LeftButton);
    const QStringList divisions = Lines(dialog.List());
    // Fixing the count at 26 first means the two slices below are the first five rows (0–4) and
    // the last five (21–25).
    ASSERT_EQ(divisions.size(), 26);
    EXPECT_EQ(divisions.mid(0, 5),
              (QStringList{"Morand under Davout", "Friant under Davout", "Gudin under Davout",
                           "St.Hilaire under Davout", "Montbrun under Davout"}));
    EXPECT_EQ(divisions.mid(21),
              (QStringList{"Lasalle under Bessieres", "Artillery Park under Napoleon",
                           "Genie under Napoleon", "Pontonniers under Napoleon",
                           "Coutard under Napoleon"}));
    // With no current row, OK stays disabled; making row 5 current both enables OK and gives
    // Chosen something to report.
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    dialog.List()->setCurrentRow(5);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    // Chosen's result tests false when there is nothing to report, so it is checked before its
    // fields are read.
    const auto found = dialog.Chosen();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->kind, kFindDivision);
    EXPECT_EQ(found->index, 6);  // Tharreau of Oudinot's corps
    // The column is that of the hex the chosen line leads to, not a list position.
    EXPECT_EQ(found->column, 13);
}

TEST_F(FindFormationTest, AnUnnamedArmyTakesItsCommandersName) {
    GameState& gs = game.state;
    // With the army's name cleared, the dialog falls back to the commander's name and writes it
    // back into the state, as the next checks show.
    gs.Army(1).ArmyName.Clear();
    TFindFormation dialog(gs, 1);
    dialog.FillList(kFindArmy);
    EXPECT_EQ(Lines(dialog.List()), QStringList{"Napoleon under Napoleon"});
    EXPECT_EQ(gs.Army(1).ArmyName.Str(), "Napoleon");
    dialog.List()->setCurrentRow(0);
    // Chosen is dereferenced unchecked here, relying on row 0 existing after the fill above.
    EXPECT_EQ(dialog.Chosen()->column, 11);
}

TEST_F(FindFormationTest, CitiesAreSortedAndLeadToTheirHex) {
    TFindFormation dialog(game.state, 2);
    dialog.FillList(kFindCity);
    const QStringList lines = Lines(dialog.List());
    // The checks pin both ends of the alphabetical order and one middle slice; with '.' sorting
    // below 'r', St.Polten comes before Straubing.
    ASSERT_EQ(lines.size(), 52);
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"Amberg", "Augsburg", "Braunau", "Brunn"}));
    EXPECT_EQ(lines.mid(42, 3), (QStringList{"St.Polten", "Straubing", "Tabor"}));
    EXPECT_EQ(lines.back(), "Zwettel");
    // indexOf gives -1 for a missing name, hence the check before using it as a row.
    const int vienna = static_cast<int>(lines.indexOf("Vienna"));
    ASSERT_GE(vienna, 0);
    dialog.List()->setCurrentRow(vienna);
    const auto found = dialog.Chosen();
    ASSERT_TRUE(found);
    // The index is the city's own number, independent of its row in the sorted list.
    EXPECT_EQ(found->index, 47);
    EXPECT_EQ(found->column, 65);
}

TEST_F(FindFormationTest, AnEmptyListLeavesOkDisabled) {
    TFindFormation dialog(game.state, 0);  // no viewing side: no formations of its own
    dialog.FillList(kFindCorps);
    // An empty list leaves nothing to select, so OK cannot be enabled.
    EXPECT_EQ(dialog.List()->count(), 0);
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
}

// The form edits the Settings it is given: the speed slider writes through at once, but the check
// boxes only reach settings when the dialog closes.
TEST(SettingsForm, TrackBarStoresTheRoundedSpeedAndTheSwitchesAreWrittenOnClosing) {
    Settings settings;
    settings.playbackSpeed = 20;
    settings.music = true;
    TSettingsForm dialog(settings);
    EXPECT_EQ(dialog.SpeedText()->text(), "20.00");
    // The slider works in hundredths: 3351 reads "33.51", and the stored speed is rounded, so
    // 33.51 becomes 34.
    dialog.SpeedTrackBar()->setValue(3351);
    EXPECT_EQ(settings.playbackSpeed, 34);
    EXPECT_EQ(dialog.SpeedText()->text(), "33.51");
    dialog.SoundEffectsBox()->setChecked(true);
    dialog.MusicBox()->setChecked(false);
    // Still false although the box was just checked, because the switches are written only on
    // closing.
    EXPECT_FALSE(settings.soundEffects);
    // ShowSettings blocks in its own event loop; the zero-delay timer clicks Continue once that
    // loop runs, which closes the dialog and lets ShowSettings return.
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
    // The strength figures are all set by hand, so the caption's Need of -200 comes from known
    // values rather than the scenario's.
    d.FullStrength = 5000;
    d.Strength = 4800;
    d.Wounded = 300;
    d.Stragglers = 100;
    d.UnitType = kInfantry;
    EXPECT_EQ(ViewCaptionLine(gs, divisions[0]),
              d.DivisionName.Str() + " Infantry  Strength 4800   Need: -200");
    test::TempFolder folder;
    // The form gets an asset store on a fresh temporary folder, so it is built without graphics
    // files present.
    AssetStore assets(folder.path());
    TViewCorpsForm view(gs, 1, assets);
    EXPECT_EQ(view.List()->count(), static_cast<int>(divisions.size()));
    // Corps 0 yields an empty list rather than an error.
    TViewCorpsForm empty(gs, 0, assets);
    EXPECT_EQ(empty.List()->count(), 0);
    // Some nation and type pairs have no counter file and give an empty string; others give a
    // backslash-separated path under Graphics\Counters.
    EXPECT_EQ(ViewCounterFile(kRussia, kEngineers), "");
    EXPECT_EQ(ViewCounterFile(kAustria, kEngineers), "Graphics\\Counters\\AusEng.bmp");
    EXPECT_EQ(ViewCounterFile(kFrenchAllies, kInfantry), "");
}

}  // namespace
}  // namespace corvel
