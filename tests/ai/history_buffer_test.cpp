// The computer opponent's history buffer: the default plans byte for byte at their documented
// places, the views over them, and what the game writes into it as it goes.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <utility>

#include "engine/ai/history_buffer.h"
#include "engine/ai/history_records.h"
#include "engine/ai/history_setup.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "support/record_fixtures.h"

namespace corvel {
namespace {

// FNV-1a over a byte span: each byte is XORed into the low bits, then the sum is multiplied by the
// 64-bit FNV prime, wrapping modulo 2^64 because the arithmetic is unsigned; an empty span returns
// the offset basis unchanged.
std::uint64_t Fnv1a(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 14'695'981'039'346'656'037ull;
    for (const std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 1'099'511'628'211ull;
    }
    return hash;
}

// Reads a little-endian 16-bit word and sign-extends it through int16_t, so bytes 0xFF 0xFF give
// -1 rather than 65,535; offset + 1 must lie inside the span, since operator[] does no bounds
// check.
int Word(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// Little-endian 32-bit read: the four bytes are gathered in an unsigned value so the top byte can
// be shifted into bit 31 without signed overflow, then cast back, so bytes E0 FF FF FF give -32.
std::int32_t Int32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t bits = 0;
    for (std::size_t k = 0; k < 4; ++k)
        bits |= static_cast<std::uint32_t>(bytes[offset + k]) << (8 * k);
    return static_cast<std::int32_t>(bits);
}

// Offsets are absolute positions in the default buffer. Many are odd, which is why the helpers
// read bytes one at a time rather than casting to wider types.
TEST(HistoryBuffer, DefaultPlansSitAtTheirDocumentedPlaces) {
    const auto buffer = DefaultHistoryBuffer();
    const std::span<const std::uint8_t> bytes = std::as_const(*buffer).Bytes();
    ASSERT_EQ(bytes.size(), 45'754u);
    // {offset, 16-bit value}: France plan 1 at 31,400, plan 4 at 33,503; Coalition plan 7 at
    // 41,471, plan 8 at 42,098.
    const struct {
        std::size_t offset;
        int value;
        const char* what;
    } words[] = {
        {31'400, 2, "France 1, way out 1: to plan 2"},
        {31'402, 20, "France 1, way out 1: base"},
        {31'408, 33, "France 1, way out 1, item 1: Pappenheim"},
        {31'411, 12, "France 1, way out 1, item 1: value"},
        {31'428, 46, "France 1, way out 1, item 5: Ulm"},
        {31'458, 3, "France 1, way out 2: to plan 3"},
        {31'460, 10, "France 1, way out 2: base"},
        {31'516, 0, "France 1, way out 3: empty"},
        {31'926, 10, "France 1: second reserved setting"},
        {31'928, 1, "France 1: ConfidenceFloor"},
        {32'029, 25, "France 1: LinkBonus"},
        {32'031, 5, "France 1: DefendBonus"},
        {32'033, 1, "France 1: HoldBonus"},
        {32'037, 11, "France 1, entry 1: Ellwangen"},
        {32'041, 20, "France 1, entry 1: value"},
        {32'049, 46, "France 1, entry 3: Ulm"},
        {32'053, 50, "France 1, entry 3: value"},
        {32'061, 0, "France 1, entry 5: empty"},
        {33'619, 5, "France 4, way out 3: to plan 5"},
        {33'672, 52, "France 4, way out 3, item 10: Zwettel"},
        {33'675, 16, "France 4, way out 3, item 10: value"},
        {41'471, 3, "Coalition 7, way out 1: to plan 3"},
        {41'479, 49, "Coalition 7, way out 1, item 1: Wimperk"},
        {41'939, 10, "Coalition 7: second reserved setting"},
        {41'941, 2, "Coalition 7: ConfidenceFloor"},
        {42'026, 15, "Coalition 7: LinkBonus"},
        {42'034, 33, "Coalition 7, entry 1: Pappenheim"},
        {42'052, 16, "Coalition 7, entry 4: Gunzburg"},
        {42'056, 15, "Coalition 7, entry 4: value"},
        {42'098, 7, "Coalition 8, way out 1: to plan 7"},
        {45'752, 0, "BattleEntryCount"},
    };
    // Each entry is compared as a signed word, so a wrong high byte fails here even when the low
    // byte matches.
    for (const auto& w : words)
        EXPECT_EQ(Word(bytes, w.offset), w.value) << w.what << " at " << w.offset;
    const struct {
        std::size_t offset;
        int value;
        const char* what;
    } flags[] = {
        {31'410, 0, "France 1, way out 1, item 1: not held"},
        {31'430, 1, "France 1, way out 1, item 5: held"},
        {31'941, 1, "France 1: scenario 1"},
        {31'943, 1, "France 1: scenario 3"},
        {31'944, 0, "France 1: scenario 4"},
        {31'948, 0, "France 1: AvoidThreatened"},
        {31'949, 1, "France 1: RaidSupply"},
        {31'950, 1, "France 1: reserved 550"},
        {31'955, 1, "France 1: reserved 555"},
        {31'956, 0, "France 1: reserved 556"},
        {31'958, 1, "France 1: DoubleThreat"},
        {31'959, 1, "France 1: FullAttack"},
        {31'960, 1, "France 1: reserved 560"},
        {32'039, 0, "France 1, entry 1: EntryHeld"},
        {32'040, 1, "France 1, entry 1: take"},
        {33'674, 0, "France 4, way out 3, item 10: not held"},
        {41'954, 1, "Coalition 7: scenario 1"},
        {41'955, 1, "Coalition 7: scenario 2"},
        {41'956, 0, "Coalition 7: scenario 3"},
        {41'961, 0, "Coalition 7: AvoidThreatened"},
        {41'963, 1, "Coalition 7: RandomAttackBonus"},
        {41'965, 1, "Coalition 7: KeepHoldValues"},
        {41'970, 1, "Coalition 7: DoubleThreat"},
        {41'971, 0, "Coalition 7: FullAttack"},
        {42'043, 1, "Coalition 7, entry 2: take"},
        {42'055, 0, "Coalition 7, entry 4: hold"},
        {42'588, 1, "Coalition 8: AvoidThreatened"},
    };
    // Flags are single bytes, so they are read directly and not through Word, which would also
    // pick up the neighbouring byte.
    for (const auto& f : flags)
        EXPECT_EQ(bytes[f.offset], f.value) << f.what << " at " << f.offset;

    // Nothing before the plans, and both plans 9 and the battle record empty.
    const auto zero = [&](std::size_t first, std::size_t end) {
        // Returns the position of the first non-zero byte in [first, end), or end when all are
        // zero, so a failure reports where the stray byte is.
        for (std::size_t i = first; i < end; ++i)
            if (bytes[i] != 0) return i;
        return end;
    };
    // The first plan word is at 31,400, so everything from the start up to it must still be zero
    // in a fresh buffer.
    EXPECT_EQ(zero(0, 31'400), 31'400u) << "reserved bytes and day records";
    EXPECT_EQ(zero(37'008, 37'709), 37'709u) << "France plan 9";
    EXPECT_EQ(zero(42'725, 45'754), 45'754u) << "Coalition plan 9 and the battle record";

    // Pins every byte the spot checks above leave out, so any change to the default plans shows up
    // here.
    EXPECT_EQ(Fnv1a(bytes), 0x5936'8e68'85b0'7cb0ull) << "the whole default buffer";
}

TEST(HistoryBuffer, PlanViewsReadBothLayoutsAndNothingOutOfRange) {
    auto buffer = DefaultHistoryBuffer();
    HistoryBuffer& h = *buffer;
    EXPECT_EQ(h.Entry(kSideCoalition, 7, 4).EntryCity, 16);
    EXPECT_EQ(h.Entry(kSideCoalition, 7, 4).EntryTarget, 0);
    EXPECT_EQ(h.Slot(kSideFrance, 4, 3).Item(10).ItemCity, 52);
    EXPECT_EQ(h.Plan(kSideCoalition, 7).KeepHoldValues(), 1);
    EXPECT_EQ(h.Plan(kSideCoalition, 7).ConfidenceFloor(), 2);
    EXPECT_TRUE(h.Plan(kSideFrance, 7).AllowedIn(7));
    EXPECT_FALSE(h.Plan(kSideFrance, 7).AllowedIn(6));

    // A write through a view lands in the record.
    h.Plan(kSideCoalition, 2).PlanDays() = 12;
    h.Slot(kSideFrance, 2, 4).SlotWeight = 99;
    // Expected offsets are built as base + stride × index + field: 37,082 + 627 × 2 + 464 = 38,800
    // for this Coalition plan's day count.
    EXPECT_EQ(Word(std::as_const(h).Bytes(), 37'082 + 627 * 2 + 464), 12);
    // 30,699 + 701 × 2 + 3 × 58 + 4 = 32,279: French plans 701 bytes apart, slots 58 bytes apart
    // counted from slot 1, and the weight 4 bytes into its slot.
    EXPECT_EQ(Word(std::as_const(h).Bytes(), 30'699 + 701 * 2 + 3 * 58 + 4), 99);

    // Out of range: zeros to read, and writes that go nowhere.
    const std::uint64_t before = Fnv1a(std::as_const(h).Bytes());
    const struct {
        int side, plan;
    } noPlan[] = {{kSideFrance, 0}, {kSideFrance, 10}, {0, 1}, {3, 1}, {kSideCoalition, -1}};
    for (const auto& o : noPlan) {
        EXPECT_FALSE(h.Plan(o.side, o.plan).Exists());
        EXPECT_EQ(h.Entry(o.side, o.plan, 1).EntryCity, 0);
        h.Entry(o.side, o.plan, 1).EntryCity = 7;
        h.Slot(o.side, o.plan, 1).NextPlan = 7;
        h.Plan(o.side, o.plan).LinkBonus() = 7;
        h.Plan(o.side, o.plan).AllowedInScenario(1) = 1;
    }
    // Entry indices 0, 11 and -1 are outside 1..10, and scenario indices 0, 8 and -1 are outside
    // 1..7.
    for (const int k : {0, 11, -1}) {
        EXPECT_EQ(h.Entry(kSideCoalition, 7, k).EntryCity, 0);
        h.Entry(kSideCoalition, 7, k).EntryCity = 7;
        h.Plan(kSideCoalition, 7).AllowedInScenario(k == 11 ? 8 : k) = 1;
    }
    EXPECT_EQ(h.Slot(kSideFrance, 1, 9).NextPlan, 0) << "the ninth French slot is not a way out";
    h.Slot(kSideFrance, 1, 9).NextPlan = 4;
    // Writing this switch through a French plan is dropped, so the read below still gives 0.
    h.Plan(kSideFrance, 1).KeepHoldValues() = 1;  // a Coalition-only switch
    EXPECT_EQ(h.Plan(kSideFrance, 1).KeepHoldValues(), 0);
    // Day 0 and day 101 fall outside days 1..100, and city 53 is past the last city slot.
    h.Day(0, 1).DayOwner = 1;
    h.Day(101, 1).DayOwner = 1;
    h.Day(1, 53).DayOwner = 1;
    // Battle entry 501 is past the 500-entry table, and outcome rows and columns must lie in
    // 1..10.
    h.BattlePlan(501).BattleEntryPlan = 3;
    h.Outcome(0, 1) = 5;
    h.Outcome(1, 11) = 5;
    EXPECT_EQ(Fnv1a(std::as_const(h).Bytes()), before);
}

TEST(HistoryBuffer, EveryNewScenarioStartsFromTheDefaults) {
    Game game;
    ASSERT_TRUE(BuildScenario(game, 5));
    ASSERT_TRUE(game.history);
    game.history->Plan(kSideCoalition, 5).PlanDays() = 30;
    // Dirties the battle table too, so the checksum below also shows the table being emptied.
    game.history->BattlePlan(1) = {1, 9};
    SetUpGameType(game, GameType::FranceSolitaire, 1);
    game.state.Side(kSideCoalition).OpponentPlan = 5;
    // Building a second scenario in the same Game must reset the history and the side's plan, not
    // carry the edits over.
    ASSERT_TRUE(BuildScenario(game, 2));
    SetUpGameType(game, GameType::FranceSolitaire, 1);
    EXPECT_EQ(Fnv1a(std::as_const(*game.history).Bytes()),
              Fnv1a(std::as_const(*DefaultHistoryBuffer()).Bytes()));
    EXPECT_EQ(game.state.Side(kSideCoalition).OpponentPlan, 0);
}

class HistoryRecords : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(BuildScenario(game, 1));
        SetUpGameType(game, GameType::FranceSolitaire, 1);
    }
    // Read-only view of the history bytes through the const overload, so the assertions cannot
    // write through it.
    std::span<const std::uint8_t> Bytes() const { return std::as_const(*game.history).Bytes(); }
    Game game;
};

TEST_F(HistoryRecords, TheFirstDayIsDayOneAndEachDayHasItsOwnRecord) {
    GameState& gs = game.state;
    // City 5 (Brusau): Owner 2, EnemyNear 300 at 57, OwnNear 41 at 69 of its record.
    const std::size_t city5 = test::kCitiesAt + 4 * test::kCitySize;
    test::PutU8(gs, city5 + 28, 2);
    test::PutU16(gs, city5 + 57, 300);
    test::PutU16(gs, city5 + 69, 41);

    // DaysElapsed 0 must map to day 1, so the first record lands at 200 and not 200 - 312.
    gs.Header().DaysElapsed = 0;
    RecordHistoryDay(game);
    // Day records begin at 200 and are 312 bytes each, with 6 bytes per city, so city 5 sits (5 -
    // 1) × 6 = 24 bytes into its day.
    EXPECT_EQ(Word(Bytes(), 200 + 24), 2);
    EXPECT_EQ(Word(Bytes(), 200 + 24 + 2), 300);
    EXPECT_EQ(Word(Bytes(), 200 + 24 + 4), 41);

    // The second day (DaysElapsed 1) is day 2, not day 1 again.
    test::PutU16(gs, city5 + 57, 120);
    gs.Header().DaysElapsed = 1;
    RecordHistoryDay(game);
    EXPECT_EQ(Word(Bytes(), 200 + 24 + 2), 300) << "day 1 kept";
    EXPECT_EQ(Word(Bytes(), 200 + 312 + 24 + 2), 120);

    // Day 100 is the last recorded.
    gs.Header().DaysElapsed = 99;
    RecordHistoryDay(game);
    // DaysElapsed 99 is day 100, at 200 + 312 × 99.
    EXPECT_EQ(Word(Bytes(), 200 + 312 * 99 + 24 + 2), 120);
    // Day 100 ends at 200 + 312 × 100 = 31,400, exactly where the plans begin, so a day 101 record
    // would overwrite plan bytes. The checksum from there on proves nothing is written.
    const auto plansBefore = Fnv1a(Bytes().subspan(31'400));
    gs.Header().DaysElapsed = 100;
    RecordHistoryDay(game);
    EXPECT_EQ(Fnv1a(Bytes().subspan(31'400)), plansBefore) << "day 101 writes nothing";
}

TEST_F(HistoryRecords, ABattleRecordsTheHumanPlanAndTheOutcome) {
    GameState& gs = game.state;
    gs.Header().CurrentBattle = 1;
    BattleRecord& battle = gs.Battle(1);
    battle.Attacker = kSideFrance;
    battle.Plan[1] = 9;  // the human player's frontal assault
    battle.Plan[2] = 2;  // the computer's defence
    battle.TotalHits[1] = 30;
    battle.TotalHits[2] = 12;
    battle.RoundCount = 4;
    battle.CurrentRound = 5;
    battle.Winner = 2;

    RecordBattle(game, kSideCoalition);
    // Battle entries are two words (side, then the human side's plan) starting at 43,352. The 500
    // of them run to 45,352, where the outcome table starts.
    EXPECT_EQ(Word(Bytes(), 43'352), 1) << "side";
    EXPECT_EQ(Word(Bytes(), 43'354), 9) << "France's plan";
    EXPECT_EQ(Word(Bytes(), 45'752), 1) << "BattleEntryCount";
    // OutcomeMatrix[9][2] at 45,352 + 40 x 8 + 4 x 1: the hit margin, won after all rounds.
    EXPECT_EQ(Int32(Bytes(), 45'676), 18);

    // A draw ended in round 3 of 3 counts against the computer: 18 - 20 - 30.
    battle.Winner = 3;
    battle.RoundCount = 3;
    battle.CurrentRound = 3;
    battle.Plan[1] = 5;
    RecordBattle(game, kSideCoalition);
    // The second battle takes the next 4-byte entry, at 43,356.
    EXPECT_EQ(Word(Bytes(), 43'356), 1);
    EXPECT_EQ(Word(Bytes(), 43'358), 5);
    EXPECT_EQ(Int32(Bytes(), 45'352 + 40 * 4 + 4), -32);

    // Plans outside 1..10 are refused: nothing is written.
    const auto before = Fnv1a(Bytes());
    for (const int plan : {0, 11, -1}) {
        battle.Plan[1] = static_cast<std::int16_t>(plan);
        RecordBattle(game, kSideCoalition);
    }
    battle.Plan[1] = 9;
    battle.Plan[2] = 12;
    RecordBattle(game, kSideCoalition);
    EXPECT_EQ(Fnv1a(Bytes()), before);
}

TEST_F(HistoryRecords, AFullBattleTableOverwritesOneEntryAtRandom) {
    for (int i = 1; i <= 500; ++i)
        game.history->BattlePlan(i) = {1, 4};
    game.history->BattleEntryCount = 500;
    GameState& gs = game.state;
    gs.Header().CurrentBattle = 1;
    BattleRecord& battle = gs.Battle(1);
    battle.Attacker = kSideCoalition;
    battle.Plan[1] = 3;
    battle.Plan[2] = 7;
    // The seed fixes which of the 500 entries the random draw replaces, so the run is repeatable.
    game.random.Seed(5);
    RecordBattle(game, kSideCoalition);
    int changed = 0;
    for (int i = 1; i <= 500; ++i) {
        const history::BattlePlanEntry& entry = game.history->BattlePlan(i);
        if (entry.BattleEntryPlan == 4) continue;
        ++changed;
        // France's plan 3 is below the attacker's 7: the entry names the attacker.
        EXPECT_EQ(entry.BattleEntrySide, kSideCoalition);
        EXPECT_EQ(entry.BattleEntryPlan, 3);
    }
    EXPECT_EQ(changed, 1);
    // The count still goes up to 501 even though the table itself keeps 500 entries.
    EXPECT_EQ(game.history->BattleEntryCount, 501);
}

}  // namespace
}  // namespace corvel
