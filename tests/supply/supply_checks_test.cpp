// A loaded record is refused when its wagons or depots would break the supply rules.
#include <gtest/gtest.h>

#include "engine/state/record_validator.h"
#include "support/record_fixtures.h"

namespace corvel {
namespace {

// A problem counts only when its text matches exactly, so any change to the validator's wording
// shows up here.
bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
    for (const std::string& p : problems)
        if (p == text) return true;
    return false;
}

// The crafted record must validate clean before it is edited, so each problem reported afterwards
// comes from the edits below.
TEST(SupplyChecks, WagonsAndDepotsTheRulesCannotUseAreNamed) {
    GameState gs = test::CraftedRecord();
    ASSERT_TRUE(ValidateRecord(gs).empty()) << ValidateRecord(gs).front();

    Wagon& w = gs.Wagon(3);
    w.InUse = 1;
    w.Army = 0;
    w.Nation = 2;
    w.Mode = 2;
    // 65535 is the largest value a 16-bit load can hold, above the 65000 cap that the validator
    // enforces.
    w.Load = 65535;
    gs.City(46).Stock = 65001;
    gs.Army(1).CommCentre = 30;  // a town not in use
    const std::vector<std::string> problems = ValidateRecord(gs);
    EXPECT_TRUE(Mentions(problems, "wagon 3: Army 0 is outside 1..2"));
    EXPECT_TRUE(Mentions(problems, "wagon 3: a wagon in use stands off the map"));
    EXPECT_TRUE(Mentions(problems, "wagon 3: Mode 2 is not 1 or 3"));
    EXPECT_TRUE(Mentions(problems, "wagon 3: Load 65535 is outside 0..65000"));
    EXPECT_TRUE(Mentions(problems, "city 46: Stock 65001 is outside 0..65000"));
    EXPECT_TRUE(Mentions(problems, "army 1: the operations centre is no town in use"));
}

}  // namespace
}  // namespace corvel
