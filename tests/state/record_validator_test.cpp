// A saved game may come from the other player: every reference and range the rules rely on is
// checked, and each problem is named in words a player can pass on.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/state/record_validator.h"
#include "support/record_fixtures.h"

namespace corvel {
namespace {

// A substring match, so a case may give only the start of a message, as "header: map window" or
// "ArrivalDay 211 is not" do.
bool Mentions(const std::vector<std::string>& problems, const std::string& words) {
    for (const std::string& problem : problems)
        if (problem.find(words) != std::string::npos) return true;
    return false;
}

TEST(RecordValidator, ACraftedSoundRecordHasNoProblems) {
    // The sound baseline every damage case below starts from; any problem here would show up in
    // all of them.
    const std::vector<std::string> problems = ValidateRecord(test::CraftedRecord());
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(RecordValidator, EachDamageIsNamed) {
    // Each entry breaks one thing in an otherwise sound record and names a phrase the validator's
    // list must contain. The ArrivalDay cases probe just past the accepted ranges 0..149, 201..210
    // and 254: 150, 211 and 255.
    const struct {
        std::function<void(GameState&)> damage;
        // City 12 fails in an event report although it is below 53, so that check asks more of a
        // city than being in range.
        const char* problem;
    } cases[] = {
        {[](GameState& g) { g.Division(17).DivisionCorps = 40; },
         "division 17: corps 40 does not exist"},
        {[](GameState& g) { g.Corps(1).CorpsLeader = 35; }, "corps 1: leader 35 does not exist"},
        {[](GameState& g) { test::PutU8(g, test::CityAt(5), 30); },
         "city 5: Name length 30 exceeds its capacity 17"},
        {[](GameState& g) { g.Army(1).HqColumn = 77; },
         "army 1: HqColumn/HqRow (77,3) lies outside the map"},
        {[](GameState& g) { g.Army(2).CommCentre = 53; }, "army 2: city 53 does not exist"},
        {[](GameState& g) {
             // DestKind 2 makes DestIndex name a corps, as the expected message shows; 23 is one
             // past corps 22, which the layout test addresses.
             g.Wagon(4).DestKind = 2;
             g.Wagon(4).DestIndex = 23;
         },
         "wagon 4: corps 23 does not exist"},
        {[](GameState& g) { g.Hex(10, 5).StackCount = 25; },
         "hex 10,5: StackCount 25 is outside 0..24"},
        {[](GameState& g) {
             // A count of 1 makes entry 1 live, and kind 3 makes its index name a division; 106 is
             // one past the last division.
             g.Hex(10, 5).StackCount = 1;
             g.Hex(10, 5).StackKind[1] = 3;
             g.Hex(10, 5).StackIndex[1] = 106;
         },
         "hex 10,5: division 106 does not exist"},
        {[](GameState& g) { g.Hex(3, 3).Road[2] = 2; }, "hex 3,3: Road 2 is not a road value"},
        {[](GameState& g) { g.Header().FogLevel = 4; }, "header: FogLevel 4 is outside 0..3"},
        {[](GameState& g) { g.Header().MapMaxColumn = 80; }, "header: map window"},
        {[](GameState& g) { g.Header().CurrentDate = MakeDate(1805, 13, 1); },
         "CurrentDate 1805-13-1 is not a date"},
        {[](GameState& g) { g.Division(2).DivRoute[3] = 7; },
         "division 2: DivRoute holds direction 7"},
        {[](GameState& g) { g.Division(1).Morale = 13; }, "division 1: Morale 13 is outside 0..12"},
        {[](GameState& g) { g.Report(9).ReportSide = 3; },
         "notice 9: ReportSide 3 is outside 0..2"},
        {[](GameState& g) { g.Bridge(94).Direction = 4; },
         "bridge 94: Direction 4 is outside 0..3"},
        {[](GameState& g) { g.MapSlot(1).SlotKind = 9; },
         "map slot 1: SlotKind 9 is not a kind of picture"},
        {[](GameState& g) { g.Side(2).PasswordChar(3) = '!'; },
         "side 2: PasswordChar[3] 33 is not a letter or digit"},
        {[](GameState& g) {
             g.Messenger(2500).MsgInUse = 1;
             g.Messenger(2500).MsgToCorps = 30;
         },
         "messenger 2500: corps 30 does not exist"},
        // A slot that is not in use but names a side is still read as a messenger.
        {[](GameState& g) {
             g.Messenger(7).MsgSide = 2;
             g.Messenger(7).MsgFromArmy = 3;
         },
         "messenger 7: army 3 does not exist"},
        {[](GameState& g) {
             // Column and row 0 give the city no hex, which the validator rejects for a city in
             // use.
             g.City(46).Column = 0;
             g.City(46).Row = 0;
         },
         "city 46: a city in use has no hex"},
        {[](GameState& g) { g.Wagon(4).Mode = 2; }, "wagon 4: Mode 2 is not 1 or 3"},
        {[](GameState& g) {
             // Entry 1 names a valid division, so only entry 2, with kind 8, is at fault.
             g.Hex(10, 5).StackCount = 2;
             g.Hex(10, 5).StackKind[1] = 3;
             g.Hex(10, 5).StackIndex[1] = 1;
             g.Hex(10, 5).StackKind[2] = 8;
         },
         "hex 10,5: stack entry 2 has kind 8"},
        {[](GameState& g) {
             // The step starts on the map and ends at column 77, one past the last column, 76.
             g.Division(3).DivisionTrace[4].FromColumn = 6;
             g.Division(3).DivisionTrace[4].FromRow = 9;
             g.Division(3).DivisionTrace[4].ToColumn = 77;
             g.Division(3).DivisionTrace[4].ToRow = 9;
         },
         "division 3: DivisionTrace step 4 to (77,9) lies outside the map"},
        {[](GameState& g) { g.Corps(2).CorpsTrace[25].Direction = 7; },
         "corps 2: CorpsTrace step 25 direction 7 is outside 0..6"},
        {[](GameState& g) { g.Army(1).ArmyTrace[1].FromRow = 23; },
         "army 1: ArmyTrace step 1 from (0,23) lies outside the map"},
        // The report reader prints the names these reports give: each must exist.
        {[](GameState& g) { g.EventReport(3).City = 53; },
         "event report 3: city 53 does not exist"},
        {[](GameState& g) { g.EventReport(3).City = 12; },
         "event report 3: city 12 does not exist"},
        {[](GameState& g) { g.EventReport(40).DestinationArmy = 3; },
         "event report 40: army 3 does not exist"},
        {[](GameState& g) { g.EventReport(1).ReportingCorps = 23; },
         "event report 1: corps 23 does not exist"},
        {[](GameState& g) { g.EventReport(1).Owner = 3; },
         "event report 1: Owner 3 is outside 0..2"},
        {[](GameState& g) { g.CombatReport(50).Corps = -1; },
         "combat report 50: corps -1 does not exist"},
        {[](GameState& g) { g.Corps(3).SupplyCity = -1; }, "corps 3: city -1 does not exist"},
        {[](GameState& g) { g.CombatReport(1).DestinationArmy = 5; },
         "combat report 1: army 5 does not exist"},
        {[](GameState& g) { g.CombatReport(1).Side = 3; },
         "combat report 1: Side 3 is outside 0..2"},
        {[](GameState& g) { g.CombatReport(2).Arrived = 2; },
         "combat report 2: Arrived 2 is outside 0..1"},
        {[](GameState& g) { g.Report(9).ReportHour = 26; },
         "notice 9: ReportHour 26 is outside 0..25"},
        {[](GameState& g) { g.Report(9).ReportHour = -1; },
         "notice 9: ReportHour -1 is outside 0..25"},
        {[](GameState& g) { g.Corps(1).ArrivalDay = 150; },
         "corps 1: ArrivalDay 150 is not 0..149, 201..210 or 254"},
        {[](GameState& g) { g.Corps(1).ArrivalDay = 211; }, "corps 1: ArrivalDay 211 is not"},
        {[](GameState& g) { g.Corps(22).ArrivalDay = 255; }, "corps 22: ArrivalDay 255 is not"},
        {[](GameState& g) { g.Division(1).Strength = -1; },
         "division 1: Strength -1 is outside 0..32767"},
        {[](GameState& g) { g.Header().Weather = 0; }, "header: Weather 0 is outside 1..3"},
        {[](GameState& g) { g.Header().GroundDryness = 0; },
         "header: GroundDryness 0 is outside 1..10"},
        {[](GameState& g) { g.Header().GroundDryness = 11; },
         "header: GroundDryness 11 is outside 1..10"},
    };
    for (const auto& c : cases) {
        // A fresh crafted record per case keeps each damage the only problem present, so a match
        // cannot come from another case's damage.
        GameState gs = test::CraftedRecord();
        c.damage(gs);
        const std::vector<std::string> problems = ValidateRecord(gs);
        EXPECT_TRUE(Mentions(problems, c.problem))
            << "expected: " << c.problem
            << "\nfirst found: " << (problems.empty() ? "none" : problems.front());
    }
}

TEST(RecordValidator, MarkersEdgeValuesAndUnreadLeftoversAreAccepted) {
    // A value of 255 in the objective, supply-source and retreat fields is read as a marker, not
    // as a column, row or city, so none of these may be reported.
    GameState gs = test::CraftedRecord();
    gs.Corps(1).NewObjectiveColumn = 255;  // no order composed
    gs.Corps(1).NewObjectiveRow = 255;
    gs.Corps(1).SupplySource = 255;  // the army's supply system
    gs.Corps(1).NewRetreatCity = 255;
    gs.Division(1).DivNewObjectiveColumn = 255;
    gs.Division(1).DivNewObjectiveRow = 255;
    // The countdowns of coming corps, and a dissolved one.
    const int arrivals[] = {149, 201, 210, 254};
    // The accepted edges 149, 201, 210 and 254, written to corps 2 to 5.
    for (int k = 0; k < 4; ++k)
        gs.Corps(2 + k).ArrivalDay = static_cast<std::uint8_t>(arrivals[k]);
    gs.Report(1).ReportInUse = 1;
    gs.Report(1).ReportHour = 25;  // the combat set-up and the admin phase
    // Strength 0, Weather 3 and GroundDryness 10 are accepted ends of 0..32767, 1..3 and 1..10,
    // each next to a value the damage cases reject.
    gs.Division(1).Strength = 0;
    gs.Header().Weather = 3;
    gs.Header().GroundDryness = 10;
    // The fields that fail with city 53, army 3 and corps 23 must pass here with city 47, army 2
    // and corps 22, in reports marked in use.
    gs.EventReport(2).InUse = 1;
    gs.EventReport(2).City = 47;
    gs.EventReport(2).DestinationArmy = 2;
    gs.EventReport(2).ReportingCorps = 22;
    gs.CombatReport(2).InUse = 1;
    gs.CombatReport(2).Corps = 22;
    // A free messenger slot's leftovers are never read.
    gs.Messenger(5).MsgToCorps = 99;
    gs.Messenger(5).MsgColumn = 200;
    gs.Messenger(5).MsgPath[1] = 9;
    const std::vector<std::string> problems = ValidateRecord(gs);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(RecordValidator, RandomBytesGiveABoundedListOfProblems) {
    GameState gs;
    // The fixed seed gives the same bytes, and so the same problem list, on every run; each draw
    // keeps only its low byte.
    std::mt19937 generator(11);
    for (auto& byte : gs.Bytes())
        byte = static_cast<std::uint8_t>(generator());
    const std::vector<std::string> problems = ValidateRecord(gs);
    ASSERT_FALSE(problems.empty());
    // At most kMaxReportedProblems lines plus one summary line, which the next check expects to be
    // the last.
    EXPECT_LE(problems.size(), kMaxReportedProblems + 1)
        << "a flood of problems is summed up in the last line";
    EXPECT_NE(problems.back().find("more problems"), std::string::npos);
}

}  // namespace
}  // namespace corvel
