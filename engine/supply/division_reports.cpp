/*
 * Every in-use division that belongs to an army in use with a nation and has no corps
 * (DivisionCorps 0) sends a situation report.
 */
#include "division_reports.h"

#include "engine/movement/step_reports.h"

namespace corvel {

void SendIndependentDivisionReports(Game& game) {
    GameState& gs = game.state;
    for (int a = 1; a <= kArmyCount; ++a) {
        const Army& army = gs.Army(a);
        if (!army.ArmyInUse || army.ArmyNation == 0) continue;
        for (int i = 1; i <= kDivisionCount; ++i) {
            const Division& d = gs.Division(i);
            if (d.DivisionInUse && d.DivisionArmy == a && d.DivisionCorps == 0)
                SendDivisionSituationReport(game, i);
        }
    }
}

}  // namespace corvel
