// The typed views must put every field at the byte the saved-game format gives it, on any host.
// Each case writes through a view and reads the bytes back at the documented offset.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/state/game_state.h"

namespace corvel {
namespace {

// Assembles width bytes starting at offset, least significant first, so a field is read as the
// saved-game format stores it on any host. For example, 0xA1B2 written at 97 comes back from byte
// 97 = 0xB2 and byte 98 = 0xA1. Width is at most 4, which fits the 32-bit result.
std::uint32_t ReadLittle(const GameState& gs, std::size_t offset, int width) {
    std::uint32_t value = 0;
    for (int k = 0; k < width; ++k)
        value |= std::uint32_t{gs.Bytes()[offset + k]} << (8 * k);
    return value;
}

// One expectation: a write through a typed view, and the little-endian value that must then sit at
// offset across width bytes.
struct FieldCase {
    const char* name;
    std::size_t offset;  // from the start of the record
    int width;
    std::function<void(GameState&)> write;
    std::uint32_t expected;
};

TEST(RecordLayout, FieldsLieAtTheirDocumentedOffsets) {
    // Offsets are spelled as table start + (index - 1) * element size + field offset, with
    // elements counted from 1. City 52 at 205 + 51 * 95 means cities lie 95 bytes apart from byte
    // 205. A date is year in two bytes, then month and day in one each, so MakeDate(1805, 10, 13)
    // reads 0x070D, 10, 13, i.e. 0x0D0A070D. Negatives show as two's complement at the field's
    // width, e.g. -1 in one byte is 0xFF. Hexes take 144 bytes, 22 rows to a column: Hex(2, 1) is
    // 3'168 = 22 * 144 past Hex(1, 1).
    const FieldCase cases[] = {
        {"TurnNumber (odd offset)", 97, 2, [](GameState& g) { g.Header().TurnNumber = 0xA1B2; },
         0xA1B2},
        {"FogLevel", 113, 2, [](GameState& g) { g.Header().FogLevel = 3; }, 3},
        {"FormatVersion", 121, 2, [](GameState& g) { g.Header().FormatVersion = 305; }, 305},
        {"EndDate.Year", 131, 2, [](GameState& g) { g.Header().EndDate = MakeDate(1809, 7, 6); },
         1809},
        {"EndDate.Day", 134, 1, [](GameState& g) { g.Header().EndDate = MakeDate(1809, 7, 6); }, 6},
        {"Side 2 PasswordChar[10]", 135 + 35 + 31, 2,
         [](GameState& g) { g.Side(2).PasswordChar(10) = 'Z'; }, 'Z'},
        {"Side 1 Confidence", 135 + 23, 1, [](GameState& g) { g.Side(1).Confidence = -1; }, 0xFF},
        {"City 52 SupplyScratch", 205 + 51 * 95 + 93, 2,
         [](GameState& g) { g.City(52).SupplyScratch = 0x1234; }, 0x1234},
        {"City 1 KnownStock[2]", 205 + 37, 2, [](GameState& g) { g.City(1).KnownStock[2] = 77; },
         77},
        {"Leader 34 RatingAdmin", 5'145 + 33 * 31 + 30, 1,
         [](GameState& g) { g.Leader(34).RatingAdmin = 9; }, 9},
        {"Army 2 ArmyPicture", 6'199 + 379 + 357, 2,
         [](GameState& g) { g.Army(2).ArmyPicture = 513; }, 513},
        {"Army 1 ArmyTrace[25].Valid", 6'199 + 36 + 25 * 11 + 10, 1,
         [](GameState& g) { g.Army(1).ArmyTrace[25].Valid = 1; }, 1},
        {"Corps 22 OrdersDate", 6'957 + 21 * 523 + 394, 4,
         [](GameState& g) { g.Corps(22).OrdersDate = MakeDate(1805, 10, 13); }, 0x0D0A070D},
        {"Corps 1 CorpsPicture", 6'957 + 498, 2,
         [](GameState& g) { g.Corps(1).CorpsPicture = 300; }, 300},
        {"Division 105 BattleSlot", 18'463 + 104 * 534 + 532, 2,
         [](GameState& g) { g.Division(105).BattleSlot = 3; }, 3},
        {"Division 1 CounterKind", 18'463 + 425, 2,
         [](GameState& g) { g.Division(1).CounterKind = 18; }, 18},
        {"Division 1 BattleWork", 18'463 + 391, 4,
         [](GameState& g) { g.Division(1).BattleWork = -2; }, 0xFFFFFFFE},
        {"Wagon 100 Path[100]", 74'533 + 99 * 128 + 127, 1,
         [](GameState& g) { g.Wagon(100).Path[100] = 6; }, 6},
        {"Bridge 94 Damage", 404'513 + 93 * 30 + 14, 2,
         [](GameState& g) { g.Bridge(94).Damage = 12; }, 12},
        {"VictoryLedger DecisiveCoalition", 407'357, 4,
         [](GameState& g) { g.Ledger().DecisiveCoalition = -40; }, 0xFFFFFFD8},
        {"ShatteredCount[2]", 407'367, 2, [](GameState& g) { g.Losses().ShatteredCount[2] = 4; },
         4},
        {"MapSlot 1000 SlotIndex", 407'373 + 999 * 4 + 2, 2,
         [](GameState& g) { g.MapSlot(1000).SlotIndex = 105; }, 105},
        {"Hex 76,22 SideStrength[2]", 652'141 - 2, 2,
         [](GameState& g) { g.Hex(76, 22).SideStrength[2] = 40; }, 40},
        {"Hex 2,1 Terrain", 411'373 + 3'168 + 2, 2, [](GameState& g) { g.Hex(2, 1).Terrain = 3; },
         3},
        {"Notice 1000 text length", 910'157 - 49, 1,
         [](GameState& g) { g.Report(1000).ReportText.Set("x"); }, 1},
    };
    for (const FieldCase& c : cases) {
        // A fresh record per case, so a write from one case cannot satisfy another case's
        // expectation.
        GameState gs;
        c.write(gs);
        EXPECT_EQ(ReadLittle(gs, c.offset, c.width), c.expected) << c.name;
    }
}

TEST(RecordLayout, IndexOutsideAnArrayTouchesNothing) {
    GameState gs;
    // Each index below lies just past an end (division 0 and 106, city -1, column 0 and 77, row
    // 23, path step 0 and 101), so none may reach the record and the whole record must still equal
    // this clone.
    const GameState before = gs.Clone();
    gs.Division(0).Strength = 5;
    gs.Division(106).Strength = 5;
    gs.City(-1).Stock = 9;
    gs.Hex(0, 5).Terrain = 3;
    gs.Hex(77, 1).Terrain = 3;
    gs.Hex(1, 23).Terrain = 3;
    gs.Wagon(3).Path[0] = 4;
    gs.Wagon(3).Path[101] = 4;
    EXPECT_TRUE(gs == before);
    // Reading back the division written at 106 shows that a write outside the range does not
    // survive to the next access.
    EXPECT_EQ(gs.Division(106).Strength, 0) << "the scratch element reads zero again";
}

// A way of writing the record, named.
using NamedWrite = std::pair<const char*, std::function<void(GameState&)>>;
using VersionOf = GameState::HexTableVersion (GameState::*)() const;

// Every way of writing the table: another record moved in (first, while the record is untouched:
// the new one is untouched too), its own mutable view, the raw bytes, the element bytes, Clear.
// Each must move the version.
void ExpectEachWriteMovesTheVersion(GameState& gs, VersionOf version, const Region& table,
                                    const NamedWrite& viewWrite) {
    // Copied out so the raw-bytes lambda can capture the offset by value; table is captured by
    // reference, which holds because the lambdas run only inside this call.
    const std::size_t first = table.first;
    const NamedWrite writes[] = {
        {"another record moved in", [](GameState& g) { g = GameState(); }},
        viewWrite,
        {"raw bytes", [first](GameState& g) { g.Bytes()[first] = 1; }},
        {"element bytes", [&table](GameState& g) { g.ElementBytes(table, 2)[0] = 1; }},
        {"clear", [](GameState& g) { g.Clear(); }},
    };
    // Each write is measured against the version just before it, so every one must move the
    // version on its own, not ride on an earlier write.
    for (const auto& [what, write] : writes) {
        // version is a pointer to member function, so this one loop serves both the hex and the
        // bridge versions.
        const GameState::HexTableVersion before = (gs.*version)();
        write(gs);
        EXPECT_NE((gs.*version)(), before) << what;
    }
}

// Caches of the hex table rely on the version changing with every way of writing the table.
TEST(RecordLayout, HexVersionChangesWithEveryWriteAccessOnly) {
    GameState gs;
    ExpectEachWriteMovesTheVersion(
        gs, &GameState::HexVersion, layout::kHexes,
        {"mutable hex cell", [](GameState& g) { g.Hex(3, 4).Road[1] = 5; }});
    // Only reads and writes outside the hex table follow, so the version must still equal this
    // value at the end.
    const GameState::HexTableVersion before = gs.HexVersion();
    const GameState& view = gs;
    // Reads through a const reference, raw and element bytes included, must not count as writes;
    // the sum is 0 because Clear was the last write.
    EXPECT_EQ(view.Hex(3, 4).Terrain + view.Bytes()[0] + view.ElementBytes(layout::kHexes, 2)[0],
              0);
    gs.Division(3).Strength = 7;
    // The stack occupancy of a hex is written through its own view and lies outside what the hex
    // version tracks.
    gs.HexOccupancy(3, 4).StackCount = 2;
    EXPECT_EQ(gs.HexVersion(), before)
        << "reading the table, writing elsewhere or writing the stacks keeps it";
    const GameState copy = gs.Clone();
    // A clone starts with a version of its own, so a cache keyed on the version cannot take the
    // copy's table for the original's.
    EXPECT_NE(copy.HexVersion(), gs.HexVersion()) << "a copy is another record";
}

// The route engine reads the bridges' damage again only when the bridge version has moved.
TEST(RecordLayout, BridgeVersionChangesWithEveryWriteAccessOnly) {
    GameState gs;
    ExpectEachWriteMovesTheVersion(
        gs, &GameState::BridgeVersion, layout::kBridges,
        {"mutable bridge", [](GameState& g) { g.Bridge(5).Damage = 3; }});
    // Here a hex road write counts as writing elsewhere, the mirror of the hex test.
    const GameState::HexTableVersion before = gs.BridgeVersion();
    const GameState& view = gs;
    EXPECT_EQ(view.Bridge(5).Damage + view.ElementBytes(layout::kBridges, 2)[0], 0);
    gs.Hex(3, 4).Road[1] = 5;
    gs.Division(3).Strength = 7;
    EXPECT_EQ(gs.BridgeVersion(), before) << "reading the bridges or writing elsewhere keeps it";
    const GameState copy = gs.Clone();
    EXPECT_NE(copy.BridgeVersion(), gs.BridgeVersion()) << "a copy is another record";
}

TEST(RecordLayout, ShortStringsAreCutToTheirCapacity) {
    GameState gs;
    // Byte 0 holds the name's length and bytes 1..79 its characters, so 100 characters are cut to
    // 79 and byte 80, the next field, stays 0.
    gs.Header().GameName.Set(std::string(100, 'g'));
    EXPECT_EQ(gs.Bytes()[0], 79);
    EXPECT_EQ(gs.Header().GameName.Str(), std::string(79, 'g'));
    EXPECT_EQ(gs.Bytes()[80], 0) << "GameOver after the name is untouched";

    gs.Bytes()[0] = 200;  // a damaged length byte never reads past the field
    // View limits the stored length to the capacity, so it yields 79 characters, not 200 taken
    // from beyond the field.
    EXPECT_EQ(gs.Header().GameName.View().size(), 79u);
}

TEST(RecordLayout, PasswordKeepsOnlyLettersAndDigitsInTheInterleavedSlots) {
    GameState gs;
    // Each character has a 2-byte slot 3 bytes after the previous one, from byte 1 of side 1's
    // record at 135. The dash is dropped but keeps its slot, so 'x' lands in the fifth slot, and
    // Password() skips the empty slot to give "Ab3x".
    gs.Side(1).SetPassword("Ab3-x");
    EXPECT_EQ(gs.Side(1).Password(), "Ab3x");
    EXPECT_EQ(ReadLittle(gs, 135 + 1, 2), 'A');
    EXPECT_EQ(ReadLittle(gs, 135 + 4, 2), 'b');
    EXPECT_EQ(ReadLittle(gs, 135 + 7, 2), '3');
    EXPECT_EQ(ReadLittle(gs, 135 + 10, 2), 0u) << "the dash leaves its slot empty";
    EXPECT_EQ(ReadLittle(gs, 135 + 13, 2), 'x');
}

}  // namespace
}  // namespace corvel
