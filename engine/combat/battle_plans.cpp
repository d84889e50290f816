/*
 * Sets up a pitched battle's plans and the round values that follow from them. ComputerPlan or
 * ChoosePlan stores each side's Plan and provisional intensities. A later Compare call looks up
 * the attacker's and defender's plans in kPlanTable, overwrites both sides' intensities and round
 * modifiers for rounds 1..4, and rolls each battle corps' factor. The Screen and Recorded
 * comparisons alter a few pairings and return the modifier lines. Functions that touch a battle
 * find it through CurrentBattleRecord and return early when there is none.
 */
#include "battle_plans.h"

#include <algorithm>

#include "engine/combat/battle_records.h"
#include "engine/state/band_words.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

using Rounds = std::array<int, kBattleRounds>;

// One pair of plans and what it sets for rounds 1..4.
struct PlanPair {
    // attack and defend are plan codes matched against the attacker's and defender's Plan; each
    // array holds one value per round for one side.
    int attack;
    int defend;
    Rounds attackerIntensity;
    Rounds defenderIntensity;
    Rounds attackerModifier;
    Rounds defenderModifier;
};

constexpr int F = kPlanFrontalAssault, Fe = kPlanFeint, Q = kPlanQuickAssault, E = kPlanEscalating,
              P = kPlanProbe;
constexpr int D = kPlanDefend, C = kPlanCounterAttack, W = kPlanWithdraw, De = kPlanDefenceInDepth;

// Five attacker plans against four defender plans, one row per pairing. For Frontal assault
// against Defend, the attacker gets intensities 2,3,4,3 and no modifiers, while the defender gets
// 10 in round 1. A pairing with no row here leaves the record's values unchanged.
constexpr std::array<PlanPair, 20> kPlanTable{{
    {F, D, {2, 3, 4, 3}, {2, 3, 4, 3}, {0, 0, 0, 0}, {10, 0, 0, 0}},
    {F, C, {1, 3, 4, 2}, {1, 3, 4, 2}, {10, 0, 0, 0}, {-5, 10, 10, 0}},
    {F, W, {1, 2, 1, 1}, {1, 1, 1, 1}, {20, 10, 0, 0}, {0, 0, 0, 0}},
    {F, De, {1, 3, 4, 2}, {1, 2, 3, 4}, {0, 10, 5, 0}, {-5, 0, 10, 15}},
    {Fe, D, {2, 1, 1, 1}, {2, 2, 1, 1}, {0, 15, 30, 30}, {0, -5, -10, -10}},
    {Fe, C, {2, 1, 1, 1}, {1, 2, 4, 3}, {0, 20, 30, 10}, {0, 0, 0, 0}},
    {Fe, W, {1, 1, 1, 1}, {1, 1, 1, 1}, {0, 0, 40, 40}, {0, 0, 0, 0}},
    {Fe, De, {2, 1, 1, 1}, {1, 2, 2, 2}, {0, 10, 0, 0}, {0, 0, 0, 10}},
    {Q, D, {3, 2, 1, 1}, {3, 3, 2, 2}, {0, 0, 0, 0}, {20, 20, 10, 10}},
    {Q, C, {3, 2, 1, 1}, {1, 2, 4, 3}, {10, -5, -10, -10}, {0, 10, 30, 20}},
    {Q, W, {3, 2, 1, 1}, {1, 1, 1, 1}, {25, 20, 0, 0}, {-5, 0, 0, 0}},
    {Q, De, {3, 2, 1, 1}, {2, 2, 3, 3}, {10, 0, 0, 0}, {5, 0, 10, 15}},
    {E, D, {1, 2, 3, 4}, {2, 3, 3, 3}, {0, 0, 0, 0}, {0, 10, 10, 10}},
    {E, C, {1, 3, 4, 4}, {1, 4, 4, 4}, {10, 10, 10, 10}, {10, 10, 10, 10}},
    {E, W, {3, 1, 3, 1}, {1, 1, 1, 1}, {10, 20, 0, 0}, {0, 0, 0, 0}},
    {E, De, {1, 3, 4, 2}, {1, 2, 2, 3}, {0, 5, 5, 0}, {0, 10, 15, 20}},
    {P, D, {1, 1, 2, 2}, {2, 2, 3, 3}, {0, 0, 0, 0}, {10, 10, 10, 10}},
    {P, C, {1, 1, 1, 1}, {1, 3, 4, 2}, {0, 5, 10, 10}, {0, 20, 25, 10}},
    {P, W, {1, 1, 1, 1}, {1, 1, 1, 1}, {-10, 0, 0, 0}, {-10, 0, 0, 0}},
    {P, De, {1, 1, 2, 2}, {1, 1, 2, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}},
}};

// Auto takes table rows unchanged; Screen and Recorded pass them through Adjusted.
enum class Comparison { Auto, Screen, Recorded };

// Where the tactical screen and the recorded resolution depart from the table.
PlanPair Adjusted(PlanPair pair, Comparison comparison) {
    // Only the five pairings below change. For Feint against Defend, Screen also zeroes every
    // modifier while Recorded keeps the table's, and Escalating against Withdraw changes on the
    // screen alone.
    if (comparison == Comparison::Auto) return pair;
    const bool screen = comparison == Comparison::Screen;
    if (pair.attack == Fe && pair.defend == D) {
        pair.attackerIntensity = {1, 1, 1, 1};
        pair.defenderIntensity = {2, 1, 1, 1};
        if (screen) pair.attackerModifier = pair.defenderModifier = {0, 0, 0, 0};
    } else if (pair.attack == Fe && pair.defend == C) {
        pair.attackerIntensity = pair.defenderIntensity = {1, 1, 1, 1};
    } else if (pair.attack == Fe && pair.defend == De) {
        pair.attackerIntensity = {1, 1, 1, 1};
        pair.defenderIntensity = {2, 2, 2, 2};
    } else if (pair.attack == Q && pair.defend == De) {
        pair.defenderModifier = {5, 10, 10, 15};
    } else if (pair.attack == E && pair.defend == W && screen) {
        pair.attackerIntensity = {1, 1, 2, 2};
    }
    return pair;
}

// Copies rounds 1..4 into the record's 1-based slots, narrowing intensities to the record's 16-bit
// field.
void SetRounds(BattleRecord& battle, int side, const Rounds& intensity, const Rounds& modifier) {
    for (int r = 1; r <= kBattleRounds; ++r) {
        battle.Intensity[side][r] = static_cast<std::int16_t>(intensity[r - 1]);
        battle.RoundModifier[side][r] = modifier[r - 1];
    }
}

// Touches intensities only and leaves RoundModifier as it was; used when a plan is picked, before
// any comparison.
void SetIntensities(BattleRecord& battle, int side, const Rounds& intensity) {
    for (int r = 1; r <= kBattleRounds; ++r)
        battle.Intensity[side][r] = static_cast<std::int16_t>(intensity[r - 1]);
}

void SetCorpsFactors(Game& game, BattleRecord& battle) {
    const GameState& gs = game.state;
    for (int side = 1; side <= kSideCount; ++side) {
        const int difficulty = PlanDifficulty(battle.Plan[side]);
        for (int k = 1; k <= kBattleCorpsSize; ++k) {
            BattleCorpsEntry& entry = battle.BattleCorps[k][side];
            const int c = entry.Corps;
            if (c < 1 || c > kCorpsCount) continue;
            // R(6) plus the corps' battle rating, less 3 and less the plan's difficulty. A roll of
            // 4 with rating 3 gives 1 under Defend (difficulty 3), factor 50, but -2 under
            // Counter-attack (6), factor 44.
            const int x = game.random.R(6) + gs.Corps(c).CorpsRatingBattle - 3 - difficulty;
            entry.Factor = CorpsFactorOf(std::clamp(x, -5, 5));
        }
    }
}

// For France with modifiers 10,0,0,0 this gives "French Plan Mods 1st(10) 2nd(0) 3rd(0) 4th(0)";
// any side other than France is labelled Coalition.
std::string ModsLine(const BattleRecord& battle, int side) {
    std::string line = side == kSideFrance ? "French Plan Mods" : "Coalition Plan Mods";
    constexpr std::array<std::string_view, kBattleRounds> kOrdinals{" 1st(", " 2nd(", " 3rd(",
                                                                    " 4th("};
    for (int r = 1; r <= kBattleRounds; ++r)
        line += std::string(kOrdinals[r - 1]) +
                std::to_string(battle.RoundModifier[side][r].Get()) + ")";
    return line;
}

std::vector<std::string> Compare(Game& game, Comparison comparison) {
    BattleRecord* found = CurrentBattleRecord(game.state);
    if (found == nullptr) return {};
    BattleRecord& battle = *found;
    const int attacker = battle.Attacker;
    // Without an attacker side no row is looked up, but the corps factors are still rolled.
    if (IsSide(attacker)) {
        const int defender = OtherSide(attacker);
        for (const PlanPair& entry : kPlanTable) {
            // Only the first matching row is applied; when none matches, the intensities that
            // ChoosePlan or ComputerPlan set stay in force.
            if (entry.attack != battle.Plan[attacker] || entry.defend != battle.Plan[defender])
                continue;
            const PlanPair pair = Adjusted(entry, comparison);
            SetRounds(battle, attacker, pair.attackerIntensity, pair.attackerModifier);
            SetRounds(battle, defender, pair.defenderIntensity, pair.defenderModifier);
            break;
        }
    }
    SetCorpsFactors(game, battle);
    if (comparison == Comparison::Auto || !IsSide(attacker)) return {};
    return {ModsLine(battle, attacker), ModsLine(battle, OtherSide(attacker))};
}

// The computer's own intensities, stored with its plan until Compare replaces them. Some differ
// from ButtonIntensities: Frontal assault here runs 1,4,4,3 against the button's 1,4,3,2.
Rounds ComputerIntensities(int plan) {
    switch (plan) {
        case kPlanDefend:
            return {2, 2, 2, 2};
        case kPlanDefenceInDepth:
            return {2, 3, 3, 2};
        case kPlanCounterAttack:
            return {1, 1, 4, 3};
        case kPlanEscalating:
            return {1, 2, 3, 4};
        case kPlanQuickAssault:
            return {3, 2, 1, 1};
        case kPlanFrontalAssault:
            return {1, 4, 4, 3};
        default:  // Withdraw, Feint attack and Probe
            return {1, 1, 1, 1};
    }
}

// Pads to the column; a text already there gets one space, so that no two words run together.
std::string PaddedTo(std::string text, std::size_t column) {
    // "Guard" padded to column 8 becomes "Guard" with three spaces; a 30-character text at column
    // 27 gets one trailing space.
    text.resize(std::max(column, text.size() + 1), ' ');
    return text;
}

// Each abbreviation carries its own trailing space, and other arms add nothing.
std::string_view ArmAbbreviation(int unitType) {
    switch (unitType) {
        case kInfantry:
            return "Inf ";
        case kCavalry:
            return "Cav ";
        case kArtillery:
            return "Arty ";
        default:
            return "";
    }
}

// The planning list's morale word: none above 12.
std::string_view ListedMoraleWord(int morale) {
    return morale > 12 ? std::string_view{} : MoraleWord(morale);
}

}  // namespace

int CorpsFactorOf(int x) {
    // Clamps again, so any value above 5 scores 62 and any below -5 scores 35.
    switch (std::clamp(x, -5, 5)) {
        case -5:
            return 35;
        case -4:
            return 38;
        case -3:
            return 41;
        case -2:
            return 44;
        case -1:
            return 47;
        case 3:
            return 54;
        case 4:
            return 58;
        case 5:
            return 62;
        default:
            return 50;
    }
}

// Harder plans lower the corps roll in SetCorpsFactors: Counter-attack costs 6, Withdraw and Quick
// assault only 2.
int PlanDifficulty(int plan) {
    switch (plan) {
        case kPlanWithdraw:
        case kPlanQuickAssault:
            return 2;
        case kPlanDefend:
        case kPlanProbe:
            return 3;
        case kPlanDefenceInDepth:
        case kPlanFeint:
        case kPlanEscalating:
            return 5;
        case kPlanCounterAttack:
            return 6;
        case kPlanFrontalAssault:
            return 4;
        default:
            return 0;
    }
}

// Used by ChoosePlan; Compare later overwrites these once both plans are known.
std::array<int, 4> ButtonIntensities(int plan) {
    switch (plan) {
        case kPlanWithdraw:
        case kPlanProbe:
            return {1, 1, 1, 1};
        case kPlanDefend:
            return {2, 2, 2, 2};
        case kPlanDefenceInDepth:
            return {2, 3, 3, 2};
        case kPlanCounterAttack:
            return {1, 1, 4, 3};
        case kPlanFeint:
            return {1, 2, 4, 3};
        case kPlanEscalating:
            return {1, 2, 3, 4};
        case kPlanQuickAssault:
            return {3, 2, 1, 1};
        case kPlanFrontalAssault:
            return {1, 4, 3, 2};
        default:
            return {0, 0, 0, 0};
    }
}

std::string_view PlanCaption(int plan) {
    constexpr std::array<std::string_view, 11> kCaptions{"",
                                                         "Withdraw",
                                                         "Defend",
                                                         "Defence in depth",
                                                         "Counter-attack",
                                                         "Feint attack",
                                                         "Probe",
                                                         "Escalating assault",
                                                         "Quick assault",
                                                         "Frontal assault",
                                                         "Miniatures"};
    // The array is indexed directly by plan code with slot 0 empty, and codes outside
    // 1..kPlanOffGame get an empty caption.
    return plan >= 1 && plan <= kPlanOffGame ? kCaptions[static_cast<std::size_t>(plan)] : "";
}

std::string_view PlanChosenText(int plan) {
    constexpr std::array<std::string_view, 11> kTexts{"",
                                                      "Overall Plan is Withdraw",
                                                      "Overall Plan is Defend",
                                                      "Overall Plan is Defence in Depth",
                                                      "Overall Plan is Counter-Attack",
                                                      "Overall Plan is a withdrawal",
                                                      "Overall Plan is a Probing Attack",
                                                      "Overall Plan is Escalating Assault",
                                                      "Overall Plan is Hasty Assault",
                                                      "Overall Plan is Frontal Assault",
                                                      "Off-game resolution"};
    return plan >= 1 && plan <= kPlanOffGame ? kTexts[static_cast<std::size_t>(plan)] : "";
}

std::string_view PlanName(int plan) {
    constexpr std::array<std::string_view, 10> kNames{"",
                                                      "Withdrawal",
                                                      "Defend",
                                                      "Defend in depth",
                                                      "Counter-Attack",
                                                      "Withdrawal",
                                                      "Probe",
                                                      "Escalating Assault",
                                                      "Hasty Assault",
                                                      "Frontal Assault"};
    // Bounded at Frontal assault, so Miniatures has no name here.
    return plan >= 1 && plan <= kPlanFrontalAssault ? kNames[static_cast<std::size_t>(plan)] : "";
}

void ComputerPlan(Game& game, int side, bool historyPresent) {
    BattleRecord* found = CurrentBattleRecord(game.state);
    if (found == nullptr || !IsSide(side)) return;
    BattleRecord& battle = *found;
    Random& random = game.random;
    const int a = side;
    const int o = OtherSide(side);
    const auto R10 = [&random] { return random.R(10); };
    std::array<int, 10> score{};  // plans 1..9

    const int infantry = battle.SideInfantry[a];
    const int enemyInfantry = battle.SideInfantry[o];
    // Plans from Probe to Frontal assault each start with two R(6) rolls; every other plan starts
    // at 0 and gains only from the bonuses below.
    if (battle.Attacker == a) {
        for (int plan = kPlanProbe; plan <= kPlanFrontalAssault; ++plan)
            score[static_cast<std::size_t>(plan)] = random.R(6) + random.R(6);
        if (historyPresent) {
            // With a history loaded, the infantry balance steers the choice. More than double the
            // enemy's infantry favours Frontal assault, and more than one and a half times favours
            // Escalating, plus Quick assault when cavalry exceeds three times the enemy's
            // infantry. Less than half favours Feint.
            if (infantry > 2 * enemyInfantry) score[kPlanFrontalAssault] += R10() + R10();
            if (2 * infantry > 3 * enemyInfantry) score[kPlanEscalating] += R10() + R10();
            if (2 * infantry > 3 * enemyInfantry && battle.SideCavalry[a] > 3 * enemyInfantry)
                score[kPlanQuickAssault] += R10() + R10();
            if (2 * infantry < enemyInfantry) score[kPlanFeint] += R10() + R10();
        }
        const int divisions = battle.DivisionsInBattle[a];
        const int enemyDivisions = battle.DivisionsInBattle[o];
        // Facing more than three times its divisions, for example 2 against 7, adds 20 plus R(30)
        // to Feint.
        if (3 * divisions < enemyDivisions) score[kPlanFeint] += random.R(30) + 20;
        // An attacker with more divisions never feints.
        if (enemyDivisions < divisions) score[kPlanFeint] = 0;
    } else {
        // Withdraw through Counter-attack each start from one R(5) roll. With 10 infantry against
        // 14, only Defence in depth gains (28 < 30): Counter-attack needs the enemy weaker, and
        // Withdraw needs him at more than double.
        for (int plan = kPlanWithdraw; plan <= kPlanCounterAttack; ++plan)
            score[static_cast<std::size_t>(plan)] = random.R(5);
        if (enemyInfantry < infantry) score[kPlanCounterAttack] += R10() + R10();
        if (2 * enemyInfantry < 3 * infantry) score[kPlanDefenceInDepth] += R10() + R10();
        if (2 * infantry < enemyInfantry) score[kPlanWithdraw] += R10() + R10();
    }

    // Only a strictly greater score replaces the choice, so a tie keeps the plan with the lower
    // code.
    int plan = kPlanWithdraw;
    for (int p = 2; p <= kPlanFrontalAssault; ++p)
        if (score[static_cast<std::size_t>(p)] > score[static_cast<std::size_t>(plan)]) plan = p;
    battle.Plan[a] = static_cast<std::int16_t>(plan);
    SetIntensities(battle, a, ComputerIntensities(plan));
}

// Checks run in order and the first refusal is returned: battle, side, plan range, the plan's
// role, the river rule, then the Coalition's Miniatures rule. The Coalition must match France
// exactly: Miniatures only when France chose it, and nothing else once it did.
std::string CanChoosePlan(const Game& game, int side, int plan) {
    const BattleRecord* battle = CurrentBattleRecord(game.state);
    if (battle == nullptr || !battle->InUse() || battle->BattleKind != kPitchedBattle)
        return "No pitched battle is waiting for a plan.";
    if (!IsSide(side)) return "Only France or the Coalition can choose a plan.";
    if (plan < kPlanWithdraw || plan > kPlanOffGame)
        return "There is no battle plan " + std::to_string(plan) + ".";
    const std::string who = side == kSideFrance ? "France" : "the Coalition";
    const bool attacking = battle->Attacker == side;
    if (plan >= kPlanFeint && plan <= kPlanFrontalAssault && !attacking)
        return std::string(PlanCaption(plan)) + " is a plan for the attacker, and " + who +
               " is defending.";
    if (plan <= kPlanCounterAttack && attacking)
        return std::string(PlanCaption(plan)) + " is a plan for the defender, and " + who +
               " is attacking.";
    if (plan == kPlanFrontalAssault && battle->BlockedMajority == side)
        return "Frontal assault is not possible: most of the attacking divisions have just "
               "crossed a river.";
    if (side == kSideCoalition) {
        const bool franceOffGame = battle->Plan[kSideFrance] == kPlanOffGame;
        if (franceOffGame && plan != kPlanOffGame)
            return "France has sent this battle to the table: the Coalition must choose "
                   "Miniatures too.";
        if (!franceOffGame && plan == kPlanOffGame)
            return "Miniatures is open to the Coalition only when France has chosen it.";
    }
    return {};
}

void ChoosePlan(Game& game, int side, int plan) {
    if (!CanChoosePlan(game, side, plan).empty()) return;
    // The record exists here, because CanChoosePlan refuses when there is no battle.
    BattleRecord& battle = *CurrentBattleRecord(game.state);
    battle.Plan[side] = static_cast<std::int16_t>(plan);
    // Miniatures sets the header flag and leaves the side's intensities as they were; every other
    // plan installs its button intensities.
    if (plan == kPlanOffGame)
        game.state.Header().OffGameChosen = 1;
    else
        SetIntensities(battle, side, ButtonIntensities(plan));
}

// The Auto comparison yields no lines, so nothing is returned.
void CompareAuto(Game& game) {
    Compare(game, Comparison::Auto);
}

std::vector<std::string> CompareScreen(Game& game) {
    return Compare(game, Comparison::Screen);
}

std::vector<std::string> CompareRecorded(Game& game) {
    return Compare(game, Comparison::Recorded);
}

std::vector<std::string> ListAvailableForces(const GameState& gs, int side) {
    std::vector<std::string> lines;
    const BattleRecord* battle = CurrentBattleRecord(gs);
    if (battle == nullptr || !IsSide(side)) return lines;
    for (int k = 1; k <= kBattleListSize; ++k) {
        const BattleEntry& entry = battle->Arriving[k][side];
        const int d = entry.Division;
        // Slots without a division in 1..kDivisionCount are skipped.
        if (d < 1 || d > kDivisionCount) continue;
        const Division& division = gs.Division(d);
        std::string line = division.DivisionName.Str();
        // Lines use fixed columns: the name padded to 15, then arm and strength, quality from
        // column 27, fatigue from 35 and morale from 45. A division still on its way gets its
        // countdown appended.
        line.resize(std::max<std::size_t>(line.size(), 15), ' ');
        line += ArmAbbreviation(division.UnitType);
        line += " Strength " + std::to_string(division.Strength.Get());
        line = PaddedTo(line, 27) + std::string(QualityWord(division.Quality));
        line = PaddedTo(line, 35) + std::string(FatigueWord(division.Fatigue));
        line = PaddedTo(line, 45) + std::string(ListedMoraleWord(division.Morale));
        if (entry.Countdown != 0) line += " Arrive +" + std::to_string(entry.Countdown.Get());
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace corvel
