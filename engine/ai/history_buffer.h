// The computer opponent's history buffer: both sides' plans, a day-by-day record of the cities and
// the battle plans the human player chose. It lives beside the game record (game.history) and is
// written byte for byte to the history files, so every field below has its fixed place.
//
// How the opponent's turn reads and writes it (all indices 1-based; an index out of range reads
// zeros and writes nowhere, as the game record's views do):
//
//   HistoryBuffer& h = *game.history;               // absent (nullptr) when no history exists
//   HistoryPlan plan = h.Plan(side, p);              // side 1 France, 2 Coalition; p 1..9
//   plan.Exists()                                    // false for p 0 (no plan in force) or > 9
//   plan.Entry(k)      -> history::PlanEntry&        // k 1..10: EntryCity, EntryHeld, ...
//   plan.Slot(k)       -> history::SwitchSlot&       // ways out, k 1..8
//   plan.Slot(k).Item(m) -> history::SlotItem&       // m 1..10: ItemCity, ItemHeld, ItemValue
//   plan.PlanDays(), ConfidenceFloor(), PreviousPlan(), SwitchDue(), VpAtStart(), VpAtSwitch(),
//   plan.AllowedIn(scenario), AvoidThreatened(), RaidSupply(), RandomAttackBonus(),
//   plan.ThreatAttackBonus(), KeepHoldValues(), DoubleThreat(), FullAttack(), LinkBonus(),
//   plan.DefendBonus(), HoldBonus(), PlanScore()     // references to the stored fields
//   h.Entry(side, p, k), h.Slot(side, p, k)          // the same, in one call
//   h.Day(day, city)   -> history::DayRecord&        // day 1..100, city 1..52
//   h.BattlePlan(i)    -> history::BattlePlanEntry&  // i 1..500
//   h.Outcome(a, b)    -> I32&                       // OutcomeMatrix, a and b 1..10
//
// The three Coalition-only switches (RandomAttackBonus, ThreatAttackBonus, KeepHoldValues) read 0
// on a France plan and a write to them there goes nowhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/state/field_types.h"

namespace corvel {

namespace history {

inline constexpr int kDays = 100;            // days with a record
inline constexpr int kCities = 52;           // cities in a day record
inline constexpr int kPlans = 9;             // plans per side
inline constexpr int kWaysOut = 8;           // switch slots read and written per plan
inline constexpr int kSlotItems = 10;        // conditions per switch slot
inline constexpr int kEntries = 10;          // cities per plan
inline constexpr int kBattlePlans = 500;     // recorded battle plans of the human player
inline constexpr int kBattlePlanCodes = 10;  // battle plans 1..10, the outcome matrix's sides
inline constexpr int kScenarios = 7;

// One city on one day, as the computer side saw it.
struct DayRecord {
    I16 DayOwner;      // the city's Owner
    I16 DayEnemyNear;  // the city's EnemyNear
    I16 DayOwnNear;    // the city's OwnNear
};
static_assert(sizeof(DayRecord) == 6);

// A condition of a way out: the city held (ItemHeld 1) or not held (0) by the plan's side.
struct SlotItem {
    I16 ItemCity;  // 0: empty
    U8 ItemHeld;
    I16 ItemValue;
};
static_assert(sizeof(SlotItem) == 5);

// A way out of a plan to another plan.
struct SwitchSlot {
    I16 NextPlan;  // 0: empty slot
    I16 SlotBase;
    I32 SlotWeight;  // learned; nothing reads it when choosing
    OneBased<SlotItem, kSlotItems> Items;

    SlotItem& Item(int m) { return Items[static_cast<std::size_t>(m)]; }
    const SlotItem& Item(int m) const { return Items[static_cast<std::size_t>(m)]; }
};
static_assert(sizeof(SwitchSlot) == 58);

// A city of a plan: one to take (EntryTarget 1) or to hold (0).
struct PlanEntry {
    I16 EntryCity;  // 0: empty
    U8 EntryHeld;   // the computer side holds the city; refreshed each turn
    U8 EntryTarget;
    I16 EntryValue;
};
static_assert(sizeof(PlanEntry) == 6);

struct FrancePlan {
    OneBased<SwitchSlot, 9> SwitchSlots;  // slot 9 is never used
    I16 PlanDays;
    I16 Reserved524[2];  // settings nobody reads; the defaults write 10 into the second
    I16 ConfidenceFloor;
    I16 PreviousPlan;
    U8 SwitchDue;
    I32 VpAtStart;
    I32 VpAtSwitch;
    OneBased<U8, kScenarios> AllowedInScenario;
    U8 AvoidThreatened;
    U8 RaidSupply;
    U8 Reserved550[8];  // the defaults write 1 into the first six
    U8 DoubleThreat;
    U8 FullAttack;
    U8 Reserved560[5];  // the defaults write 1, 0, 0 and 0 into the first four
    I32 PlanStats[16];  // counters nobody reads
    I16 LinkBonus;
    I16 DefendBonus;
    I16 HoldBonus;
    I16 Reserved635;
    OneBased<PlanEntry, kEntries> Entries;
    I32 PlanScore;
};
static_assert(sizeof(FrancePlan) == 701);
static_assert(offsetof(FrancePlan, PlanDays) == 522 && offsetof(FrancePlan, SwitchDue) == 532);
static_assert(offsetof(FrancePlan, AllowedInScenario) == 541 &&
              offsetof(FrancePlan, DoubleThreat) == 558);
static_assert(offsetof(FrancePlan, PlanStats) == 565 && offsetof(FrancePlan, LinkBonus) == 629);
static_assert(offsetof(FrancePlan, Entries) == 637 && offsetof(FrancePlan, PlanScore) == 697);

struct CoalitionPlan {
    OneBased<SwitchSlot, kWaysOut> SwitchSlots;
    I16 PlanDays;
    I16 Reserved466[2];  // settings nobody reads; the defaults write 10 into the second
    I16 ConfidenceFloor;
    I16 PreviousPlan;
    U8 SwitchDue;
    I32 VpAtStart;
    I32 VpAtSwitch;
    OneBased<U8, kScenarios> AllowedInScenario;
    U8 AvoidThreatened;
    U8 RaidSupply;
    U8 RandomAttackBonus;
    U8 ThreatAttackBonus;
    U8 KeepHoldValues;
    U8 Reserved495[4];
    U8 DoubleThreat;
    U8 FullAttack;
    U8 Reserved501[2];
    I32 PlanStats[13];  // counters nobody reads
    I16 LinkBonus;
    I16 DefendBonus;
    I16 HoldBonus;
    I16 Reserved561;
    OneBased<PlanEntry, kEntries> Entries;
    I32 PlanScore;
};
static_assert(sizeof(CoalitionPlan) == 627);
static_assert(offsetof(CoalitionPlan, PlanDays) == 464 &&
              offsetof(CoalitionPlan, SwitchDue) == 474);
static_assert(offsetof(CoalitionPlan, AllowedInScenario) == 483 &&
              offsetof(CoalitionPlan, KeepHoldValues) == 494);
static_assert(offsetof(CoalitionPlan, DoubleThreat) == 499 &&
              offsetof(CoalitionPlan, PlanStats) == 503);
static_assert(offsetof(CoalitionPlan, LinkBonus) == 555 && offsetof(CoalitionPlan, Entries) == 563);
static_assert(offsetof(CoalitionPlan, PlanScore) == 623);

// A battle plan the human player chose, kept for the computer's battle planning.
struct BattlePlanEntry {
    I16 BattleEntrySide;  // 0: free entry
    I16 BattleEntryPlan;  // battle plan 1..10
};
static_assert(sizeof(BattlePlanEntry) == 4);

}  // namespace history

// One plan of one side, whichever side's layout holds it. A view: cheap to copy, valid while the
// buffer lives.
class HistoryPlan {
  public:
    HistoryPlan() = default;
    explicit HistoryPlan(history::FrancePlan& plan) : france_(&plan) {}
    explicit HistoryPlan(history::CoalitionPlan& plan) : coalition_(&plan) {}

    bool Exists() const { return france_ != nullptr || coalition_ != nullptr; }

    history::SwitchSlot& Slot(int k) const;  // ways out 1..8
    history::PlanEntry& Entry(int k) const;  // 1..10

    I16& PlanDays() const { return Pick(&F::PlanDays, &C::PlanDays); }
    I16& ConfidenceFloor() const { return Pick(&F::ConfidenceFloor, &C::ConfidenceFloor); }
    I16& PreviousPlan() const { return Pick(&F::PreviousPlan, &C::PreviousPlan); }
    U8& SwitchDue() const { return Pick(&F::SwitchDue, &C::SwitchDue); }
    I32& VpAtStart() const { return Pick(&F::VpAtStart, &C::VpAtStart); }
    I32& VpAtSwitch() const { return Pick(&F::VpAtSwitch, &C::VpAtSwitch); }
    // The flag of scenario 1..7.
    U8& AllowedInScenario(int scenario) const;
    bool AllowedIn(int scenario) const { return AllowedInScenario(scenario) != 0; }
    U8& AvoidThreatened() const { return Pick(&F::AvoidThreatened, &C::AvoidThreatened); }
    U8& RaidSupply() const { return Pick(&F::RaidSupply, &C::RaidSupply); }
    U8& RandomAttackBonus() const { return Pick<U8>(nullptr, &C::RandomAttackBonus); }
    U8& ThreatAttackBonus() const { return Pick<U8>(nullptr, &C::ThreatAttackBonus); }
    U8& KeepHoldValues() const { return Pick<U8>(nullptr, &C::KeepHoldValues); }
    U8& DoubleThreat() const { return Pick(&F::DoubleThreat, &C::DoubleThreat); }
    U8& FullAttack() const { return Pick(&F::FullAttack, &C::FullAttack); }
    I16& LinkBonus() const { return Pick(&F::LinkBonus, &C::LinkBonus); }
    I16& DefendBonus() const { return Pick(&F::DefendBonus, &C::DefendBonus); }
    I16& HoldBonus() const { return Pick(&F::HoldBonus, &C::HoldBonus); }
    I32& PlanScore() const { return Pick(&F::PlanScore, &C::PlanScore); }

    history::FrancePlan* France() const { return france_; }
    history::CoalitionPlan* Coalition() const { return coalition_; }

  private:
    using F = history::FrancePlan;
    using C = history::CoalitionPlan;

    // The field of whichever record the view holds; a zeroed throw-away value when it holds none
    // or the field does not exist on its side.
    template <typename T>
    T& Pick(T F::*france, T C::*coalition) const {
        if (france_ != nullptr && france != nullptr) return france_->*france;
        if (coalition_ != nullptr && coalition != nullptr) return coalition_->*coalition;
        static thread_local T scratch{};
        scratch = T{};
        return scratch;
    }

    history::FrancePlan* france_ = nullptr;
    history::CoalitionPlan* coalition_ = nullptr;
};

// The whole buffer, 45,754 bytes. The history files hold its first 45,753 bytes (everything up to
// the low byte of BattleEntryCount).
struct HistoryBuffer {
    U8 Reserved0[200];
    OneBased<OneBased<history::DayRecord, history::kCities>, history::kDays> Days;
    OneBased<history::FrancePlan, history::kPlans> FrancePlans;
    OneBased<history::CoalitionPlan, history::kPlans> CoalitionPlans;
    OneBased<history::BattlePlanEntry, history::kBattlePlans> BattlePlans;
    // The last battle's result for the pair (plan of the side shown first, plan of the other).
    OneBased<OneBased<I32, history::kBattlePlanCodes>, history::kBattlePlanCodes> OutcomeMatrix;
    I16 BattleEntryCount;

    static constexpr std::size_t kSize = 45'754;
    static constexpr std::size_t kFileSize = 45'753;

    // Plan p (1..9) of side 1 (France) or 2 (the Coalition); an empty view for any other index.
    HistoryPlan Plan(int side, int p);
    history::PlanEntry& Entry(int side, int p, int k) { return Plan(side, p).Entry(k); }
    history::SwitchSlot& Slot(int side, int p, int k) { return Plan(side, p).Slot(k); }
    history::DayRecord& Day(int day, int city) {
        return Days[static_cast<std::size_t>(day)][static_cast<std::size_t>(city)];
    }
    history::BattlePlanEntry& BattlePlan(int i) { return BattlePlans[static_cast<std::size_t>(i)]; }
    I32& Outcome(int a, int b) {
        return OutcomeMatrix[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
    }

    std::span<std::uint8_t, kSize> Bytes() {
        return std::span<std::uint8_t, kSize>(reinterpret_cast<std::uint8_t*>(this), kSize);
    }
    std::span<const std::uint8_t, kSize> Bytes() const {
        return std::span<const std::uint8_t, kSize>(reinterpret_cast<const std::uint8_t*>(this),
                                                    kSize);
    }
};
static_assert(sizeof(HistoryBuffer) == HistoryBuffer::kSize && alignof(HistoryBuffer) == 1);
static_assert(offsetof(HistoryBuffer, Days) == 200 &&
              offsetof(HistoryBuffer, FrancePlans) == 31'400);
static_assert(offsetof(HistoryBuffer, CoalitionPlans) == 37'709 &&
              offsetof(HistoryBuffer, BattlePlans) == 43'352);
static_assert(offsetof(HistoryBuffer, OutcomeMatrix) == 45'352 &&
              offsetof(HistoryBuffer, BattleEntryCount) == 45'752);

}  // namespace corvel
