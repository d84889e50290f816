// Engineers at work on a bridge: repair of a damaged bridge and demolition of an intact one, hour
// by hour, with the notices, sounds and road values each hour leaves, and nothing done by anyone
// else or anywhere else.
#include "engine/movement/bridge_work.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/map/map_queries.h"
#include "engine/movement/advance_step.h"
#include "engine/movement/division_hour.h"
#include "movement/march_board.h"

namespace corvel {
namespace {

using test::MarchBoard;

constexpr HexPos kBank{12, 10};    // hex A of the bridge, on the road along row 10
constexpr HexPos kAcross{13, 10};  // hex B, north-east of it
constexpr int kSappers = 3;        // the division that is engineers

class SoundLog : public Frontend {
  public:
    void PlaySound(SoundEffect effect) override { sounds.push_back(effect); }
    std::vector<SoundEffect> sounds;
};

// The notices waiting for a side, in order.
std::vector<std::string> NoticesFor(const GameState& gs, int side) {
    std::vector<std::string> texts;
    for (int i = 1; i <= 1000; ++i)
        if (gs.Report(i).ReportInUse && gs.Report(i).ReportSide == side)
            texts.push_back(gs.Report(i).ReportText.Str());
    return texts;
}

class BridgeWork : public ::testing::Test {
  protected:
    // The road along row 10 crosses a river on a bridge between kBank and kAcross, damaged by
    // `damage`; division 3 of the march board is engineers on kBank ordered to `stance`.
    void Build(int damage, int stance, HexPos at = kBank) {
        MarchBoard board;
        board.River(kBank, kNorthEast);
        bridge = board.BridgeOn(kBank, kNorthEast, damage);
        board.gs.Bridge(bridge).BridgeType = 2;
        board.gs.Bridge(bridge).MaxDamage = 32;
        Division& v = board.gs.Division(kSappers);
        v.UnitType = kEngineers;
        v.Stance = static_cast<U8>(stance);
        v.TargetBridge = static_cast<std::int16_t>(bridge);
        v.DivisionColumn = static_cast<U8>(at.column);
        v.DivisionRow = static_cast<U8>(at.row);
        game.state = std::move(board.gs);
        game.random.Seed(31);
        game.SetFrontend(&log);
    }
    int Road(HexPos at, int side) const {
        return game.state.Hex(at.column, at.row).Road[static_cast<std::size_t>(side)];
    }
    int Damage() const { return game.state.Bridge(bridge).Damage; }
    Division& V() { return game.state.Division(kSappers); }

    SoundLog log;
    Game game;
    int bridge = 0;
};

TEST(BridgeTexts, RepairAndDemolitionNoticesGiveTheEngineersHexAndTheShare) {
    EXPECT_EQ(RepairProgressText(65, 18, 12, 32), "Bridge repair at 65,18 is 63% finished");
    EXPECT_EQ(RepairProgressText(65, 18, 31, 32), "Bridge repair at 65,18 is 4% finished");
    EXPECT_EQ(RepairProgressText(65, 18, 0, 32), "Bridge repair at 65,18 is finished");
    EXPECT_EQ(DemolitionProgressText(7, 3, 1, 32), "Bridge at 7,3 is 3% damaged");
    EXPECT_EQ(DemolitionProgressText(7, 3, 12, 32), "Bridge at 7,3 is 37% damaged");
    EXPECT_EQ(DemolitionProgressText(7, 3, 32, 32), "Bridge at 7,3 is destroyed");
}

TEST_F(BridgeWork, ABridgeDamaged12IsRepairedInSomeHoursAndCarriesTrafficAgain) {
    Build(12, 5);
    int hours = 0;
    int before = Damage();
    while (V().Stance == 5 && hours < 50) {
        const int busy = V().WorkDone;
        RepairBridgeHour(game, kSappers);
        ++hours;
        const int repaired = before - Damage();
        EXPECT_GE(repaired, 0);
        EXPECT_LE(repaired, 6);
        // Two hours and the roll; the last roll may be more than the damage left.
        if (Damage() > 0)
            EXPECT_EQ(V().WorkDone - busy, 2 + repaired);
        else
            EXPECT_GE(V().WorkDone - busy, 2 + repaired);
        before = Damage();
    }
    EXPECT_GE(hours, 2) << "six points an hour at most";
    EXPECT_EQ(Damage(), 0);
    EXPECT_EQ(V().Stance, 1);
    EXPECT_EQ(Road(kBank, kNorthEast), 4);
    EXPECT_EQ(Road(kAcross, kSouthWest), 4);
    const std::vector<std::string> notices = NoticesFor(game.state, kSideFrance);
    ASSERT_EQ(notices.size(), static_cast<std::size_t>(hours));
    EXPECT_EQ(notices.back(), "Bridge repair at 12,10 is finished");
    EXPECT_EQ(notices.front().rfind("Bridge repair at 12,10 is ", 0), 0u);
    EXPECT_EQ(log.sounds, std::vector<SoundEffect>{SoundEffect::BridgeBuilt});

    // A division on the bank now crosses.
    game.walker = kBank;
    game.routes.buffer.Clear();
    game.routes.buffer.steps[0] = kNorthEast;
    V().Stance = 2;
    EXPECT_TRUE(AdvanceStep(game, kSappers, MoverKind::Division, true));
}

TEST_F(BridgeWork, DemolitionBreaksTheBridgeAtOnceAndGoesOnUntilItIsDestroyed) {
    Build(0, 6);
    int hours = 0;
    int before = 0;
    while (V().Stance == 6 && hours < 50) {
        const int busy = V().WorkDone;
        DemolishBridgeHour(game, kSappers);
        ++hours;
        const int rolled = Damage() - before;
        EXPECT_GE(rolled, 0);
        EXPECT_LE(Damage(), 32);
        if (Damage() < 32) {
            EXPECT_EQ(V().WorkDone - busy, 4 + rolled / 3);
        }
        if (Damage() > 0) {
            EXPECT_EQ(Road(kBank, kNorthEast), 5) << "closed from the first damage";
            EXPECT_EQ(Road(kAcross, kSouthWest), 5);
        }
        before = Damage();
    }
    EXPECT_EQ(Damage(), 32);
    EXPECT_EQ(V().Stance, 1);
    const std::vector<std::string> notices = NoticesFor(game.state, kSideFrance);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), "Bridge at 12,10 is destroyed");
    for (const SoundEffect s : log.sounds)
        EXPECT_EQ(s, SoundEffect::BridgeDestroyed);
    EXPECT_EQ(log.sounds.size(), notices.size());
}

TEST_F(BridgeWork, NobodyElseAndNowhereElseWorks) {
    struct Case {
        const char* what;
        int unitType;
        int stance;
        HexPos at;
        int target;  // 0 keeps the bridge of the fixture
    };
    const Case cases[] = {
        {"infantry ordered to blow it", kInfantry, 6, kBank, 0},
        {"engineers a hex away", kEngineers, 6, {11, 10}, 0},
        {"engineers ordered to repair, a hex away", kEngineers, 5, {11, 10}, 0},
        {"engineers with no bridge named", kEngineers, 6, kBank, -1},
        {"engineers defending", kEngineers, 2, kBank, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(0, c.stance, c.at);
        V().UnitType = static_cast<U8>(c.unitType);
        if (c.target < 0) V().TargetBridge = 0;
        DemolishBridgeHour(game, kSappers);
        RepairBridgeHour(game, kSappers);
        EXPECT_EQ(Damage(), 0);
        EXPECT_EQ(Road(kBank, kNorthEast), 4);
        EXPECT_EQ(V().WorkDone, 0);
        EXPECT_TRUE(NoticesFor(game.state, kSideFrance).empty());
    }
}

TEST_F(BridgeWork, EngineersOnABankWhoseOnlyRoadIsTheBrokenBridgeStillRepairIt) {
    // The bridge north of (12,10) leads to (12,9), whose only road is the bridge itself.
    MarchBoard board;
    const HexPos island{12, 9};
    board.River(kBank, kNorth);
    bridge = board.BridgeOn(kBank, kNorth, 12);
    board.gs.Bridge(bridge).BridgeType = 2;
    board.gs.Bridge(bridge).MaxDamage = 32;
    Division& v = board.gs.Division(kSappers);
    v.UnitType = kEngineers;
    v.Stance = 5;
    v.TargetBridge = static_cast<std::int16_t>(bridge);
    v.DivisionColumn = static_cast<U8>(island.column);
    v.DivisionRow = static_cast<U8>(island.row);
    game.state = std::move(board.gs);
    game.random.Seed(5);
    ASSERT_FALSE(IsRoadHex(game.state, island.column, island.row));

    for (int hour = 1; hour <= 200 && V().Stance == 5; ++hour) {
        game.hour = hour % 24 + 1;
        DivisionHour(game, kSappers);
    }
    EXPECT_EQ(Damage(), 0);
    EXPECT_EQ(V().Stance, 1);
    EXPECT_TRUE(IsRoadHex(game.state, island.column, island.row));
}

}  // namespace
}  // namespace corvel
