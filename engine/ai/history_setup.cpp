/*
 * Prepares the history buffer. DefaultHistoryBuffer zeroes a new buffer, clears its battle record
 * and writes the default plans over that zeroed base. ResetHistory clears the battle record of the
 * buffer in use and drops the plan of each computer-played side. BuildDefaultHistory replaces the
 * game's buffer and then resets.
 */
#include "engine/ai/history_setup.h"

#include <cstring>

#include "engine/ai/history_defaults.h"
#include "engine/state/record_layout.h"

namespace corvel {

namespace {

// The battle record of a fresh history: no entries, no count, no outcomes.
void ClearBattleRecord(HistoryBuffer& buffer) {
    for (int i = 1; i <= history::kBattlePlans; ++i)
        buffer.BattlePlan(i) = {};
    buffer.BattleEntryCount = 0;
    for (int a = 1; a <= history::kBattlePlanCodes; ++a)
        for (int b = 1; b <= history::kBattlePlanCodes; ++b)
            buffer.Outcome(a, b) = 0;
}

}  // namespace

std::unique_ptr<HistoryBuffer> DefaultHistoryBuffer() {
    auto buffer = std::make_unique<HistoryBuffer>();
    std::memset(buffer->Bytes().data(), 0, HistoryBuffer::kSize);
    ClearBattleRecord(*buffer);
    WriteDefaultPlans(*buffer);
    return buffer;
}

void ResetHistory(Game& game) {
    for (int side = kSideFrance; side <= kSideCount; ++side) {
        SideRecord& record = game.state.Side(side);
        // Human-played sides keep their OpponentPlan.
        if (record.HumanPlayed == 0) record.OpponentPlan = 0;
    }
    // Without a buffer, only the plans are dropped.
    if (game.history) ClearBattleRecord(*game.history);
}

void BuildDefaultHistory(Game& game) {
    game.history = DefaultHistoryBuffer();
    ResetHistory(game);
}

}  // namespace corvel
