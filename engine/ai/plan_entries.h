// The computer opponent's plans: for each side, plans 1..9, each a set of cities to take or to
// hold, a few weights and switches, and up to eight ways out to other plans. The rules read and
// write a plan through ReadPlan and WritePlan only: a plain copy to work on, taken from and put
// back into the history buffer (game.history), where the plans live between turns and games.
#pragma once

#include <array>
#include <cstdint>

namespace corvel {

class Game;

inline constexpr int kPlanCount = 9;
inline constexpr int kPlanSlots = 8;
inline constexpr int kSlotItems = 10;
inline constexpr int kPlanEntries = 10;

struct SlotItem {
    std::int16_t ItemCity = 0;  // 0: empty
    std::uint8_t ItemHeld = 0;  // 1: counts when the plan's side holds the city; 0: when not
    std::int16_t ItemValue = 0;
};

// A way out of a plan to another.
struct SwitchSlot {
    std::int16_t NextPlan = 0;  // 0: empty slot
    std::int16_t SlotBase = 0;
    std::int32_t SlotWeight = 0;  // learned; nothing reads it when choosing
    std::array<SlotItem, kSlotItems> Items{};
};

struct PlanEntry {
    std::int16_t EntryCity = 0;    // 0: empty
    std::uint8_t EntryHeld = 0;    // the computer side holds the city (refreshed each turn)
    std::uint8_t EntryTarget = 0;  // 1: a city to take, 0: a city to hold
    std::int16_t EntryValue = 0;
};

struct PlanRecord {
    std::array<SwitchSlot, kPlanSlots> Slots{};
    std::int16_t PlanDays = 0;
    std::int16_t ConfidenceFloor = 0;
    std::int16_t PreviousPlan = 0;
    std::uint8_t SwitchDue = 0;
    std::int32_t VpAtStart = 0;
    std::int32_t VpAtSwitch = 0;
    std::array<std::uint8_t, 7> AllowedInScenario{};  // scenarios 1..7
    std::uint8_t AvoidThreatened = 0;
    std::uint8_t RaidSupply = 0;
    std::uint8_t RandomAttackBonus = 0;  // Coalition plans only
    std::uint8_t ThreatAttackBonus = 0;  // Coalition plans only
    std::uint8_t KeepHoldValues = 0;     // Coalition plans only
    std::uint8_t DoubleThreat = 0;
    std::uint8_t FullAttack = 0;
    std::int16_t LinkBonus = 0;
    std::int16_t DefendBonus = 0;
    std::int16_t HoldBonus = 0;
    std::array<PlanEntry, kPlanEntries> Entries{};
    std::int32_t PlanScore = 0;

    bool Allowed(int scenario) const {
        return scenario >= 1 && scenario <= 7 &&
               AllowedInScenario[static_cast<std::size_t>(scenario - 1)] != 0;
    }
};

// Plan `plan` (1..9) of side `side` (1..2); any other index, or a game without a history, reads
// an empty plan.
PlanRecord ReadPlan(const Game& game, int side, int plan);
// Stores the plan's fields in the history; any other index is refused (nothing is written). The
// history's own fields that no rule reads (the ninth France slot, the counters) are kept.
void WritePlan(Game& game, int side, int plan, const PlanRecord& record);
// A game that reaches the computer's turn with no history (a headless run, a game continued with
// no computer side at load) takes the default plans.
void EnsureHistory(Game& game);

}  // namespace corvel
