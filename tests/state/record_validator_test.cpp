// A saved game may come from the other player: every reference and range the rules rely on is
// checked, and each problem is named in words a player can pass on.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/state/record_validator.h"
#include "support/record_fixtures.h"

namespace corvel {
namespace {

bool Mentions(const std::vector<std::string>& problems, const std::string& words) {
    for (const std::string& problem : problems)
        if (problem.find(words) != std::string::npos) return true;
    return false;
}

TEST(RecordValidator, ACraftedSoundRecordHasNoProblems) {
    const std::vector<std::string> problems = ValidateRecord(test::CraftedRecord());
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(RecordValidator, EachDamageIsNamed) {
    const struct {
        std::function<void(GameState&)> damage;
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
             g.Wagon(4).DestKind = 2;
             g.Wagon(4).DestIndex = 23;
         },
         "wagon 4: corps 23 does not exist"},
        {[](GameState& g) { g.Hex(10, 5).StackCount = 25; },
         "hex 10,5: StackCount 25 is outside 0..24"},
        {[](GameState& g) {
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
    };
    for (const auto& c : cases) {
        GameState gs = test::CraftedRecord();
        c.damage(gs);
        const std::vector<std::string> problems = ValidateRecord(gs);
        EXPECT_TRUE(Mentions(problems, c.problem))
            << "expected: " << c.problem
            << "\nfirst found: " << (problems.empty() ? "none" : problems.front());
    }
}

TEST(RecordValidator, MarkersThatMeanNoneAreAccepted) {
    GameState gs = test::CraftedRecord();
    gs.Corps(1).NewObjectiveColumn = 255;  // no order composed
    gs.Corps(1).NewObjectiveRow = 255;
    gs.Corps(1).SupplySource = 255;  // the army's supply system
    gs.Corps(1).NewRetreatCity = 255;
    gs.Division(1).DivNewObjectiveColumn = 255;
    gs.Division(1).DivNewObjectiveRow = 255;
    const std::vector<std::string> problems = ValidateRecord(gs);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(RecordValidator, RandomBytesGiveABoundedListOfProblems) {
    GameState gs;
    std::mt19937 generator(11);
    for (auto& byte : gs.Bytes())
        byte = static_cast<std::uint8_t>(generator());
    const std::vector<std::string> problems = ValidateRecord(gs);
    ASSERT_FALSE(problems.empty());
    EXPECT_LE(problems.size(), kMaxReportedProblems + 1)
        << "a flood of problems is summed up in the last line";
    EXPECT_NE(problems.back().find("more problems"), std::string::npos);
}

}  // namespace
}  // namespace corvel
