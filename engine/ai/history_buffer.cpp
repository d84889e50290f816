/*
 * Resolves one-based plan, slot, entry and scenario indices onto whichever side's record a
 * HistoryPlan view holds. When no record matches, it falls back to a zeroed per-thread scratch
 * value, so a bad lookup reads zeros and a write through it is lost.
 */
#include "engine/ai/history_buffer.h"

#include "engine/state/record_layout.h"

namespace corvel {

namespace {

// There is one scratch per type and thread, re-zeroed on every call, so a write through one
// fallback is wiped by the next fallback of that type.
template <typename T>
T& Scratch() {
    static thread_local T scratch{};
    scratch = T{};
    return scratch;
}

bool InRange(int index, int last) {
    return index >= 1 && index <= last;
}

}  // namespace

// Only Slot and Plan check their range here; Entry and AllowedInScenario pass their index straight
// to the record's arrays.
history::SwitchSlot& HistoryPlan::Slot(int k) const {
    // The France record has a ninth slot that no rule uses: the ways out are 1..8 on both sides.
    if (!InRange(k, history::kWaysOut)) return Scratch<history::SwitchSlot>();
    const auto index = static_cast<std::size_t>(k);
    if (france_ != nullptr) return france_->SwitchSlots[index];
    if (coalition_ != nullptr) return coalition_->SwitchSlots[index];
    return Scratch<history::SwitchSlot>();
}

history::PlanEntry& HistoryPlan::Entry(int k) const {
    const auto index = static_cast<std::size_t>(k);
    if (france_ != nullptr) return france_->Entries[index];
    if (coalition_ != nullptr) return coalition_->Entries[index];
    return Scratch<history::PlanEntry>();
}

U8& HistoryPlan::AllowedInScenario(int scenario) const {
    const auto index = static_cast<std::size_t>(scenario);
    if (france_ != nullptr) return france_->AllowedInScenario[index];
    if (coalition_ != nullptr) return coalition_->AllowedInScenario[index];
    return Scratch<U8>();
}

HistoryPlan HistoryBuffer::Plan(int side, int p) {
    if (!InRange(p, history::kPlans)) return {};
    const auto index = static_cast<std::size_t>(p);
    if (side == kSideFrance) return HistoryPlan(FrancePlans[index]);
    if (side == kSideCoalition) return HistoryPlan(CoalitionPlans[index]);
    return {};
}

}  // namespace corvel
