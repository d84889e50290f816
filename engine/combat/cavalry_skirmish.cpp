/*
 * Resolves a cavalry skirmish in a battle's hex. Each side's cavalry there is totalled into
 * strength and into averages of quality, morale and fatigue weighted by strength. Each strength
 * point rolls against its side's rating to hit the enemy, and the side that suffers fewer hits
 * wins. The cavalry then takes its hits point by point as stragglers or wounded, and the loser's
 * divisions fall back as they are hit. Outside fog level 3 the figures go to the screen; at fog
 * level 3, reports go to each corps that was present.
 */
#include "cavalry_skirmish.h"

#include <algorithm>
#include <vector>

#include "engine/combat/battle_records.h"
#include "engine/combat/combat_reports.h"
#include "engine/combat/retreat.h"
#include "engine/movement/march_losses.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

constexpr int kMostPasses = 10;
constexpr int kStragglerChance = 61;  // in 100, for a hit that is not the last

struct Horsemen {
    int strength = 0;
    int rating = 0;
    int quality = 0;
    int morale = 0;
    int fatigue = 0;
};

bool IsCavalryInHex(const Division& d, const BattleRecord& battle, int side) {
    return StandsInBattleHex(d, battle, side) && d.UnitType == kCavalry;
}

Horsemen CountHorsemen(const GameState& gs, const BattleRecord& battle, int side, int favoured) {
    Horsemen h;
    // The sums are products of strength and a rating, so they are kept as long.
    long quality = 0, morale = 0, fatigue = 0;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!IsCavalryInHex(d, battle, side)) continue;
        h.strength += d.Strength;
        quality += static_cast<long>(d.Strength) * d.Quality;
        morale += static_cast<long>(d.Strength) * d.Morale;
        fatigue += static_cast<long>(d.Strength) * d.Fatigue;
    }
    // With no cavalry, the averages stay 0.
    if (h.strength != 0) {
        h.quality = static_cast<int>(quality / h.strength);
        h.morale = static_cast<int>(morale / h.strength);
        h.fatigue = static_cast<int>(fatigue / h.strength);
    }
    h.rating = h.quality + h.morale + (side == favoured ? 2 : 0);
    // The favoured side gets +2, and fatigue is subtracted with a floor of 1. For example, quality
    // 4 and morale 5 with fatigue 3 give 6; with fatigue 9 they give 1.
    h.rating = h.fatigue < h.rating ? h.rating - h.fatigue : 1;
    return h;
}

// The corps of the side's divisions in the hex, each once, as they stand before the fight.
std::vector<int> CorpsInHex(const GameState& gs, const BattleRecord& battle, int side) {
    std::vector<int> corps;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!StandsInBattleHex(d, battle, side)) continue;
        const int c = d.DivisionCorps;
        if (c < 1 || c > kCorpsCount || !gs.Corps(c).CorpsInUse || gs.Corps(c).CorpsSide != side)
            continue;
        // Corps are kept in the order first seen, with duplicates dropped.
        if (std::find(corps.begin(), corps.end(), c) == corps.end()) corps.push_back(c);
    }
    return corps;
}

void Straggle(Division& d, int& hits) {
    d.Strength -= 1;
    d.Stragglers += 1;
    hits -= 1;
}

// The side's hits taken by its cavalry in the hex, pass after pass; the loser's horsemen owe a
// retreat step each and fall back at once.
void TakeHits(Game& game, const BattleRecord& battle, int side, int loser, int hits) {
    GameState& gs = game.state;
    bool found = true;
    // Passes repeat until the hits run out, ten passes have run, or a pass finds no cavalry with
    // strength left. Each pass hits every such division in index order.
    for (int pass = 0; pass < kMostPasses && hits > 0 && found; ++pass) {
        found = false;
        // Hits never go below 0: the pass stops with the last one.
        for (int i = 1; i <= kDivisionCount && hits > 0; ++i) {
            Division& d = gs.Division(i);
            if (!IsCavalryInHex(d, battle, side) || d.Strength <= 0) continue;
            found = true;
            if (side == loser) d.BattleWork += 1;
            // A last single hit always makes a straggler. Otherwise a roll below kStragglerChance
            // makes a straggler, and any other roll turns a point into a wounded man, which uses
            // two hits.
            if (hits < 2) {
                Straggle(d, hits);
                StragglerStress(game, i);
            } else if (game.random.R(100) < kStragglerChance) {
                Straggle(d, hits);
                // A division with no corps takes no straggler stress; instead it loses a second
                // point to straggling.
                if (d.DivisionCorps >= 1 && d.DivisionCorps <= kCorpsCount)
                    StragglerStress(game, i);
                else if (d.Strength > 0 && hits > 0)
                    Straggle(d, hits);
            } else {
                d.Strength -= 1;
                d.Wounded += 1;
                hits -= 2;
            }
            // Only the loser's divisions have BattleWork raised here, so each of them retreats as
            // soon as it is hit.
            if (d.BattleWork > 0) RetreatDivision(game, i);
        }
    }
}

}  // namespace

void CavalryBattle(Game& game, int favoured, int b) {
    GameState& gs = game.state;
    if (b < 1 || b > kBattleCount) return;
    BattleRecord& battle = gs.Battle(b);
    // Collected before anyone falls back, so that the loser's corps report as well.
    const std::vector<int> corps[kSideCount + 1] = {
        {}, CorpsInHex(gs, battle, kSideFrance), CorpsInHex(gs, battle, kSideCoalition)};

    Horsemen side[kSideCount + 1];
    for (int s = 1; s <= kSideCount; ++s)
        side[s] = CountHorsemen(gs, battle, s, favoured);
    // Both sides need cavalry in the hex, or nothing happens.
    if (side[1].strength == 0 || side[2].strength == 0) return;

    int suffered[kSideCount + 1] = {};
    for (int s = 1; s <= kSideCount; ++s)
        for (int point = 0; point < side[s].strength; ++point)
            if (side[s].rating >= game.random.R(6) + game.random.R(6)) ++suffered[OtherSide(s)];

    if (gs.Header().FogLevel != kFogReportsOnly) {
        CavalrySkirmishFigures figures;
        figures.battle = b;
        for (int s = 1; s <= kSideCount; ++s) {
            figures.strength[s] = side[s].strength;
            figures.hits[s] = suffered[s];
            figures.quality[s] = side[s].quality;
            figures.morale[s] = side[s].morale;
            figures.fatigue[s] = side[s].fatigue;
        }
        game.ui().ShowCavalrySkirmish(figures);
    }

    int winner = suffered[1] < suffered[2] ? kSideFrance : kSideCoalition;
    // Ties are broken by a roll.
    if (suffered[1] == suffered[2]) winner = game.random.R(6) > 2 ? kSideCoalition : kSideFrance;
    const int loser = OtherSide(winner);
    for (int s = 1; s <= kSideCount; ++s) {
        // Each side's hits are recorded before they are taken.
        battle.TotalHits[s] = static_cast<std::int16_t>(suffered[s]);
        TakeHits(game, battle, s, loser, suffered[s]);
    }
    battle.Winner = static_cast<std::int16_t>(winner);

    // Reports are sent only at fog level 3, each marked with whether the side had more than one
    // corps in the hex.
    if (gs.Header().FogLevel != kFogReportsOnly) return;
    for (int s = 1; s <= kSideCount; ++s) {
        for (const int c : corps[s]) {
            SendCombatReport(game, b, c, true, corps[s].size() > 1);
            SendCorpsReport(game, c);
        }
    }
}

}  // namespace corvel
