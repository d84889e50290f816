// Where each region of the game record lies. The regions tile the record exactly.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace corvel {

// The sum of every region's bytes. RegionsTileTheRecord checks the table below against it.
inline constexpr std::size_t kRecordSize = 910'157;

// One array in the record: count elements of elementSize bytes, starting at byte offset first.
struct Region {
    std::string_view name;
    std::size_t first;        // offset of the first element
    std::size_t elementSize;  // bytes per element
    std::size_t count;        // elements, the game's hard limit
    // Returns one past the last byte. Header ends at 0 + 135 × 1 = 135, which is where Sides
    // begins.
    constexpr std::size_t End() const { return first + elementSize * count; }
};

namespace layout {
inline constexpr Region kHeader{"Header", 0, 135, 1};
inline constexpr Region kSides{"Sides", 135, 35, 2};
inline constexpr Region kCities{"Cities", 205, 95, 52};
inline constexpr Region kLeaders{"Leaders", 5'145, 31, 34};
inline constexpr Region kArmies{"Armies", 6'199, 379, 2};
inline constexpr Region kCorpsTable{"CorpsTable", 6'957, 523, 22};
inline constexpr Region kDivisions{"Divisions", 18'463, 534, 105};
inline constexpr Region kWagons{"Wagons", 74'533, 128, 100};
inline constexpr Region kMessengers{"Messengers", 87'333, 56, 2'500};
inline constexpr Region kCorpsReportMessages{"CorpsReportMessages", 227'333, 262, 600};
inline constexpr Region kCombatReportMessages{"CombatReportMessages", 384'533, 58, 50};
inline constexpr Region kUnitReportMessages{"UnitReportMessages", 387'433, 32, 500};
inline constexpr Region kEventReportMessages{"EventReportMessages", 403'433, 27, 40};
inline constexpr Region kBridges{"Bridges", 404'513, 30, 94};
inline constexpr Region kVictoryLedger{"VictoryLedger", 407'333, 28, 1};
inline constexpr Region kLossCounters{"LossCounters", 407'361, 12, 1};
inline constexpr Region kMapSlots{"MapSlots", 407'373, 4, 1'000};
// One cell per hex of the 76 × 22 map: 1,672 cells of 144 bytes, ending at 411,373 + 240,768 =
// 652,141.
inline constexpr Region kHexes{"Hexes", 411'373, 144, 76 * 22};
// Holds 16 slots, one more than kBattleCount below.
inline constexpr Region kBattles{"Battles", 652'141, 12'751, 16};  // index 0 is never used
// The last region ends at 856,157 + 54 × 1,000 = 910,157, which is kRecordSize.
inline constexpr Region kReports{"Reports", 856'157, 54, 1'000};

// The regions are listed in record order. RegionsTileTheRecord depends on that order, so a new
// region must be inserted where its bytes lie.
inline constexpr std::array kAll{
    kHeader,
    kSides,
    kCities,
    kLeaders,
    kArmies,
    kCorpsTable,
    kDivisions,
    kWagons,
    kMessengers,
    kCorpsReportMessages,
    kCombatReportMessages,
    kUnitReportMessages,
    kEventReportMessages,
    kBridges,
    kVictoryLedger,
    kLossCounters,
    kMapSlots,
    kHexes,
    kBattles,
    kReports,
};

// Walks kAll in order. Each region must start where the previous one ended, and the last must end
// at kRecordSize. Any gap, overlap or out-of-order entry makes the static_assert below fail at
// compile time.
constexpr bool RegionsTileTheRecord() {
    std::size_t offset = 0;
    for (const Region& region : kAll) {
        if (region.first != offset) return false;
        offset = region.End();
    }
    return offset == kRecordSize;
}
static_assert(RegionsTileTheRecord(), "the regions must follow each other with no gap");
static_assert(kHexes.End() == kBattles.first && kHexes.End() == 652'141);
}  // namespace layout

// Sides.
inline constexpr int kSideFrance = 1;
inline constexpr int kSideCoalition = 2;

// The game's hard limits.
inline constexpr int kSideCount = 2;
// These limits equal the element counts of the matching regions above, such as Cities 52 and
// Messengers 2,500. A change to one must be made to the other.
inline constexpr int kCityCount = 52;
inline constexpr int kLeaderCount = 34;
inline constexpr int kArmyCount = 2;
inline constexpr int kCorpsCount = 22;
inline constexpr int kDivisionCount = 105;
inline constexpr int kWagonCount = 100;
inline constexpr int kMessengerCount = 2'500;
inline constexpr int kEventReportCount = 40;
inline constexpr int kCorpsReportCount = 600;
inline constexpr int kUnitReportCount = 500;
inline constexpr int kCombatReportCount = 50;
inline constexpr int kBridgeCount = 94;
inline constexpr int kMapSlotCount = 1'000;
// One less than the 16 slots of the Battles region, because index 0 is never used.
inline constexpr int kBattleCount = 15;
inline constexpr int kNoticeCount = 1'000;
// Together with kMapRows, this gives the map window every header must hold (1,1 .. 76,22) and the
// number of cells in the Hexes region.
inline constexpr int kMapColumns = 76;
inline constexpr int kMapRows = 22;

}  // namespace corvel
