// A France solitaire game of scenario 5 with the armies placed together, played to the battle
// phase of its first day, and the player's choice of the table for one of its pitched battles:
// the start of every off-game battle test.
#pragma once

#include <vector>

#include "engine/combat/battle_detection.h"
#include "engine/combat/battle_plans.h"
#include "engine/combat/battle_records.h"
#include "engine/combat/battle_setup.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/shell/exchange_states.h"
#include "engine/shell/passwords.h"
#include "engine/state/forces.h"
#include "engine/turn/game_start.h"
#include "engine/turn/headless_day.h"
#include "engine/turn/replay.h"
#include "engine/turn/turn_cycle.h"
#include "support/armies_in_contact.h"

namespace corvel::test {

// Plays the first day up to its battle phase; answers the pitched battles waiting in it.
inline std::vector<int> PlayToBattlePhase(Game& game, std::uint64_t seed = 1809) {
    game.random.Seed(seed);
    BuildScenario(game, 5);
    SetUpGameType(game, GameType::FranceSolitaire, 2);
    BringTheArmiesTogether(game.state);
    InitReportedPositions(game, true);
    StartOrders(game);
    EndOrders(game);
    StartPlayback(game);
    ReplayTick tick = ReplayTick::Still;
    while (tick == ReplayTick::Still || tick == ReplayTick::Moving)
        tick = PlaybackTick(game);
    std::vector<int> battles;
    if (tick != ReplayTick::BattlesPending) return battles;
    for (int b = 1; b <= kBattleCount; ++b) {
        const BattleRecord& battle = game.state.Battle(b);
        if (battle.InUse() && battle.BattleKind == kPitchedBattle) battles.push_back(b);
    }
    return battles;
}

// The battle is shown and planned as the battle phase plans it: the computer plans the side it
// plays, and the player (France) chooses Miniatures.
inline void SendToTheTable(Game& game, int b) {
    GameState& gs = game.state;
    gs.Header().CurrentBattle = static_cast<std::uint16_t>(b);
    SumBattleStrengths(gs, b);
    SetBattleConditions(game);
    if (gs.Battle(b).Commander[1] == 0 || gs.Battle(b).Commander[2] == 0) SelectCommanders(game);
    MarkEngaged(game);
    ComputerPlan(game, kSideCoalition);
    ChoosePlan(game, kSideFrance, kPlanOffGame);
    RefreshEngaged(game);
}

// A hotseat game (France "Ney1", the Coalition "Karl2") whose first battle of the day France
// sent to the table: the Coalition's half-turn has resolved the others, and the game waits for
// that battle's result. Answers the battle.
inline int PlayHotseatToTheTable(Game& game) {
    game.random.Seed(1809);
    BuildScenario(game, 5);
    InitReportedPositions(game, true);
    SetUpGameType(game, GameType::Hotseat, 2, "Ney1");
    BringTheArmiesTogether(game.state);
    StartGame(game, GameOrigin::NewScenario);
    EndOrders(game);
    SetPassword(game, kSideCoalition, "Karl2");
    PlayHalfTurn(game);  // the Coalition's first orders move the day
    if (BeginHalfTurn(game) != HalfTurnStep::Replay) return 0;
    StartPlayback(game);
    ReplayTick tick = ReplayTick::Still;
    while (tick == ReplayTick::Still || tick == ReplayTick::Moving)
        tick = PlaybackTick(game);
    const std::vector<int> battles = BattlesToPlan(game.state);
    if (tick != ReplayTick::BattlesPending || battles.empty()) return 0;
    PlanBattlesByComputer(game);
    game.state.Header().CurrentBattle = static_cast<std::uint16_t>(battles.front());
    ChoosePlan(game, kSideFrance, kPlanOffGame);
    BattlePlansChosen(game);
    PlayHalfTurn(game);  // the Coalition's replay, plans and the resolution of the others
    return ExchangeStateOf(game.state) == ExchangeState::OffGameResults ? battles.front() : 0;
}

}  // namespace corvel::test
