// A loaded game's messengers and reports must name real recipients and carry sound values.
#include "engine/state/messenger_checks.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/state/record_validator.h"
#include "support/record_fixtures.h"

namespace corvel {
namespace {

TEST(MessengerChecks, EachDamageIsNamed) {
    // Builds messenger 7 as an in-use side-1 messenger riding to corps 1, so each case breaks just
    // one thing on an otherwise sound messenger.
    const auto corpsMessenger = [](GameState& g) -> Messenger& {
        Messenger& m = g.Messenger(7);
        m.MsgInUse = 1;
        m.MsgSide = 1;
        m.MsgToCorps = 1;
        return m;
    };
    const struct {
        std::function<void(GameState&)> damage;
        const char* problem;
    } cases[] = {
        {[&](GameState& g) { corpsMessenger(g).MsgToCity = 3; },
         "messenger 7: rides to more than one recipient"},
        {[&](GameState& g) { corpsMessenger(g).MsgToCorps = 0; }, "messenger 7: rides to no one"},
        {[&](GameState& g) { corpsMessenger(g).MsgCityOrder = 2; },
         "messenger 7: MsgCityOrder 2 is not 0, 1 or 4"},
        {[&](GameState& g) { corpsMessenger(g).MsgStance = 9; },
         "messenger 7: MsgStance 9 is outside 0..6"},
        {[&](GameState& g) { corpsMessenger(g).MsgAge = -4; },
         "messenger 7: MsgAge -4 is outside 0..32767"},
        {[](GameState& g) {
             g.CorpsReport(600).InUse = 1;
             // The report is dated and in use, so its fields are checked. Division 106 is one past
             // the last valid division.
             g.CorpsReport(600).ReportDate = MakeDate(1805, 10, 4);
             g.CorpsReport(600).Division[12] = 106;
         },
         "corps report 600: division 106 does not exist"},
        {[](GameState& g) {
             g.UnitReport(3).InUse = 1;
             g.UnitReport(3).ReportDate = MakeDate(1805, 10, 4);
             g.UnitReport(3).DestinationArmy = 3;
         },
         "unit report 3: army 3 does not exist"},
        {[](GameState& g) {
             g.CombatReport(2).InUse = 1;
             // Path entries must be directions, and 8 is refused.
             g.CombatReport(2).Path[5] = 8;
         },
         "combat report 2: Path holds direction 8"},
        {[](GameState& g) {
             g.EventReport(40).InUse = 1;
             g.EventReport(40).City = 53;
         },
         "event report 40: city 53 does not exist"},
    };
    for (const auto& c : cases) {
        // A fresh crafted record each time, so only this case's damage is present.
        GameState gs = test::CraftedRecord();
        c.damage(gs);
        const std::vector<std::string> problems = ValidateRecord(gs);
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << "expected: " << c.problem
            << "\nfirst found: " << (problems.empty() ? "none" : problems.front());
    }
    // Records not in use are never read, whatever they hold.
    GameState gs = test::CraftedRecord();
    // Corps report 5 and messenger 9 are not in use, so their bad values of 300 and 7 raise
    // nothing. The crafted record itself must also validate with no problems.
    gs.CorpsReport(5).Division[1] = 300;
    gs.Messenger(9).MsgCityOrder = 7;
    EXPECT_TRUE(ValidateRecord(gs).empty());
}

}  // namespace
}  // namespace corvel
