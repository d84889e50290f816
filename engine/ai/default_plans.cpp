/*
 * Builds the computer opponent's built-in plan book for both sides and hands it out as one shared
 * read-only table. BuildDefaults fills book[side][plan] one record at a time. It uses Entries to
 * pack (city, target, value) triples into a zeroed entry array. It uses Slot to pack a destination
 * plan, a base and (city, held, value) items into one way out. DefaultPlans runs BuildDefaults
 * once, on its first call, and every later call returns that same book.
 */
#include <initializer_list>

#include "engine/ai/plan_entries.h"

namespace corvel {

namespace {

// Shape of one braced triple handed to Entries, in the order the lists below use: {46, 1, 50} is
// city 46, target 1 (take), value 50.
struct EntrySpec {
    std::int16_t city;
    std::uint8_t target;
    std::int16_t value;
};
// Shape of one braced triple handed to Slot: {46, 1, 12} is city 46, held flag 1, value 12.
struct ItemSpec {
    std::int16_t city;
    std::uint8_t held;
    std::int16_t value;
};

// Copies the specs in list order into positions 0, 1, 2 and on of a value-initialized array, with
// 0 in each entry's second field. A four-item list therefore leaves every later entry all zero.
// The list must not be longer than kPlanEntries, since k is never checked.
std::array<PlanEntry, kPlanEntries> Entries(std::initializer_list<EntrySpec> specs) {
    std::array<PlanEntry, kPlanEntries> entries{};
    std::size_t k = 0;
    for (const EntrySpec& spec : specs)
        entries[k++] = PlanEntry{spec.city, 0, spec.target, spec.value};
    return entries;
}

// A way out to plan `next`: its base score and its items (city, counts when held, value).
SwitchSlot Slot(std::int16_t next, std::int16_t base, std::initializer_list<ItemSpec> specs) {
    SwitchSlot slot;
    slot.NextPlan = next;
    slot.SlotBase = base;
    // Items are filled from index 0 in list order; as in Entries, the list length is not checked
    // against the capacity of Items.
    std::size_t k = 0;
    for (const ItemSpec& spec : specs)
        slot.Items[k++] = SlotItem{spec.city, spec.held, spec.value};
    return slot;
}

// Entries are (city, 1 take / 0 hold, value). Plan 9 of each side is empty; every French plan
// leaves at confidence 1, raids supply, doubles the threat it defends against and attacks in
// full, with link bonus 25, defend bonus 5 and hold bonus 1.
PlanBook BuildDefaults() {
    // Value-initialized, so every flag, bonus, entry and slot that a record below does not set
    // stays zero.
    PlanBook book{};
    // France.
    {
        // The book is indexed [side][plan], side 1 being France and side 2 the Coalition as the
        // section comments mark them. This is the only French plan without AvoidThreatened, and it
        // carries scenario flags 0, 1 and 2.
        PlanRecord& p = book[1][1];
        p.AllowedInScenario[0] = 1;
        p.AllowedInScenario[1] = 1;
        p.AllowedInScenario[2] = 1;
        p.ConfidenceFloor = 1;
        p.RaidSupply = 1;
        p.DoubleThreat = 1;
        p.FullAttack = 1;
        p.LinkBonus = 25;
        p.DefendBonus = 5;
        p.HoldBonus = 1;
        // take Ellwangen, take Giengen, take Ulm, take Gunzburg
        p.Entries = Entries({{11, 1, 20}, {14, 1, 20}, {46, 1, 50}, {16, 1, 20}});
        // Both ways out of plan 1 require its four entry cities 46, 11, 14 and 16 held. They
        // differ only in the other cities they list, and lead to plan 2 with base 20 or to plan 3
        // with base 10.
        p.Slots[0] = Slot(2, 20,
                          {{33, 0, 12},
                           {31, 0, 12},
                           {9, 0, 12},
                           {9, 0, 12},
                           {46, 1, 12},
                           {11, 1, 12},
                           {14, 1, 12},
                           {16, 1, 12}});
        p.Slots[1] = Slot(3, 10,
                          {{27, 0, 12},
                           {2, 0, 12},
                           {9, 1, 12},
                           {39, 1, 12},
                           {46, 1, 12},
                           {11, 1, 12},
                           {14, 1, 12},
                           {16, 1, 12}});
    }
    {
        // Plans 2 and 3 both carry scenario flags 3, 4 and 5; plan 1 carries 0 to 2, so the French
        // flags set here never overlap between plans 1 and 2.
        PlanRecord& p = book[1][2];
        p.AllowedInScenario[3] = 1;
        p.AllowedInScenario[4] = 1;
        p.AllowedInScenario[5] = 1;
        p.ConfidenceFloor = 1;
        p.AvoidThreatened = 1;
        p.RaidSupply = 1;
        p.DoubleThreat = 1;
        p.FullAttack = 1;
        p.LinkBonus = 25;
        p.DefendBonus = 5;
        p.HoldBonus = 1;
        // take Donauworth, take Ingolstadt, take Regensberg, take Nurnburg, take Neumarkt
        p.Entries = Entries({{9, 1, 30}, {19, 1, 25}, {39, 1, 20}, {31, 1, 20}, {29, 1, 10}});
        // A single condition: the way back to plan 1 lists only city 46, as not held.
        p.Slots[0] = Slot(1, 20, {{46, 0, 20}});
        // Slots 1 to 3 each begin with cities 9, 39, 19 and 31 held, four of this plan's five
        // entries (29 is left out). Each then lists as not held only cities that are entries of
        // the plan it leads to, for example 10, 2, 27 and 25 of plan 3.
        p.Slots[1] = Slot(3, 10,
                          {{9, 1, 12},
                           {39, 1, 12},
                           {19, 1, 12},
                           {31, 1, 12},
                           {10, 0, 12},
                           {2, 0, 12},
                           {27, 0, 12},
                           {25, 0, 12}});
        p.Slots[2] = Slot(4, 20,
                          {{9, 1, 12},
                           {39, 1, 12},
                           {19, 1, 12},
                           {31, 1, 12},
                           {8, 0, 17},
                           {34, 0, 17},
                           {26, 0, 17}});
        p.Slots[3] = Slot(6, 10,
                          {{9, 1, 12},
                           {39, 1, 12},
                           {19, 1, 12},
                           {31, 1, 12},
                           {7, 0, 13},
                           {35, 0, 13},
                           {49, 0, 13},
                           {6, 0, 13}});
    }
    {
        PlanRecord& p = book[1][3];
        p.AllowedInScenario[3] = 1;
        p.AllowedInScenario[4] = 1;
        p.AllowedInScenario[5] = 1;
        p.ConfidenceFloor = 1;
        p.AvoidThreatened = 1;
        p.RaidSupply = 1;
        p.DoubleThreat = 1;
        p.FullAttack = 1;
        p.LinkBonus = 25;
        p.DefendBonus = 5;
        p.HoldBonus = 1;
        // take Augsburg, take Munich, take Landshut, take Braunau, take Landau, take Eckmuhl
        p.Entries =
            Entries({{2, 1, 30}, {27, 1, 25}, {25, 1, 15}, {3, 1, 20}, {24, 1, 10}, {10, 1, 20}});
        // The way back to plan 2 lists plan 2's cities 39, 19 and 9 as not held, alongside 46, 2
        // and 27 held.
        p.Slots[0] = Slot(
            2, 20, {{39, 0, 17}, {19, 0, 17}, {9, 0, 17}, {46, 1, 16}, {2, 1, 16}, {27, 1, 16}});
        p.Slots[1] = Slot(4, 10,
                          {{8, 0, 16},
                           {34, 0, 16},
                           {26, 0, 16},
                           {46, 1, 13},
                           {2, 1, 13},
                           {27, 1, 13},
                           {9, 1, 13}});
        // This way back to plan 1 needs city 46 held, while plan 2's way to plan 1 needs the same
        // city not held.
        p.Slots[2] = Slot(1, 10, {{46, 1, 20}});
    }
    {
        // No scenario flag is set on plan 4; it is named as NextPlan only by ways out of plans 2,
        // 3, 5 and 6.
        PlanRecord& p = book[1][4];
        p.ConfidenceFloor = 1;
        p.AvoidThreatened = 1;
        p.RaidSupply = 1;
        p.DoubleThreat = 1;
        p.FullAttack = 1;
        p.LinkBonus = 25;
        p.DefendBonus = 5;
        p.HoldBonus = 1;
        // take Deggendorf, take Passau, take Linz, take Enns, take Schaerding
        p.Entries = Entries({{8, 1, 10}, {34, 1, 25}, {26, 1, 25}, {12, 1, 20}, {41, 1, 15}});
        p.Slots[0] = Slot(2, 20, {{33, 0, 15}, {31, 0, 15}, {9, 0, 15}, {2, 0, 15}, {46, 1, 25}});
        p.Slots[1] = Slot(3, 10,
                          {{46, 1, 14},
                           {27, 0, 14},
                           {2, 0, 14},
                           {9, 1, 14},
                           {10, 1, 14},
                           {25, 1, 14},
                           {24, 1, 14}});
        // Ten items, the most any slot here carries. Seven held cities at 7 each add up to 49, and
        // three not-held cities at 16 each add up to 48, against a base of 20. The three not-held
        // cities are plan 5's entries 44, 22 and 52.
        p.Slots[2] = Slot(5, 20,
                          {{46, 1, 7},
                           {27, 1, 7},
                           {2, 1, 7},
                           {9, 1, 7},
                           {10, 1, 7},
                           {25, 1, 7},
                           {24, 1, 7},
                           {44, 0, 16},
                           {22, 0, 16},
                           {52, 0, 16}});
        // Same seven held cities as slot 2; only the not-held group changes, to plan 6's entry
        // cities 35, 6 and 49.
        p.Slots[3] = Slot(6, 10,
                          {{46, 1, 7},
                           {27, 1, 7},
                           {2, 1, 7},
                           {9, 1, 7},
                           {10, 1, 7},
                           {25, 1, 7},
                           {24, 1, 7},
                           {35, 0, 16},
                           {6, 0, 16},
                           {49, 0, 16}});
        p.Slots[4] = Slot(1, 10, {{46, 1, 20}});
    }
    {
        // No scenario flag; ways out of plans 4, 6 and 7 lead here.
        PlanRecord& p = book[1][5];
        p.ConfidenceFloor = 1;
        p.AvoidThreatened = 1;
        p.RaidSupply = 1;
        p.DoubleThreat = 1;
        p.FullAttack = 1;
        p.LinkBonus = 25;
        p.DefendBonus = 5;
        p.HoldBonus = 1;
        // take St.Polten, take Krems, take Zwettel
        p.Entries = Entries({{44, 1, 20}, {22, 1, 25}, {52, 1, 15}});
        p.Slots[0] = Slot(
            4, 20, {{39, 1, 10}, {34, 1, 10}, {26, 1, 15}, {22, 0, 25}, {44, 0, 15}, {52, 0, 15}});
        p.Slots[1] = Slot(6, 10,
                          {{39, 1, 10},
                           {34, 1, 10},
                           {26, 1, 15},
                           {7, 0, 10},
                           {35, 0, 15},
                           {6, 0, 15},
                           {49, 0, 15}});
        // Leads to plan 7 once its entry cities 47, 48 and 38 are listed as not held.
        p.Slots[2] = Slot(
            7, 10, {{39, 1, 10}, {34, 1, 10}, {26, 1, 0}, {47, 0, 20}, {48, 0, 20}, {38, 0, 20}});
        p.Slots[3] = Slot(1, 10, {{46, 1, 20}});
    }
    {
        // No scenario flag; ways out of plans 2, 4, 5 and 8 lead here.
        PlanRecord& p = book[1][6];
        p.ConfidenceFloor = 1;
        p.AvoidThreatened = 1;
        p.RaidSupply = 1;
        p.DoubleThreat = 1;
        p.FullAttack = 1;
        p.LinkBonus = 25;
        p.DefendBonus = 5;
        p.HoldBonus = 1;
        // take Cham, take Pilsen, take Wimperk, take Budweis
        p.Entries = Entries({{7, 1, 20}, {35, 1, 20}, {49, 1, 15}, {6, 1, 20}});
        p.Slots[0] = Slot(2, 20, {{39, 0, 25}, {31, 0, 25}, {9, 0, 25}, {10, 0, 25}});
        p.Slots[1] = Slot(
            4, 10, {{7, 1, 15}, {2, 1, 15}, {39, 1, 15}, {34, 0, 18}, {26, 0, 18}, {8, 0, 18}});
        p.Slots[2] = Slot(
            5, 10, {{7, 1, 15}, {9, 1, 15}, {19, 1, 15}, {8, 0, 18}, {34, 0, 18}, {52, 0, 18}});
        p.Slots[3] = Slot(1, 10, {{46, 1, 20}});
    }
    {
        // The only French plan with scenario flag 6. Its city 47 at value 50 matches city 46 at 50
        // in plan 1, the two highest entry values in the book.
        PlanRecord& p = book[1][7];
        p.AllowedInScenario[6] = 1;
        p.ConfidenceFloor = 1;
        p.AvoidThreatened = 1;
        p.RaidSupply = 1;
        p.DoubleThreat = 1;
        p.FullAttack = 1;
        p.LinkBonus = 25;
        p.DefendBonus = 5;
        p.HoldBonus = 1;
        // take Vienna, take Wagram, take Pressburg
        p.Entries = Entries({{47, 1, 50}, {48, 1, 20}, {38, 1, 20}});
        p.Slots[0] = Slot(5, 20, {{26, 1, 17}, {34, 1, 17}, {22, 1, 17}, {47, 1, 17}, {52, 0, 20}});
        // The only way into French plan 8, whose two entries are exactly these cities 4 and 32.
        p.Slots[1] = Slot(8, 10, {{4, 0, 17}, {32, 0, 17}});
        p.Slots[2] = Slot(1, 10, {{46, 1, 20}});
    }
    {
        // No scenario flag and no way back to plan 1; its two slots lead to plans 6 and 7 only.
        PlanRecord& p = book[1][8];
        p.ConfidenceFloor = 1;
        p.AvoidThreatened = 1;
        p.RaidSupply = 1;
        p.DoubleThreat = 1;
        p.FullAttack = 1;
        p.LinkBonus = 25;
        p.DefendBonus = 5;
        p.HoldBonus = 1;
        // take Brunn, take Olmutz
        p.Entries = Entries({{4, 1, 20}, {32, 1, 20}});
        p.Slots[0] = Slot(6, 20, {{35, 0, 20}, {26, 1, 20}});
        p.Slots[1] = Slot(7, 10, {{47, 0, 25}, {26, 1, 25}});
    }
    // The Coalition.
    {
        // No Coalition plan sets FullAttack. Only Coalition plans set RandomAttackBonus,
        // ThreatAttackBonus or KeepHoldValues, fields the French plans leave at zero.
        PlanRecord& p = book[2][1];
        p.AllowedInScenario[5] = 1;
        p.ConfidenceFloor = 1;
        p.RaidSupply = 1;
        p.ThreatAttackBonus = 1;
        p.KeepHoldValues = 1;
        p.DoubleThreat = 1;
        p.LinkBonus = 15;
        p.DefendBonus = 2;
        p.HoldBonus = 1;
        // take Cham, take Schwandorf, take Amberg, take Neumarkt, take Regensberg, take Straubing
        p.Entries =
            Entries({{7, 1, 20}, {42, 1, 10}, {1, 1, 20}, {29, 1, 15}, {39, 1, 20}, {43, 1, 10}});
        // Coalition plans 1 and 2 carry these two slots item for item, so both leave for plan 3 or
        // plan 4 under the same conditions.
        p.Slots[0] = Slot(3, 10, {{6, 0, 30}, {49, 0, 30}, {34, 0, 30}, {26, 1, 10}});
        p.Slots[1] = Slot(4, 20, {{43, 1, 25}, {39, 1, 35}, {46, 0, 40}});
    }
    {
        // Flags 2, 3 and 4 overlap Coalition plans 3 and 4, which carry flag 2 only.
        PlanRecord& p = book[2][2];
        p.AllowedInScenario[2] = 1;
        p.AllowedInScenario[3] = 1;
        p.AllowedInScenario[4] = 1;
        p.ConfidenceFloor = 1;
        p.RaidSupply = 1;
        p.RandomAttackBonus = 1;
        p.ThreatAttackBonus = 1;
        p.KeepHoldValues = 1;
        p.DoubleThreat = 1;
        p.LinkBonus = 25;
        p.DefendBonus = 5;
        p.HoldBonus = 5;
        // take Passau, take Straubing, take Landshut, take Munich, take Eckmuhl, take Freising
        p.Entries =
            Entries({{34, 1, 20}, {43, 1, 10}, {25, 1, 20}, {27, 1, 15}, {10, 1, 20}, {13, 1, 10}});
        p.Slots[0] = Slot(3, 10, {{6, 0, 30}, {49, 0, 30}, {34, 0, 30}, {26, 1, 10}});
        p.Slots[1] = Slot(4, 20, {{43, 1, 25}, {39, 1, 35}, {46, 0, 40}});
    }
    {
        // Link 3 against defend 25 and hold 15, the same bonus triple as Coalition plan 5.
        PlanRecord& p = book[2][3];
        p.AllowedInScenario[2] = 1;
        p.ConfidenceFloor = 1;
        p.RaidSupply = 1;
        p.ThreatAttackBonus = 1;
        p.KeepHoldValues = 1;
        p.DoubleThreat = 1;
        p.LinkBonus = 3;
        p.DefendBonus = 25;
        p.HoldBonus = 15;
        // take Wimperk, take Budweis, take Zwettel, take Krems
        p.Entries = Entries({{49, 1, 20}, {6, 1, 10}, {52, 1, 10}, {22, 1, 15}});
        p.Slots[0] = Slot(
            1, 10, {{49, 1, 15}, {6, 1, 15}, {22, 1, 15}, {39, 0, 15}, {43, 0, 15}, {7, 0, 15}});
        p.Slots[1] = Slot(5, 25, {{47, 1, 33}, {26, 0, 33}, {22, 0, 33}});
    }
    {
        PlanRecord& p = book[2][4];
        p.AllowedInScenario[2] = 1;
        p.ConfidenceFloor = 1;
        p.RaidSupply = 1;
        p.ThreatAttackBonus = 1;
        p.DoubleThreat = 1;
        p.LinkBonus = 25;
        p.DefendBonus = 5;
        p.HoldBonus = 10;
        // take Regensberg, take Ingolstadt, take Donauworth, take Augsburg, take Gunzburg, take Ulm
        p.Entries =
            Entries({{39, 1, 20}, {19, 1, 10}, {9, 1, 20}, {2, 1, 10}, {16, 1, 15}, {46, 1, 20}});
        p.Slots[0] = Slot(3, 10, {{39, 0, 25}, {26, 0, 25}, {34, 0, 25}, {22, 0, 25}});
    }
    {
        // Plans 5 and 8 are the only Coalition plans to set AvoidThreatened, and the only ones
        // without RaidSupply and DoubleThreat.
        PlanRecord& p = book[2][5];
        p.AllowedInScenario[6] = 1;
        p.ConfidenceFloor = 1;
        p.AvoidThreatened = 1;
        p.LinkBonus = 3;
        p.DefendBonus = 25;
        p.HoldBonus = 15;
        // take Pressburg, take Vienna, take Wagram, take St.Polten, take Krems
        p.Entries = Entries({{38, 1, 20}, {47, 1, 10}, {48, 1, 20}, {44, 1, 15}, {22, 1, 20}});
        p.Slots[0] = Slot(6, 10, {{47, 1, 20}, {39, 0, 20}, {22, 1, 20}, {26, 0, 20}});
        p.Slots[1] = Slot(2, 10, {{47, 1, 25}, {34, 0, 33}, {22, 0, 33}, {26, 0, 33}});
        p.Slots[2] = Slot(1, 10, {{47, 0, 33}, {32, 1, 33}, {4, 1, 33}});
    }
    {
        PlanRecord& p = book[2][6];
        p.AllowedInScenario[6] = 1;
        p.ConfidenceFloor = 1;
        p.RaidSupply = 1;
        p.ThreatAttackBonus = 1;
        p.KeepHoldValues = 1;
        p.DoubleThreat = 1;
        p.LinkBonus = 3;
        p.DefendBonus = 15;
        p.HoldBonus = 10;
        // take Brunn, take Wagram, take Olmutz, take Vienna
        p.Entries = Entries({{4, 1, 20}, {48, 1, 10}, {32, 1, 20}, {47, 1, 15}});
        p.Slots[0] = Slot(5, 10,
                          {{32, 1, 15},
                           {4, 1, 14},
                           {38, 0, 14},
                           {47, 0, 14},
                           {48, 0, 14},
                           {44, 0, 14},
                           {22, 0, 14}});
    }
    {
        // The one plan in the book with ConfidenceFloor 2 and the one with hold entries: its last
        // three entries, cities 16, 9 and 19, carry target 0.
        PlanRecord& p = book[2][7];
        p.AllowedInScenario[0] = 1;
        p.AllowedInScenario[1] = 1;
        p.ConfidenceFloor = 2;
        p.RaidSupply = 1;
        p.RandomAttackBonus = 1;
        p.ThreatAttackBonus = 1;
        p.KeepHoldValues = 1;
        p.DoubleThreat = 1;
        p.LinkBonus = 15;
        p.DefendBonus = 15;
        p.HoldBonus = 15;
        // take Pappenheim, take Giengen, take Ellwangen, hold Gunzburg, hold Donauworth, hold
        // Ingolstadt
        p.Entries =
            Entries({{33, 1, 20}, {14, 1, 10}, {11, 1, 20}, {16, 0, 15}, {9, 0, 20}, {19, 0, 15}});
        p.Slots[0] = Slot(
            3, 10, {{49, 0, 15}, {6, 0, 15}, {22, 0, 15}, {19, 1, 15}, {31, 0, 15}, {17, 0, 15}});
        // The only way into Coalition plan 8.
        p.Slots[1] = Slot(8, 10, {{46, 1, 15}, {9, 1, 15}, {19, 1, 15}, {2, 1, 15}});
    }
    {
        // No scenario flag; only plan 7 leads here, and its single way out leads back to plan 7.
        PlanRecord& p = book[2][8];
        p.ConfidenceFloor = 1;
        p.AvoidThreatened = 1;
        p.LinkBonus = 25;
        p.DefendBonus = 15;
        p.HoldBonus = 15;
        // take Kraisherm, take Rothenberg, take Nurnburg, take Gunzerhausen
        p.Entries = Entries({{21, 1, 20}, {40, 1, 10}, {31, 1, 20}, {17, 1, 15}});
        p.Slots[0] = Slot(7, 10,
                          {{46, 1, 15},
                           {9, 1, 15},
                           {39, 1, 15},
                           {21, 0, 12},
                           {40, 0, 12},
                           {31, 0, 12},
                           {17, 0, 12}});
    }
    return book;
}

}  // namespace

// The book is built on the first call and kept for the life of the program. A function-local
// static is initialized exactly once, even when first calls race. Callers get a const reference,
// so a record must be copied before it is changed.
const PlanBook& DefaultPlans() {
    static const PlanBook book = BuildDefaults();
    return book;
}

}  // namespace corvel
