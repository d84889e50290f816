// What every division trace of a day must be, whatever the division did.
#pragma once

#include <gtest/gtest.h>

#include "engine/map/hex_geometry.h"
#include "engine/state/forces.h"
#include "engine/state/game_state.h"

namespace corvel::test {

// The day's trace of a division that stood on `dawn` before hour 1: every step at an hour its
// arm moves in (cavalry in even hours, screening cavalry in any, the others in odd hours), one
// hex in the direction recorded, each leaving the hex the one before it entered, the last ending
// where the division stands, unless a fight after the last hour moved it (`fought`).
inline void ExpectSoundTrace(const Division& d, HexPos dawn, bool fought = false) {
    const bool everyHour = d.UnitType == kCavalry && d.Stance == 4;
    HexPos at = dawn;
    for (int hour = 1; hour <= 25; ++hour) {
        const TraceEntry& step = d.DivisionTrace[static_cast<std::size_t>(hour)];
        if (step.ToColumn == 0) continue;
        SCOPED_TRACE(testing::Message() << d.DivisionName.Str() << ", hour " << hour);
        if (!everyHour) {
            EXPECT_EQ(hour % 2 == 0, d.UnitType == kCavalry);
        }
        const HexPos from{step.FromColumn, step.FromRow};
        EXPECT_EQ(from, at);
        EXPECT_EQ(NeighbourOf(from.column, from.row, step.Direction),
                  (HexPos{step.ToColumn, step.ToRow}));
        at = {step.ToColumn, step.ToRow};
    }
    if (!fought) {
        EXPECT_EQ(at, (HexPos{d.DivisionColumn, d.DivisionRow}));
    }
}

// Where the day's trace leaves the division: the hex its last step entered, else `dawn`.
inline HexPos TraceEnd(const Division& d, HexPos dawn) {
    for (int hour = 25; hour >= 1; --hour) {
        const TraceEntry& step = d.DivisionTrace[static_cast<std::size_t>(hour)];
        if (step.ToColumn != 0) return {step.ToColumn, step.ToRow};
    }
    return dawn;
}

}  // namespace corvel::test
