// Reinforcements of every scenario arrive on the day their schedule gives, with their
// divisions, and the Archduke's corps waits while the French hold Munich.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/admin/calendar.h"
#include "engine/admin/reinforcements.h"
#include "engine/admin/reports.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/scenario_data.h"
#include "engine/state/forces.h"

namespace corvel {
namespace {

// The movement phases of a game, each with its arrivals and the date advance; returns the day
// (1 = the first movement phase) on which each corps came into use, 0 for none.
std::vector<int> ArrivalDays(Game& game, int days) {
    std::vector<int> arrived(kCorpsCount + 1, 0);
    for (int day = 1; day <= days; ++day) {
        ArriveReinforcements(game);
        for (int c = 1; c <= kCorpsCount; ++c)
            if (arrived[static_cast<std::size_t>(c)] == 0 && game.state.Corps(c).CorpsInUse)
                arrived[static_cast<std::size_t>(c)] = day;
        AdvanceDate(game);
    }
    return arrived;
}

class EveryScenarioSchedule : public ::testing::TestWithParam<int> {};

TEST_P(EveryScenarioSchedule, EachCorpsArrivesOnItsDayWithItsDivisions) {
    Game game;
    ASSERT_TRUE(BuildScenario(game, GetParam()));
    const ScenarioData& data = ScenarioByNumber(GetParam());
    const std::vector<int> arrived = ArrivalDays(game, 60);
    for (std::size_t k = 0; k < data.corps.size(); ++k) {
        const CorpsData& corps = data.corps[k];
        const int c = static_cast<int>(k) + 1;
        SCOPED_TRACE(std::string(corps.name));
        // A corps on the map from the start is in use on the first day; one waiting on Munich
        // counts from 201 like one from 1 while no French corps holds the city.
        const int expected = corps.arrivalDay >= kFirstConditionalDelay
                                 ? corps.arrivalDay - kFirstConditionalDelay + 1
                                 : std::max(corps.arrivalDay, 1);
        EXPECT_EQ(arrived[static_cast<std::size_t>(c)], expected);
        if (corps.arrivalDay == 0) continue;
        const Corps& record = game.state.Corps(c);
        for (const int i : DivisionsOfCorps(game.state, c)) {
            const Division& d = game.state.Division(i);
            EXPECT_EQ(d.ReinforcementDay, 0);
            EXPECT_EQ(d.DivisionColumn, record.CorpsColumn);
            EXPECT_EQ(d.DivisionRow, record.CorpsRow);
        }
        EXPECT_FALSE(DivisionsOfCorps(game.state, c).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, EveryScenarioSchedule, ::testing::Range(1, 8));

int CorpsNamed(const GameState& gs, std::string_view name) {
    for (int c = 1; c <= kCorpsCount; ++c)
        if (gs.Corps(c).CorpsName.View() == name) return c;
    return 0;
}

TEST(Reinforcements, AnArrivalIsAnnouncedToItsSide) {
    Game game;
    ASSERT_TRUE(BuildScenario(game, 1));
    game.hour = 0;
    const int bux = CorpsNamed(game.state, "Bux");
    ASSERT_NE(bux, 0);
    ASSERT_EQ(game.state.Corps(bux).ArrivalDay, 3);
    for (int day = 1; day <= 3; ++day)
        ArriveReinforcements(game);
    const int notice = FindReport(game.state, kSideCoalition, 0);
    ASSERT_NE(notice, 0);
    EXPECT_EQ(game.state.Report(notice).ReportText.Str(), "Buxhowden(Bux) has arrived!");
    const Corps& corps = game.state.Corps(bux);
    EXPECT_EQ(corps.CorpsShownColumn, corps.CorpsColumn);
    EXPECT_EQ(corps.CorpsReportedRow, corps.CorpsRow);
}

TEST(Reinforcements, TheArchdukeWaitsWhileAFrenchCorpsHoldsMunich) {
    Game game;
    ASSERT_TRUE(BuildScenario(game, 3));
    GameState& gs = game.state;
    const int john = CorpsNamed(gs, "John");
    ASSERT_EQ(gs.Corps(john).ArrivalDay, 205);
    // A French corps standing in Munich (stance Defend) stops the count.
    Corps& french = gs.Corps(1);
    ASSERT_EQ(french.CorpsSide, kSideFrance);
    ASSERT_EQ(french.CorpsInUse, 1);
    const int column = french.CorpsColumn;
    const int row = french.CorpsRow;
    french.CorpsColumn = gs.City(27).Column;
    french.CorpsRow = gs.City(27).Row;
    for (int day = 1; day <= 8; ++day)
        ArriveReinforcements(game);
    EXPECT_EQ(gs.Corps(john).ArrivalDay, 205);
    EXPECT_EQ(gs.Corps(john).CorpsInUse, 0);
    // Shattered (stance 0) it holds nothing; gone, the count runs on and ends at 0, not 200.
    french.CorpsStance = 0;
    ArriveReinforcements(game);
    EXPECT_EQ(gs.Corps(john).ArrivalDay, 204);
    french.CorpsStance = 2;
    french.CorpsColumn = static_cast<std::uint8_t>(column);
    french.CorpsRow = static_cast<std::uint8_t>(row);
    for (int day = 1; day <= 4; ++day)
        ArriveReinforcements(game);
    EXPECT_EQ(gs.Corps(john).ArrivalDay, 0);
    EXPECT_EQ(gs.Corps(john).CorpsInUse, 1);
}

TEST(Reinforcements, IndependentDivisionsEnterWhereTheyStandAtTheBaseOrLeave) {
    Game game;
    ASSERT_TRUE(BuildScenario(game, 7));
    GameState& gs = game.state;
    int landwehr = 0;
    for (int i = 1; i <= kDivisionCount; ++i)
        if (gs.Division(i).DivisionName.View() == "Moravian Landwehr") landwehr = i;
    ASSERT_NE(landwehr, 0);
    const Division& moravian = gs.Division(landwehr);
    ASSERT_EQ(moravian.ReinforcementDay, 10);
    ASSERT_EQ(moravian.DivisionInUse, 0);

    // Two more without a place: one with an army in use, one without an army.
    const auto staged = [&](int i, int army) {
        Division& d = gs.Division(i);
        d = moravian;
        d.DivisionColumn = 0;
        d.DivisionRow = 0;
        d.DivisionArmy = static_cast<std::uint8_t>(army);
        d.ReinforcementDay = 2;
    };
    staged(104, kSideCoalition);
    staged(105, 0);
    for (int day = 1; day <= 9; ++day)
        ArriveReinforcements(game);
    EXPECT_EQ(moravian.DivisionInUse, 0);
    ArriveReinforcements(game);
    EXPECT_EQ(moravian.DivisionInUse, 1);
    EXPECT_EQ(moravian.DivisionColumn, gs.City(4).Column) << "at Brunn, where it was raised";

    const Army& austria = gs.Army(kSideCoalition);
    EXPECT_EQ(gs.Division(104).DivisionInUse, 1);
    EXPECT_EQ(gs.Division(104).DivisionColumn, austria.BaseColumn);
    EXPECT_EQ(gs.Division(104).DivisionRow, austria.BaseRow);
    EXPECT_EQ(gs.Division(105).DivisionInUse, 0);
    EXPECT_EQ(gs.Division(105).ReinforcementDay, kLeftTheGame);
}

}  // namespace
}  // namespace corvel
