/*
 * Builds the default computer plans of both sides as compile-time tables and copies them into a
 * history buffer. The small builders Take, Hold, Held and NotHeld make plan entries and way-out
 * conditions. To groups conditions under a next plan and a base. Plan packs scenario flags,
 * switches, entries and ways out into a DefaultPlan, leaving unlisted slots zeroed.
 * WriteDefaultPlans walks France's eight plans and then the Coalition's eight, hands each to
 * WritePlan, and then sets a few side-only record fields to fixed values.
 */
#include "engine/ai/history_defaults.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include "engine/scenarios/city_list.h"
#include "engine/state/record_layout.h"

namespace corvel {

namespace {

using namespace city;

// One target of a plan. WritePlan copies city and value into EntryCity and EntryValue, and stores
// take as EntryTarget: 1 for a city to capture (Take), 0 for one to hold (Hold).
struct DefaultEntry {
    int city = 0;
    bool take = false;
    int value = 0;
};

// One condition of a way out, written as ItemCity, ItemHeld and ItemValue. held is true for Held
// and false for NotHeld.
struct DefaultItem {
    int city = 0;
    bool held = false;
    int value = 0;
};

// A switch to plan nextPlan. base becomes SlotBase; the stored SlotWeight is reset to 0 when
// written.
struct DefaultWayOut {
    int nextPlan = 0;
    int base = 0;
    // Slots past the listed items stay value-initialised: city 0, not held, value 0. PlanProblem
    // accepts city 0, so a buffer written from these tables passes its range check.
    std::array<DefaultItem, history::kSlotItems> items{};
};

// The default member values are the French settings; French changes only avoidThreatened, while
// Coalition sets every field.
struct DefaultSwitches {
    int confidenceFloor = 1;
    int avoidThreatened = 0;
    int raidSupply = 1;
    int randomAttackBonus = 0;  // Coalition plans only
    int threatAttackBonus = 0;  // Coalition plans only
    int keepHoldValues = 0;     // Coalition plans only
    int doubleThreat = 1;
    int fullAttack = 1;
    int linkBonus = 25;
    int defendBonus = 5;
    int holdBonus = 1;
};

struct DefaultPlan {
    int plan = 0;
    // Index 0 is never read by WritePlan. An empty scenario list, as in France plans 4, 5, 6 and
    // 8, leaves the plan allowed in no scenario.
    std::array<bool, history::kScenarios + 1> allowed{};  // by scenario 1..7
    DefaultSwitches switches;
    std::array<DefaultEntry, history::kEntries> entries{};
    std::array<DefaultWayOut, history::kWaysOut> waysOut{};
};

// Take and Hold differ only in the take flag; Held and NotHeld differ only in the held flag.
constexpr DefaultEntry Take(int city, int value) {
    return {city, true, value};
}
constexpr DefaultEntry Hold(int city, int value) {
    return {city, false, value};
}
constexpr DefaultItem Held(int city, int value) {
    return {city, true, value};
}
constexpr DefaultItem NotHeld(int city, int value) {
    return {city, false, value};
}

// Copies the items in the given order into slots 0, 1, 2 and so on, which WritePlan stores as
// items 1, 2, 3. Slots that are not listed keep their zero defaults.
constexpr DefaultWayOut To(int plan, int base, std::initializer_list<DefaultItem> items) {
    DefaultWayOut way{plan, base, {}};
    std::size_t m = 0;
    for (const DefaultItem& item : items)
        way.items[m++] = item;
    return way;
}

// For example, Plan(1, {1, 2, 3}, ...) sets allowed[1] to allowed[3] and leaves the other indices
// false. Entries and ways out fill from index 0, so the first one listed becomes Entry(1) or
// Slot(1) in the buffer.
constexpr DefaultPlan Plan(int plan, std::initializer_list<int> scenarios, DefaultSwitches switches,
                           std::initializer_list<DefaultEntry> entries,
                           std::initializer_list<DefaultWayOut> waysOut) {
    DefaultPlan result{};
    result.plan = plan;
    for (const int scenario : scenarios)
        result.allowed[static_cast<std::size_t>(scenario)] = true;
    result.switches = switches;
    std::size_t k = 0;
    for (const DefaultEntry& entry : entries)
        result.entries[k++] = entry;
    k = 0;
    for (const DefaultWayOut& way : waysOut)
        result.waysOut[k++] = way;
    return result;
}

// Every French plan shares its switches and weights; only AvoidThreatened differs.
constexpr DefaultSwitches French(int avoidThreatened) {
    // For example, French(1) gives floor 1, avoidThreatened 1, raidSupply 1, the three
    // Coalition-only switches 0, doubleThreat 1, fullAttack 1, link 25, defend 5 and hold 1.
    DefaultSwitches s;
    s.avoidThreatened = avoidThreatened;
    return s;
}

// ConfidenceFloor; AvoidThreatened, RaidSupply, RandomAttackBonus, ThreatAttackBonus,
// KeepHoldValues, DoubleThreat, FullAttack; LinkBonus, DefendBonus, HoldBonus.
constexpr DefaultSwitches Coalition(int floor, std::array<int, 7> flags, int link, int defend,
                                    int hold) {
    // The flags go by position. For example, Coalition(1, {0, 1, 0, 1, 1, 1, 0}, 15, 2, 1) gives
    // avoidThreatened 0, raidSupply 1, randomAttackBonus 0, threatAttackBonus 1, keepHoldValues 1,
    // doubleThreat 1, fullAttack 0, link 15, defend 2 and hold 1.
    return {floor,    flags[0], flags[1], flags[2], flags[3], flags[4],
            flags[5], flags[6], link,     defend,   hold};
}

// The plans of France: the Danube valley first, then eastwards to Vienna and into Bohemia and
// Moravia. Plan 9 is empty.
constexpr std::array<DefaultPlan, 8> kFrancePlans = {
    Plan(
        1, {1, 2, 3}, French(0),
        {Take(Ellwangen, 20), Take(Giengen, 20), Take(Ulm, 50), Take(Gunzburg, 20)},
        {To(2, 20,
            {NotHeld(Pappenheim, 12), NotHeld(Nurnburg, 12), NotHeld(Donauworth, 12),
             NotHeld(Donauworth, 12), Held(Ulm, 12), Held(Ellwangen, 12), Held(Giengen, 12),
             Held(Gunzburg, 12)}),
         To(3, 10,
            {NotHeld(Munich, 12), NotHeld(Augsburg, 12), Held(Donauworth, 12), Held(Regensberg, 12),
             Held(Ulm, 12), Held(Ellwangen, 12), Held(Giengen, 12), Held(Gunzburg, 12)})}),
    Plan(
        2, {4, 5, 6}, French(1),
        {Take(Donauworth, 30), Take(Ingolstadt, 25), Take(Regensberg, 20), Take(Nurnburg, 20),
         Take(Neumarkt, 10)},
        {To(1, 20, {NotHeld(Ulm, 20)}),
         To(3, 10,
            {Held(Donauworth, 12), Held(Regensberg, 12), Held(Ingolstadt, 12), Held(Nurnburg, 12),
             NotHeld(Eckmuhl, 12), NotHeld(Augsburg, 12), NotHeld(Munich, 12),
             NotHeld(Landshut, 12)}),
         To(4, 20,
            {Held(Donauworth, 12), Held(Regensberg, 12), Held(Ingolstadt, 12), Held(Nurnburg, 12),
             NotHeld(Deggendorf, 17), NotHeld(Passau, 17), NotHeld(Linz, 17)}),
         To(6, 10,
            {Held(Donauworth, 12), Held(Regensberg, 12), Held(Ingolstadt, 12), Held(Nurnburg, 12),
             NotHeld(Cham, 13), NotHeld(Pilsen, 13), NotHeld(Wimperk, 13), NotHeld(Budweis, 13)})}),
    Plan(3, {4, 5, 6}, French(1),
         {Take(Augsburg, 30), Take(Munich, 25), Take(Landshut, 15), Take(Braunau, 20),
          Take(Landau, 10), Take(Eckmuhl, 20)},
         {To(2, 20,
             {NotHeld(Regensberg, 17), NotHeld(Ingolstadt, 17), NotHeld(Donauworth, 17),
              Held(Ulm, 16), Held(Augsburg, 16), Held(Munich, 16)}),
          To(4, 10,
             {NotHeld(Deggendorf, 16), NotHeld(Passau, 16), NotHeld(Linz, 16), Held(Ulm, 13),
              Held(Augsburg, 13), Held(Munich, 13), Held(Donauworth, 13)}),
          To(1, 10, {Held(Ulm, 20)})}),
    Plan(4, {}, French(1),
         {Take(Deggendorf, 10), Take(Passau, 25), Take(Linz, 25), Take(Enns, 20),
          Take(Schaerding, 15)},
         {To(2, 20,
             {NotHeld(Pappenheim, 15), NotHeld(Nurnburg, 15), NotHeld(Donauworth, 15),
              NotHeld(Augsburg, 15), Held(Ulm, 25)}),
          To(3, 10,
             {Held(Ulm, 14), NotHeld(Munich, 14), NotHeld(Augsburg, 14), Held(Donauworth, 14),
              Held(Eckmuhl, 14), Held(Landshut, 14), Held(Landau, 14)}),
          To(5, 20,
             {Held(Ulm, 7), Held(Munich, 7), Held(Augsburg, 7), Held(Donauworth, 7),
              Held(Eckmuhl, 7), Held(Landshut, 7), Held(Landau, 7), NotHeld(StPolten, 16),
              NotHeld(Krems, 16), NotHeld(Zwettel, 16)}),
          To(6, 10,
             {Held(Ulm, 7), Held(Munich, 7), Held(Augsburg, 7), Held(Donauworth, 7),
              Held(Eckmuhl, 7), Held(Landshut, 7), Held(Landau, 7), NotHeld(Pilsen, 16),
              NotHeld(Budweis, 16), NotHeld(Wimperk, 16)}),
          To(1, 10, {Held(Ulm, 20)})}),
    Plan(5, {}, French(1), {Take(StPolten, 20), Take(Krems, 25), Take(Zwettel, 15)},
         {To(4, 20,
             {Held(Regensberg, 10), Held(Passau, 10), Held(Linz, 15), NotHeld(Krems, 25),
              NotHeld(StPolten, 15), NotHeld(Zwettel, 15)}),
          To(6, 10,
             {Held(Regensberg, 10), Held(Passau, 10), Held(Linz, 15), NotHeld(Cham, 10),
              NotHeld(Pilsen, 15), NotHeld(Budweis, 15), NotHeld(Wimperk, 15)}),
          To(7, 10,
             {Held(Regensberg, 10), Held(Passau, 10), Held(Linz, 0), NotHeld(Vienna, 20),
              NotHeld(Wagram, 20), NotHeld(Pressburg, 20)}),
          To(1, 10, {Held(Ulm, 20)})}),
    Plan(6, {}, French(1), {Take(Cham, 20), Take(Pilsen, 20), Take(Wimperk, 15), Take(Budweis, 20)},
         {To(2, 20,
             {NotHeld(Regensberg, 25), NotHeld(Nurnburg, 25), NotHeld(Donauworth, 25),
              NotHeld(Eckmuhl, 25)}),
          To(4, 10,
             {Held(Cham, 15), Held(Augsburg, 15), Held(Regensberg, 15), NotHeld(Passau, 18),
              NotHeld(Linz, 18), NotHeld(Deggendorf, 18)}),
          To(5, 10,
             {Held(Cham, 15), Held(Donauworth, 15), Held(Ingolstadt, 15), NotHeld(Deggendorf, 18),
              NotHeld(Passau, 18), NotHeld(Zwettel, 18)}),
          To(1, 10, {Held(Ulm, 20)})}),
    Plan(7, {7}, French(1), {Take(Vienna, 50), Take(Wagram, 20), Take(Pressburg, 20)},
         {To(5, 20,
             {Held(Linz, 17), Held(Passau, 17), Held(Krems, 17), Held(Vienna, 17),
              NotHeld(Zwettel, 20)}),
          To(8, 10, {NotHeld(Brunn, 17), NotHeld(Olmutz, 17)}), To(1, 10, {Held(Ulm, 20)})}),
    Plan(8, {}, French(1), {Take(Brunn, 20), Take(Olmutz, 20)},
         {To(6, 20, {NotHeld(Pilsen, 20), Held(Linz, 20)}),
          To(7, 10, {NotHeld(Vienna, 25), Held(Linz, 25)})}),
};

// The plans of the Coalition: from the Bohemian border and the Inn westwards, or falling back on
// Vienna and Moravia. Plan 9 is empty.
constexpr std::array<DefaultPlan, 8> kCoalitionPlans = {
    Plan(1, {6}, Coalition(1, {0, 1, 0, 1, 1, 1, 0}, 15, 2, 1),
         {Take(Cham, 20), Take(Schwandorf, 10), Take(Amberg, 20), Take(Neumarkt, 15),
          Take(Regensberg, 20), Take(Straubing, 10)},
         {To(3, 10,
             {NotHeld(Budweis, 30), NotHeld(Wimperk, 30), NotHeld(Passau, 30), Held(Linz, 10)}),
          To(4, 20, {Held(Straubing, 25), Held(Regensberg, 35), NotHeld(Ulm, 40)})}),
    Plan(2, {3, 4, 5}, Coalition(1, {0, 1, 1, 1, 1, 1, 0}, 25, 5, 5),
         {Take(Passau, 20), Take(Straubing, 10), Take(Landshut, 20), Take(Munich, 15),
          Take(Eckmuhl, 20), Take(Freising, 10)},
         {To(3, 10,
             {NotHeld(Budweis, 30), NotHeld(Wimperk, 30), NotHeld(Passau, 30), Held(Linz, 10)}),
          To(4, 20, {Held(Straubing, 25), Held(Regensberg, 35), NotHeld(Ulm, 40)})}),
    Plan(3, {3}, Coalition(1, {0, 1, 0, 1, 1, 1, 0}, 3, 25, 15),
         {Take(Wimperk, 20), Take(Budweis, 10), Take(Zwettel, 10), Take(Krems, 15)},
         {To(1, 10,
             {Held(Wimperk, 15), Held(Budweis, 15), Held(Krems, 15), NotHeld(Regensberg, 15),
              NotHeld(Straubing, 15), NotHeld(Cham, 15)}),
          To(5, 25, {Held(Vienna, 33), NotHeld(Linz, 33), NotHeld(Krems, 33)})}),
    Plan(4, {3}, Coalition(1, {0, 1, 0, 1, 0, 1, 0}, 25, 5, 10),
         {Take(Regensberg, 20), Take(Ingolstadt, 10), Take(Donauworth, 20), Take(Augsburg, 10),
          Take(Gunzburg, 15), Take(Ulm, 20)},
         {To(3, 10,
             {NotHeld(Regensberg, 25), NotHeld(Linz, 25), NotHeld(Passau, 25),
              NotHeld(Krems, 25)})}),
    Plan(
        5, {7}, Coalition(1, {1, 0, 0, 0, 0, 0, 0}, 3, 25, 15),
        {Take(Pressburg, 20), Take(Vienna, 10), Take(Wagram, 20), Take(StPolten, 15),
         Take(Krems, 20)},
        {To(6, 10, {Held(Vienna, 20), NotHeld(Regensberg, 20), Held(Krems, 20), NotHeld(Linz, 20)}),
         To(2, 10, {Held(Vienna, 25), NotHeld(Passau, 33), NotHeld(Krems, 33), NotHeld(Linz, 33)}),
         To(1, 10, {NotHeld(Vienna, 33), Held(Olmutz, 33), Held(Brunn, 33)})}),
    Plan(6, {7}, Coalition(1, {0, 1, 0, 1, 1, 1, 0}, 3, 15, 10),
         {Take(Brunn, 20), Take(Wagram, 10), Take(Olmutz, 20), Take(Vienna, 15)},
         {To(5, 10,
             {Held(Olmutz, 15), Held(Brunn, 14), NotHeld(Pressburg, 14), NotHeld(Vienna, 14),
              NotHeld(Wagram, 14), NotHeld(StPolten, 14), NotHeld(Krems, 14)})}),
    Plan(7, {1, 2}, Coalition(2, {0, 1, 1, 1, 1, 1, 0}, 15, 15, 15),
         {Take(Pappenheim, 20), Take(Giengen, 10), Take(Ellwangen, 20), Hold(Gunzburg, 15),
          Hold(Donauworth, 20), Hold(Ingolstadt, 15)},
         {To(3, 10,
             {NotHeld(Wimperk, 15), NotHeld(Budweis, 15), NotHeld(Krems, 15), Held(Ingolstadt, 15),
              NotHeld(Nurnburg, 15), NotHeld(Gunzerhausen, 15)}),
          To(8, 10,
             {Held(Ulm, 15), Held(Donauworth, 15), Held(Ingolstadt, 15), Held(Augsburg, 15)})}),
    Plan(8, {}, Coalition(1, {1, 0, 0, 0, 0, 0, 0}, 25, 15, 15),
         {Take(Kraisherm, 20), Take(Rothenberg, 10), Take(Nurnburg, 20), Take(Gunzerhausen, 15)},
         {To(7, 10,
             {Held(Ulm, 15), Held(Donauworth, 15), Held(Regensberg, 15), NotHeld(Kraisherm, 12),
              NotHeld(Rothenberg, 12), NotHeld(Nurnburg, 12), NotHeld(Gunzerhausen, 12)})}),
};

// Casts a table int down to the width of the record field it is stored in.
template <typename T>
T Narrow(int value) {
    return static_cast<T>(value);
}

// HistoryPlan is taken by const reference yet written through, because its accessors return
// references into the buffer. The plan's slots are overwritten whether or not the table lists
// them.
void WritePlan(const HistoryPlan& plan, const DefaultPlan& data) {
    // Scenario numbers run from 1, matching the table's index; the unused index 0 is skipped.
    for (int scenario = 1; scenario <= history::kScenarios; ++scenario)
        plan.AllowedInScenario(scenario) =
            static_cast<U8>(data.allowed[static_cast<std::size_t>(scenario)]);
    const DefaultSwitches& s = data.switches;
    plan.ConfidenceFloor() = Narrow<std::int16_t>(s.confidenceFloor);
    plan.AvoidThreatened() = Narrow<U8>(s.avoidThreatened);
    plan.RaidSupply() = Narrow<U8>(s.raidSupply);
    plan.RandomAttackBonus() = Narrow<U8>(s.randomAttackBonus);
    plan.ThreatAttackBonus() = Narrow<U8>(s.threatAttackBonus);
    plan.KeepHoldValues() = Narrow<U8>(s.keepHoldValues);
    plan.DoubleThreat() = Narrow<U8>(s.doubleThreat);
    plan.FullAttack() = Narrow<U8>(s.fullAttack);
    plan.LinkBonus() = Narrow<std::int16_t>(s.linkBonus);
    plan.DefendBonus() = Narrow<std::int16_t>(s.defendBonus);
    plan.HoldBonus() = Narrow<std::int16_t>(s.holdBonus);
    // Entry(k) counts from 1 and the table from 0, hence k - 1. Unlisted entries are written as
    // city 0, target 0 and value 0.
    for (int k = 1; k <= history::kEntries; ++k) {
        const DefaultEntry& entry = data.entries[static_cast<std::size_t>(k - 1)];
        history::PlanEntry& stored = plan.Entry(k);
        stored.EntryCity = Narrow<std::int16_t>(entry.city);
        // EntryHeld is not in the table; every entry starts with it at 0.
        stored.EntryHeld = 0;
        stored.EntryTarget = static_cast<U8>(entry.take);
        stored.EntryValue = Narrow<std::int16_t>(entry.value);
    }
    for (int k = 1; k <= history::kWaysOut; ++k) {
        const DefaultWayOut& way = data.waysOut[static_cast<std::size_t>(k - 1)];
        history::SwitchSlot& slot = plan.Slot(k);
        slot.NextPlan = Narrow<std::int16_t>(way.nextPlan);
        slot.SlotBase = Narrow<std::int16_t>(way.base);
        // Only the base comes from the table; the weight starts at 0 in each slot.
        slot.SlotWeight = 0;
        // Writes all kSlotItems items, so items the way out does not list overwrite the buffer
        // with zeros.
        for (int m = 1; m <= history::kSlotItems; ++m) {
            const DefaultItem& item = way.items[static_cast<std::size_t>(m - 1)];
            history::SlotItem& stored = slot.Item(m);
            stored.ItemCity = Narrow<std::int16_t>(item.city);
            stored.ItemHeld = static_cast<U8>(item.held);
            stored.ItemValue = Narrow<std::int16_t>(item.value);
        }
    }
}

}  // namespace

// Only plan numbers that appear in the tables (1 to 8) are touched, so Plan(side, 9) keeps
// whatever the buffer held. The fields named Reserved are then set to fixed values that WritePlan
// does not cover.
void WriteDefaultPlans(HistoryBuffer& buffer) {
    for (const DefaultPlan& data : kFrancePlans) {
        const HistoryPlan plan = buffer.Plan(kSideFrance, data.plan);
        WritePlan(plan, data);
        // France() gives the France-only part of the plan record; the Coalition loop below uses
        // Coalition() for its own part.
        history::FrancePlan& record = *plan.France();
        record.Reserved524[1] = 10;
        for (std::size_t i = 0; i < 6; ++i)
            record.Reserved550[i] = 1;
        record.Reserved560[0] = 1;
    }
    for (const DefaultPlan& data : kCoalitionPlans) {
        const HistoryPlan plan = buffer.Plan(kSideCoalition, data.plan);
        WritePlan(plan, data);
        plan.Coalition()->Reserved466[1] = 10;
    }
}

}  // namespace corvel
