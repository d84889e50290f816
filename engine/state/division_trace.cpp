#include "engine/state/division_trace.h"

#include <cstdint>

namespace corvel {

namespace {

// The side of the step between two neighbouring hexes; the nearest side for a longer move.
int StepDirection(HexPos from, HexPos to) {
    for (int direction = 1; direction <= 6; ++direction)
        if (NeighbourOf(from.column, from.row, direction) == to) return direction;
    return DirectionToward(from.column, from.row, to.column, to.row);
}

}  // namespace

void RecordDivisionStep(GameState& gs, int division, HexPos from, int hour) {
    if (division < 1 || division > kDivisionCount || hour < 1 || hour > 24) return;
    if (gs.Header().FogLevel == kFogReportsOnly) return;
    Division& d = gs.Division(division);
    const HexPos to{d.DivisionColumn, d.DivisionRow};
    if (to == from) return;
    TraceEntry& step = d.DivisionTrace[static_cast<std::size_t>(hour)];
    // A second move in the hour goes on from where the first ended.
    if (step.ToColumn != 0 && step.ToColumn == from.column && step.ToRow == from.row)
        from = {step.FromColumn, step.FromRow};
    if (to == from) {
        step = TraceEntry{};  // back where the hour began: no step to show
        return;
    }
    step.FromColumn = static_cast<std::int16_t>(from.column);
    step.FromRow = static_cast<std::int16_t>(from.row);
    step.Direction = static_cast<std::int16_t>(StepDirection(from, to));
    step.ToColumn = static_cast<std::int16_t>(to.column);
    step.ToRow = static_cast<std::int16_t>(to.row);
    step.Valid = d.StepSeen[static_cast<std::size_t>(hour)];
    d.ShownThisTurn = d.StepSeen[static_cast<std::size_t>(hour)];
}

}  // namespace corvel
