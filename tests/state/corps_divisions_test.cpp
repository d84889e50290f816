// The divisions of every corps gathered in one pass, against the plain scan corps by corps, and
// the corps' spread worked out over them, on real positions.
#include "engine/state/corps_divisions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/movement/corps_command.h"
#include "support/scenario_days.h"

namespace corvel {
namespace {

// The spread as the plain scan of every division works it out.
int ReferenceSpread(const GameState& gs, int corps) {
    const Corps& c = gs.Corps(corps);
    // The spread is the mean distance of the corps' in-play divisions from the corps hex, each
    // distance capped at 10 and the mean rounded up.
    int sum = 0;
    int count = 0;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!d.DivisionInUse || d.DivisionCorps != corps) continue;
        sum +=
            std::min(10, HexDistance(d.DivisionColumn, d.DivisionRow, c.CorpsColumn, c.CorpsRow));
        ++count;
    }
    // A corps with no division in play has a spread of 1, not a division by zero.
    if (count == 0) return 1;
    // The mean is rounded up. For example, distances 0, 3 and 12 count as 0 + 3 + 10 = 13, and 13
    // / 3 is 4 remainder 1, so the spread is 5.
    return sum / count + (sum % count != 0 ? 1 : 0);
}

// On each scenario day, one gathering pass must match DivisionsOfCorps for every corps.
// CorpsSpread must agree with the plain scan both when it searches for itself and when handed the
// gathered list.
TEST(CorpsDivisions, GivesEachCorpsItsDivisionsInIndexOrderOnTheDaysOfSeveralScenarios) {
    int spreadOut = 0;
    test::ForEachScenarioDay(3, [&](Game& game, int scenario, int day) {
        const GameState& gs = game.state;
        const CorpsDivisions gathered(gs);
        for (int corps = 1; corps <= kCorpsCount; ++corps) {
            const std::vector<int> expected = DivisionsOfCorps(gs, corps);
            const std::span<const int> of = gathered.Of(corps);
            EXPECT_EQ(std::vector<int>(of.begin(), of.end()), expected)
                << "scenario " << scenario << ", day " << day << ", corps " << corps;
            const int spread = ReferenceSpread(gs, corps);
            EXPECT_EQ(CorpsSpread(gs, corps), spread) << "corps " << corps;
            EXPECT_EQ(CorpsSpread(gs, corps, of), spread) << "corps " << corps;
            // Counting corps whose spread is above 1 makes sure the positions tested are not all
            // trivial ones.
            spreadOut += spread > 1;
        }
    });
    EXPECT_GT(spreadOut, 0) << "some corps spread their divisions over several hexes";
}

TEST(CorpsDivisions, LeavesOutDivisionsOutOfPlayOrOfNoCorpsAndAnswersNothingOutOfRange) {
    Game game;
    ASSERT_TRUE(BuildScenario(game, 1));
    GameState& gs = game.state;
    const std::vector<int> before = DivisionsOfCorps(gs, 1);
    ASSERT_GE(before.size(), 2U);
    // The first division leaves play and the second leaves the corps. Only the rest, still in
    // index order, may remain.
    gs.Division(before[0]).DivisionInUse = 0;
    gs.Division(before[1]).DivisionCorps = 0;
    const CorpsDivisions gathered(gs);
    const std::span<const int> of = gathered.Of(1);
    EXPECT_EQ(std::vector<int>(of.begin(), of.end()),
              std::vector<int>(before.begin() + 2, before.end()));
    // Corps 0, corps past kCorpsCount and negative corps all give an empty span rather than
    // failing.
    EXPECT_TRUE(gathered.Of(0).empty());
    EXPECT_TRUE(gathered.Of(kCorpsCount + 1).empty());
    EXPECT_TRUE(gathered.Of(-3).empty());
}

}  // namespace
}  // namespace corvel
