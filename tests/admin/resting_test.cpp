// Rest days: a rest ordered before the day begins lasts the whole day, one ordered during the
// morning begins at hour 8, and the next day's housekeeping ends both.
#include "engine/admin/resting.h"

#include <gtest/gtest.h>

#include "support/record_fixtures.h"

namespace corvel {
namespace {

TEST(RestCorps, ARestBegunWithTheDayIsNotCutShortAtHourEight) {
    struct Case {
        const char* what;
        int restingBefore;
        int ordered;
        RestConversion when;
        int resting;
    };
    const Case cases[] = {
        {"the day begins with a rest ordered", 0, 1, RestConversion::NewDay, 1},
        {"the day begins without one: yesterday's rest ends", 1, 0, RestConversion::NewDay, 0},
        {"hour 8, a rest begun with the day goes on", 1, 0, RestConversion::Hour8, 1},
        {"hour 8, a rest ordered this morning begins", 0, 1, RestConversion::Hour8, 1},
        {"hour 8, no rest", 0, 0, RestConversion::Hour8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game;
        game.state = test::CraftedRecord();
        Corps& corps = game.state.Corps(1);
        corps.RestingToday = static_cast<U8>(c.restingBefore);
        corps.RestOrdered = static_cast<U8>(c.ordered);
        RestCorps(game, ".", c.when);
        EXPECT_EQ(corps.RestingToday, c.resting);
        EXPECT_EQ(corps.RestOrdered, 0);
    }
}

}  // namespace
}  // namespace corvel
