// The battle records: every field where the saved-game layout puts it, record 0 out of reach,
// and the validator's checks of what a file may hold there.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/state/record_validator.h"
#include "support/record_fixtures.h"

namespace corvel {
namespace {

// kBattlesAt is the byte offset of battle record 0, and records follow one another every
// kBattleSize bytes. Battle 3 therefore starts at 652141 + 3 × 12751 = 690394.
constexpr std::size_t kBattlesAt = 652'141;
constexpr std::size_t kBattleSize = 12'751;

std::size_t BattleAt(int b) {
    return kBattlesAt + kBattleSize * static_cast<std::size_t>(b);
}

// Reads a little-endian 16-bit value, low byte first. The cast to int16_t makes the pattern 0xFFFB
// come back as -5.
int ReadI16(const GameState& gs, std::size_t offset) {
    return static_cast<std::int16_t>(gs.Bytes()[offset] | (gs.Bytes()[offset + 1] << 8));
}

// Each write through the BattleRecord view must land at a fixed byte of the image. An offset that
// moved would make saved games unreadable.
TEST(BattleRecord, FieldsLieAtTheirDocumentedOffsets) {
    GameState gs;
    BattleRecord& b = gs.Battle(3);
    b.BattleKind = 7;
    b.Intensity[2][4] = 3;
    b.RoundModifier[2][3] = -5;
    b.Engaged[2][2].Division = 0x1234;
    b.Arriving[50][1].Countdown = 2;
    b.BattleCorps[5][1].Factor = 54;
    b.BattleCorps[20][2].Corps = 21;
    b.Plan[2] = 9;
    b.TotalHits[1] = 40;
    b.LogCount = 8;
    b.BattleLog[7].Set("Battle ends in a draw");
    const std::size_t at = BattleAt(3);
    EXPECT_EQ(ReadI16(gs, at + 0), 7);
    EXPECT_EQ(ReadI16(gs, at + 86 + 8 + 6), 3);
    EXPECT_EQ(ReadI16(gs, at + 54 + 16 + 8), -5);  // the low half of an int32
    // Each expected offset is the field's start in the record plus its strides. For example,
    // Arriving entries are 24 bytes apart by first index and 12 by second, and Countdown sits 2
    // bytes into an entry.
    EXPECT_EQ(ReadI16(gs, at + 68 + 24 * 2 + 12 * 2), 0x1234);
    EXPECT_EQ(ReadI16(gs, at + 1268 + 24 * 50 + 12 * 1 + 2), 2);
    EXPECT_EQ(ReadI16(gs, at + 2480 + 16 * 5 + 8 * 1 + 2), 54);
    EXPECT_EQ(ReadI16(gs, at + 2480 + 16 * 20 + 8 * 2), 21);
    EXPECT_EQ(ReadI16(gs, at + 2838), 9);
    EXPECT_EQ(ReadI16(gs, at + 2892), 40);
    EXPECT_EQ(ReadI16(gs, at + 2900), 8);
    EXPECT_EQ(gs.Bytes()[at + 2902 + 49 * 7], 21);
    EXPECT_EQ(gs.Bytes()[at + 2902 + 49 * 7 + 1], 'B');
}

TEST(BattleRecord, NoIndexReachesRecordZeroOrPastFifteen) {
    GameState gs;
    // Index 0, negative indices and those past 15 must all land on something whose writes touch
    // none of records 0 to 15.
    for (const int b : {0, -1, 16, 255}) {
        gs.Battle(b).BattleKind = 1;
        gs.Battle(b).BattleColumn = 9;
    }
    EXPECT_TRUE(std::all_of(gs.Bytes().begin() + kBattlesAt, gs.Bytes().begin() + BattleAt(16),
                            [](std::uint8_t v) { return v == 0; }));
    EXPECT_FALSE(gs.Battle(0).InUse());
}

// Each case damages one field of a sound crafted record, and the validator's list must contain
// that exact line. Together the cases set the limits: CurrentBattle 0..15, LogCount 0..200,
// division 0..105, corps 0..22, Plan 0..10, Intensity 0..4, log line length up to 48, and
// BattleWork 0..1000.
TEST(BattleChecks, WhatAFileMayNotHoldInTheBattlesIsNamed) {
    const struct {
        std::function<void(GameState&)> damage;
        const char* problem;
    } cases[] = {
        {[](GameState& g) { g.Header().CurrentBattle = 16; },
         "header: CurrentBattle 16 is outside 0..15"},
        {[](GameState& g) { g.Battle(2).LogCount = 250; },
         "battle 2: LogCount 250 is outside 0..200"},
        {[](GameState& g) { g.Battle(2).LogCount = -1; },
         "battle 2: LogCount -1 is outside 0..200"},
        {[](GameState& g) { g.Battle(4).BattleKind = 5; },
         "battle 4: BattleKind 5 is not a kind of battle"},
        {[](GameState& g) { g.Battle(1).Engaged[3][2].Division = 106; },
         "battle 1: Engaged 3,2 division 106 is outside 0..105"},
        {[](GameState& g) { g.Battle(1).BattleCorps[2][1].Corps = 23; },
         "battle 1: BattleCorps 2,1 corps 23 is outside 0..22"},
        {[](GameState& g) { g.Battle(15).Plan[1] = 11; }, "battle 15: Plan[1] 11 is outside 0..10"},
        {[](GameState& g) { g.Battle(6).Intensity[2][1] = 5; },
         "battle 6: Intensity[2][1] 5 is outside 0..4"},
        {[](GameState& g) { test::PutU8(g, BattleAt(5) + 2902, 60); },
         "battle 5: BattleLog line 0 length 60 exceeds its capacity 48"},
        {[](GameState& g) {
             g.Battle(5).BattleColumn = 80;
             g.Battle(5).BattleRow = 3;
         },
         "battle 5: BattleColumn/BattleRow (80,3) lies outside the map"},
        {[](GameState& g) { g.Division(1).BattleWork = 5000; },
         "division 1: BattleWork 5000 is outside 0..1000"},
    };
    // SCOPED_TRACE labels any failure with the expected line. The failure message shows the first
    // problem found, or "none".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        // A fresh record for each case, so the list holds only what this one damage causes.
        GameState gs = test::CraftedRecord();
        c.damage(gs);
        const std::vector<std::string> problems = ValidateRecord(gs);
        EXPECT_TRUE(std::find(problems.begin(), problems.end(), c.problem) != problems.end())
            << (problems.empty() ? "none" : problems.front());
    }
}

}  // namespace
}  // namespace corvel
