// Battle plans: the computer's choice, a player's choice (CanChoosePlan / ChoosePlan), the
// plan-against-plan comparison that sets intensities, round modifiers and corps factors, and the
// texts the planning form and the battle screens show. Each works on the battle CurrentBattle
// names.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game.h"

namespace corvel {

// The computer chooses the side's plan and intensities. `historyPresent` is whether the
// computer opponent's history of past battles is loaded; with it, strength comparisons add to
// the scores.
void ComputerPlan(Game& game, int side, bool historyPresent = false);

// Whether the side may choose the plan for the battle being planned: empty when it may, else
// the reason in words.
std::string CanChoosePlan(const Game& game, int side, int plan);
// The plan button: the plan and its intensities; Miniatures marks the turn's off-game choice.
// Does nothing when CanChoosePlan refuses.
void ChoosePlan(Game& game, int side, int plan);

// The plan-against-plan step of the automatic resolution.
void CompareAuto(Game& game);
// The same step for the tactical screen and for the recorded two-player resolution; each
// answers its two "Plan Mods" lines, the attacker's first.
std::vector<std::string> CompareScreen(Game& game);
std::vector<std::string> CompareRecorded(Game& game);

// The corps factor of a roll held within -5..5: 35 at -5 to 62 at 5, 50 for 0..2.
int CorpsFactorOf(int x);
// The difficulty a plan adds to its corps' rolls; 0 for a code that is not a plan.
int PlanDifficulty(int plan);
// The intensities of rounds 1..4 that a plan button sets (all 0 for Miniatures).
std::array<int, 4> ButtonIntensities(int plan);

// "Withdraw" .. "Miniatures": the caption of the plan's button.
std::string_view PlanCaption(int plan);
// "Overall Plan is Withdraw" ..: the text shown when the plan is chosen.
std::string_view PlanChosenText(int plan);
// "Withdrawal" .. "Frontal Assault": the plan as the battle screens name it; empty for others.
std::string_view PlanName(int plan);

// The planning form's list of the side's forces, one line per division listed at the start.
std::vector<std::string> ListAvailableForces(const GameState& gs, int side);

}  // namespace corvel
