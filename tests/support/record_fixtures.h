// Small records for tests, written byte by byte at the documented offsets so that the tests do
// not lean on the structs they check.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "engine/state/game_state.h"

namespace corvel::test {

inline void PutU8(GameState& gs, std::size_t offset, std::uint8_t value) {
    gs.Bytes()[offset] = value;
}
inline void PutU16(GameState& gs, std::size_t offset, std::uint16_t value) {
    gs.Bytes()[offset] = static_cast<std::uint8_t>(value & 0xFF);
    gs.Bytes()[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}
inline void PutI32(GameState& gs, std::size_t offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int k = 0; k < 4; ++k)
        gs.Bytes()[offset + k] = static_cast<std::uint8_t>(bits >> (8 * k));
}
inline void PutStr(GameState& gs, std::size_t offset, std::string_view text) {
    gs.Bytes()[offset] = static_cast<std::uint8_t>(text.size());
    for (std::size_t k = 0; k < text.size(); ++k)
        gs.Bytes()[offset + 1 + k] = static_cast<std::uint8_t>(text[k]);
}
inline void PutDate(GameState& gs, std::size_t offset, int year, int month, int day) {
    PutU16(gs, offset, static_cast<std::uint16_t>(year));
    PutU8(gs, offset + 2, static_cast<std::uint8_t>(month));
    PutU8(gs, offset + 3, static_cast<std::uint8_t>(day));
}

inline constexpr std::size_t kCitiesAt = 205, kCitySize = 95;
inline constexpr std::size_t kLeadersAt = 5'145, kLeaderSize = 31;
inline constexpr std::size_t kArmiesAt = 6'199, kArmySize = 379;
inline constexpr std::size_t kCorpsAt = 6'957, kCorpsSize = 523;
inline constexpr std::size_t kDivisionsAt = 18'463, kDivisionSize = 534;

inline std::size_t CityAt(int i) {
    return kCitiesAt + (i - 1) * kCitySize;
}
inline std::size_t LeaderAt(int i) {
    return kLeadersAt + (i - 1) * kLeaderSize;
}
inline std::size_t ArmyAt(int i) {
    return kArmiesAt + (i - 1) * kArmySize;
}
inline std::size_t CorpsAt(int i) {
    return kCorpsAt + (i - 1) * kCorpsSize;
}
inline std::size_t DivisionAt(int i) {
    return kDivisionsAt + (i - 1) * kDivisionSize;
}

// What the header of every game holds, on a record that holds only what a test draws: the map
// window, the format version, and clear weather on dry ground.
inline void SetGameHeader(GameState& gs) {
    PutU16(gs, 87, 1);  // map window
    PutU16(gs, 89, 1);
    PutU16(gs, 91, 76);
    PutU16(gs, 93, 22);
    PutU8(gs, 119, 1);     // Weather: clear
    PutU8(gs, 120, 9);     // GroundDryness
    PutU16(gs, 121, 305);  // FormatVersion
}

// A small game: the header of a scenario in October 1805, two cities, a French army of one
// corps with one division, and a Coalition army.
inline GameState CraftedRecord() {
    GameState gs;
    PutStr(gs, 0, "1805U");
    PutU8(gs, 85, 1);   // AtWar
    PutU16(gs, 87, 1);  // map window
    PutU16(gs, 89, 1);
    PutU16(gs, 91, 76);
    PutU16(gs, 93, 22);
    PutU16(gs, 97, 3);     // TurnNumber
    PutU16(gs, 99, 1);     // ExchangeStep
    PutU16(gs, 103, 1);    // ScenarioNumber
    PutU16(gs, 105, 2);    // DaysElapsed
    PutU16(gs, 113, 2);    // FogLevel
    PutU8(gs, 119, 2);     // Weather: raining
    PutU8(gs, 120, 3);     // GroundDryness: mud
    PutU16(gs, 121, 305);  // FormatVersion
    PutDate(gs, 123, 1805, 10, 2);
    PutDate(gs, 127, 1805, 10, 4);
    PutDate(gs, 131, 1805, 10, 24);
    PutU8(gs, 135, 1);  // France played by a person

    PutStr(gs, CityAt(46), "Ulm");
    PutU8(gs, CityAt(46) + 18, 1);
    PutU8(gs, CityAt(46) + 20, 2);
    PutU8(gs, CityAt(46) + 21, 17);
    PutU8(gs, CityAt(46) + 28, 2);
    PutU8(gs, CityAt(46) + 29, 3);
    PutStr(gs, CityAt(47), "Vienna");
    PutU8(gs, CityAt(47) + 18, 1);
    PutU8(gs, CityAt(47) + 20, 65);
    PutU8(gs, CityAt(47) + 21, 18);
    PutU8(gs, CityAt(47) + 28, 2);
    PutU8(gs, CityAt(47) + 29, 5);

    PutStr(gs, LeaderAt(1), "Napoleon");
    PutStr(gs, LeaderAt(2), "Soult");
    PutStr(gs, LeaderAt(3), "Mack");

    PutStr(gs, ArmyAt(1), "Grande Armee");
    PutU8(gs, ArmyAt(1) + 20, 1);  // ArmyInUse
    PutU8(gs, ArmyAt(1) + 26, 5);  // HqColumn
    PutU8(gs, ArmyAt(1) + 27, 3);
    PutU8(gs, ArmyAt(1) + 332, 1);  // ArmyLeader
    PutU8(gs, ArmyAt(1) + 333, 1);  // ArmyNation
    PutStr(gs, ArmyAt(2), "Army of Germany");
    PutU8(gs, ArmyAt(2) + 20, 1);
    PutU8(gs, ArmyAt(2) + 332, 3);
    PutU8(gs, ArmyAt(2) + 333, 2);

    PutStr(gs, CorpsAt(1), "IV");
    PutU8(gs, CorpsAt(1) + 5, 1);   // CorpsInUse
    PutU8(gs, CorpsAt(1) + 12, 6);  // CorpsColumn
    PutU8(gs, CorpsAt(1) + 13, 9);
    PutU8(gs, CorpsAt(1) + 320, 2);    // CorpsLeader
    PutU8(gs, CorpsAt(1) + 321, 1);    // CorpsSide
    PutU8(gs, CorpsAt(1) + 322, 1);    // CorpsArmy
    PutU8(gs, CorpsAt(1) + 328, 2);    // CorpsStance: defend, not routed
    PutU16(gs, CorpsAt(1) + 346, 15);  // StressLimit

    PutStr(gs, DivisionAt(1), "St-Hilaire");
    PutU8(gs, DivisionAt(1) + 21, 1);  // DivisionInUse
    PutU8(gs, DivisionAt(1) + 54, 6);
    PutU8(gs, DivisionAt(1) + 55, 9);
    PutU8(gs, DivisionAt(1) + 362, 1);    // DivisionSide
    PutU16(gs, DivisionAt(1) + 363, 2);   // DivisionNation
    PutU8(gs, DivisionAt(1) + 365, 1);    // DivisionArmy
    PutU8(gs, DivisionAt(1) + 366, 1);    // DivisionCorps
    PutU16(gs, DivisionAt(1) + 376, 11);  // Strength
    PutU8(gs, DivisionAt(1) + 378, 1);    // UnitType
    PutU8(gs, DivisionAt(1) + 382, 12);   // Morale
    PutU16(gs, DivisionAt(1) + 425, 3);   // CounterKind

    // Scenario 1's victory thresholds, in the record's order: marginal, win and decisive, each
    // France's before the Coalition's.
    const std::int32_t thresholds[] = {15, -5, 30, -15, 40, -25};
    for (std::size_t k = 0; k < 6; ++k)
        PutI32(gs, 407'337 + 4 * k, thresholds[k]);
    return gs;
}

inline void WriteBytes(const std::filesystem::path& path, const std::uint8_t* data,
                       std::size_t size) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace corvel::test
