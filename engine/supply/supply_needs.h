// How much a force eats: a division's daily ration and the need classes that size corps trains.
#pragma once

#include "engine/state/game_state.h"

namespace corvel {

// Which men a need class counts and where its top band ends.
enum class NeedBand {
    CorpsRefill,    // Strength + Wounded + Stragglers, top 100
    ComputerPlan,   // Strength + Stragglers, top 100
    WagonDelivery,  // Strength + Stragglers, top 25
};

// The class of a number of men: 1 for 1..3, 2 for 4..8, 3 for 9..15, 4 for 16..top, 0 for none
// or above the top.
int NeedClass(int men, int top);
int NeedClassOf(const Division& division, NeedBand band);
// The sum of the classes of the divisions in use that name the corps.
int CorpsClassSum(const GameState& gs, int corps, NeedBand band);

// The division's ration for the day: (Strength + Stragglers div 2) div 5 + 1, doubled unless
// one of its three latest activities was a march.
int DailyRation(const Division& division);

}  // namespace corvel
