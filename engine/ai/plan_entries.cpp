/*
 * Copies plans field by field between the history buffer and a plain PlanRecord. ReadPlan and
 * WritePlan walk the same fields in the same order, so a field added to one needs the matching
 * line in the other. The buffer's accessors count from 1 and the record's arrays from 0, bridged
 * by At. EnsureHistory gives a game its default buffer only when it has none.
 */
#include "engine/ai/plan_entries.h"

#include "engine/ai/history_setup.h"
#include "engine/core/game.h"

namespace corvel {

namespace {

// Side must be 1..2 and plan 1..9. Failing either makes ReadPlan return an all-zero record and
// WritePlan return without writing.
bool IsPlan(int side, int plan) {
    return side >= 1 && side <= 2 && plan >= 1 && plan <= kPlanCount;
}

// Turns a 1-based index into an array position: At(1) is 0, At(10) is 9.
std::size_t At(int k) {
    return static_cast<std::size_t>(k - 1);
}

}  // namespace

PlanRecord ReadPlan(const Game& game, int side, int plan) {
    PlanRecord r;
    // An all-zero record is allowed in no scenario and has no slots or entries.
    if (!IsPlan(side, plan) || !game.history) return r;
    const HistoryPlan h = game.history->Plan(side, plan);
    for (int k = 1; k <= kPlanSlots; ++k) {
        const history::SwitchSlot& from = h.Slot(k);
        SwitchSlot& to = r.Slots[At(k)];
        to.NextPlan = from.NextPlan;
        to.SlotBase = from.SlotBase;
        to.SlotWeight = from.SlotWeight;
        for (int m = 1; m <= kSlotItems; ++m) {
            const history::SlotItem& item = from.Item(m);
            to.Items[At(m)] = SlotItem{item.ItemCity, item.ItemHeld, item.ItemValue};
        }
    }
    r.PlanDays = h.PlanDays();
    r.ConfidenceFloor = h.ConfidenceFloor();
    r.PreviousPlan = h.PreviousPlan();
    r.SwitchDue = h.SwitchDue();
    r.VpAtStart = h.VpAtStart();
    r.VpAtSwitch = h.VpAtSwitch();
    // Scenario s is stored at AllowedInScenario[s-1].
    for (int s = 1; s <= 7; ++s)
        r.AllowedInScenario[At(s)] = h.AllowedInScenario(s);
    r.AvoidThreatened = h.AvoidThreatened();
    r.RaidSupply = h.RaidSupply();
    r.RandomAttackBonus = h.RandomAttackBonus();
    r.ThreatAttackBonus = h.ThreatAttackBonus();
    r.KeepHoldValues = h.KeepHoldValues();
    r.DoubleThreat = h.DoubleThreat();
    r.FullAttack = h.FullAttack();
    r.LinkBonus = h.LinkBonus();
    r.DefendBonus = h.DefendBonus();
    r.HoldBonus = h.HoldBonus();
    // All ten entries are copied, empty ones (EntryCity 0) included.
    for (int k = 1; k <= kPlanEntries; ++k) {
        const history::PlanEntry& e = h.Entry(k);
        r.Entries[At(k)] = PlanEntry{e.EntryCity, e.EntryHeld, e.EntryTarget, e.EntryValue};
    }
    r.PlanScore = h.PlanScore();
    return r;
}

void WritePlan(Game& game, int side, int plan, const PlanRecord& r) {
    if (!IsPlan(side, plan) || !game.history) return;
    // h is a handle on the buffer whose accessors return references into it, so assigning through
    // them writes the history even though h is const.
    const HistoryPlan h = game.history->Plan(side, plan);
    for (int k = 1; k <= kPlanSlots; ++k) {
        const SwitchSlot& from = r.Slots[At(k)];
        history::SwitchSlot& to = h.Slot(k);
        to.NextPlan = from.NextPlan;
        to.SlotBase = from.SlotBase;
        to.SlotWeight = from.SlotWeight;
        for (int m = 1; m <= kSlotItems; ++m) {
            const SlotItem& item = from.Items[At(m)];
            to.Item(m) = history::SlotItem{item.ItemCity, item.ItemHeld, item.ItemValue};
        }
    }
    h.PlanDays() = r.PlanDays;
    h.ConfidenceFloor() = r.ConfidenceFloor;
    h.PreviousPlan() = r.PreviousPlan;
    h.SwitchDue() = r.SwitchDue;
    h.VpAtStart() = r.VpAtStart;
    h.VpAtSwitch() = r.VpAtSwitch;
    for (int s = 1; s <= 7; ++s)
        h.AllowedInScenario(s) = r.AllowedInScenario[At(s)];
    h.AvoidThreatened() = r.AvoidThreatened;
    h.RaidSupply() = r.RaidSupply;
    h.RandomAttackBonus() = r.RandomAttackBonus;
    h.ThreatAttackBonus() = r.ThreatAttackBonus;
    h.KeepHoldValues() = r.KeepHoldValues;
    h.DoubleThreat() = r.DoubleThreat;
    h.FullAttack() = r.FullAttack;
    h.LinkBonus() = r.LinkBonus;
    h.DefendBonus() = r.DefendBonus;
    h.HoldBonus() = r.HoldBonus;
    for (int k = 1; k <= kPlanEntries; ++k) {
        const PlanEntry& e = r.Entries[At(k)];
        h.Entry(k) = history::PlanEntry{e.EntryCity, e.EntryHeld, e.EntryTarget, e.EntryValue};
    }
    h.PlanScore() = r.PlanScore;
}

void EnsureHistory(Game& game) {
    // An existing buffer is kept as it is.
    if (!game.history) game.history = DefaultHistoryBuffer();
}

}  // namespace corvel
