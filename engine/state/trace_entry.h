// One replayed hour of a force's movement: the hex left, the direction, the hex reached.
#pragma once

#include "field_types.h"

namespace corvel {

struct TraceEntry {
    I16 FromColumn;
    I16 FromRow;
    I16 Direction;
    I16 ToColumn;
    I16 ToRow;
    U8 Valid;
};
static_assert(sizeof(TraceEntry) == 11);

// Entries 1..25 are used; entry 0 is never written.
inline constexpr int kTraceSteps = 25;
using Trace = std::array<TraceEntry, kTraceSteps + 1>;
static_assert(sizeof(Trace) == 286);

}  // namespace corvel
