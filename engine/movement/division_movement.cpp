#include "division_movement.h"

#include <algorithm>

namespace corvel {

void ClearTraces(GameState& gs) {
    for (int a = 1; a <= kArmyCount; ++a)
        if (gs.Army(a).ArmyInUse) gs.Army(a).ArmyTrace = Trace{};
    for (int c = 1; c <= kCorpsCount; ++c)
        if (gs.Corps(c).CorpsInUse) gs.Corps(c).CorpsTrace = Trace{};
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        if (!d.DivisionInUse) continue;
        d.DivisionTrace = Trace{};
        // The log of what was seen each hour, with the byte before it.
        d.Reserved25 = 0;
        std::fill(std::begin(d.StepSeen.Items), std::end(d.StepSeen.Items), U8{0});
    }
}

}  // namespace corvel
