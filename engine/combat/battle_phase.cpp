/*
 * Drives the day's battle phase and reads back its results. SelectBattlePlans prepares the
 * interactive path, FightBattlesAutomatically fights every record in use by itself, and DayBattles
 * summarises the records afterwards. The combat routines called here act on the battle that
 * CurrentBattle names, so the loop sets it before each record and resets it to 0 at the end.
 */
#include "battle_phase.h"

#include "engine/combat/battle_detection.h"
#include "engine/combat/battle_plans.h"
#include "engine/combat/battle_records.h"
#include "engine/combat/battle_rounds.h"
#include "engine/combat/battle_setup.h"
#include "engine/combat/cavalry_skirmish.h"
#include "engine/map/stacks.h"

namespace corvel {

void SelectBattlePlans(Game& game) {
    // 0 means no battle is selected yet.
    game.state.Header().CurrentBattle = 0;
    RebuildStacks(game);
    game.ui().Redraw();
}

void FightBattlesAutomatically(Game& game) {
    GameState& gs = game.state;
    game.ui().SetPhaseCaption("Battle Phase");
    for (int b = 1; b <= kBattleCount; ++b) {
        BattleRecord& battle = gs.Battle(b);
        if (!battle.InUse()) continue;
        // Every step below reaches the record through CurrentBattle, so it must be set first.
        gs.Header().CurrentBattle = static_cast<std::uint16_t>(b);
        if (battle.BattleKind == kPitchedBattle) {
            SumBattleStrengths(gs, b);
            SetBattleConditions(game);
            if (battle.Commander[1] == 0 || battle.Commander[2] == 0) SelectCommanders(game);
            MarkEngaged(game);
            // Plans are chosen for side 1, then side 2, with the engagement refreshed after each
            // plan.
            for (int side = 1; side <= kSideCount; ++side) {
                ComputerPlan(game, side, game.history != nullptr);
                RefreshEngaged(game);
            }
            battle.CurrentRound = 1;
            ResolveBattle(game);
        } else if (battle.BattleKind == kCavalrySkirmish) {
            CavalryBattle(game, 0, b);
        }
        // Rebuilt after each record of either kind, so the next battle starts from stacks that
        // match the state this one left.
        RebuildStacks(game);
    }
    gs.Header().CurrentBattle = 0;
    game.ui().SetPhaseCaption("Combat Phase Over");
    SumSideStrength(gs);
}

std::vector<BattleOutcome> DayBattles(const GameState& gs) {
    std::vector<BattleOutcome> outcomes;
    for (int b = 1; b <= kBattleCount; ++b) {
        const BattleRecord& battle = gs.Battle(b);
        if (!battle.InUse() || battle.BattleKind == kNoAction) continue;
        BattleOutcome outcome;
        outcome.battle = b;
        outcome.column = battle.BattleColumn;
        outcome.row = battle.BattleRow;
        outcome.kind = battle.BattleKind;
        outcome.winner = battle.Winner;
        // losses is indexed by side number, so entry 0 stays 0.
        for (int side = 1; side <= kSideCount; ++side)
            outcome.losses[static_cast<std::size_t>(side)] = battle.TotalHits[side];
        outcomes.push_back(outcome);
    }
    return outcomes;
}

}  // namespace corvel
