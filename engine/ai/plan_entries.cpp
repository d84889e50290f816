#include "engine/ai/plan_entries.h"

#include "engine/core/game.h"

namespace corvel {

namespace {

bool IsPlan(int side, int plan) {
    return side >= 1 && side <= 2 && plan >= 1 && plan <= kPlanCount;
}

}  // namespace

PlanRecord ReadPlan(const Game& game, int side, int plan) {
    if (!IsPlan(side, plan)) return PlanRecord{};
    return game.opponent.plans[static_cast<std::size_t>(side)][static_cast<std::size_t>(plan)];
}

void WritePlan(Game& game, int side, int plan, const PlanRecord& record) {
    if (!IsPlan(side, plan)) return;
    game.opponent.plans[static_cast<std::size_t>(side)][static_cast<std::size_t>(plan)] = record;
}

void ResetPlans(Game& game) {
    game.opponent.plans = DefaultPlans();
}

}  // namespace corvel
