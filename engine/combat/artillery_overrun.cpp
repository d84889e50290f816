#include "artillery_overrun.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/admin/reports.h"
#include "engine/combat/battle_records.h"
#include "engine/combat/retreat.h"
#include "engine/map/hex_geometry.h"
#include "engine/map/stacks.h"
#include "engine/movement/march_losses.h"
#include "engine/state/division_trace.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

constexpr int kOverrunSteps = 3;

// Infantry and cavalry strength of each side in the hex; engineers and guns protect nobody.
struct Escort {
    int own = 0;
    int enemy = 0;
};

Escort EscortIn(const GameState& gs, const Division& gun) {
    Escort escort;
    for (int j = 1; j <= kDivisionCount; ++j) {
        const Division& d = gs.Division(j);
        if (!d.DivisionInUse || d.DivisionColumn != gun.DivisionColumn ||
            d.DivisionRow != gun.DivisionRow)
            continue;
        if (d.UnitType != kInfantry && d.UnitType != kCavalry) continue;
        if (d.DivisionSide == gun.DivisionSide)
            escort.own += d.Strength;
        else if (IsSide(d.DivisionSide))
            escort.enemy += d.Strength;
    }
    return escort;
}

void Overrun(Game& game, int i) {
    GameState& gs = game.state;
    Division& d = gs.Division(i);
    if (d.Strength != 0) {
        d.Stragglers += 1;
        d.Strength -= 1;
        StragglerStress(game, i);
    }
    d.BattleWork += kOverrunSteps;
    const HexPos at{d.DivisionColumn, d.DivisionRow};
    BringToTop(gs, at.column, at.row, kStackDivision, i);
    game.ui().Redraw();
    RetreatToHeadquarters(game, i);
    if (d.DivisionColumn != at.column || d.DivisionRow != at.row) {
        RecordDivisionStep(gs, i, at, game.hour);
        return;
    }

    if (d.Strength != 0) {
        d.Strength -= 1;
        d.BattleLosses += 1;
    }
    if (d.Strength == 0) {
        d.Morale = 0;
        RetreatMoraleLoss(game, i);
        const int side = d.DivisionSide;
        if (gs.Header().FogLevel <= kFogHiddenEnemy)
            AddReport(game, side, d.DivisionName.Str() + " forced to surrender");
        // A surrender counts as one, as a division cut off in retreat counts.
        if (IsSide(side)) gs.Losses().SurrenderedCount[side] += 1;
        RemoveDivision(game, i);
        return;
    }
    // The man lost here is spent; he must not come back as a hit of the next battle.
    d.BattleLosses = 0;
}

// For each hex of the map (column by column), the sides with infantry or cavalry of some
// strength standing in it (bit 1 France, bit 2 the Coalition). Without one of the enemy's a
// division's escort counts no enemy, so its hex is looked at in full only when the bit is set.
using Escorted = std::array<std::uint8_t, kMapColumns * kMapRows>;

Escorted EscortedHexes(const GameState& gs) {
    Escorted hexes{};
    for (int j = 1; j <= kDivisionCount; ++j) {
        const Division& d = gs.Division(j);
        if (!d.DivisionInUse || !IsSide(d.DivisionSide) || d.Strength <= 0) continue;
        if (d.UnitType != kInfantry && d.UnitType != kCavalry) continue;
        if (!GameState::OnMap(d.DivisionColumn, d.DivisionRow)) continue;
        hexes[HexSlot(d.DivisionColumn, d.DivisionRow)] |=
            static_cast<std::uint8_t>(d.DivisionSide == kSideFrance ? 1 : 2);
    }
    return hexes;
}

bool EnemyEscortMayStand(const Escorted& hexes, const Division& d) {
    if (!GameState::OnMap(d.DivisionColumn, d.DivisionRow)) return true;
    const int enemyBit = d.DivisionSide == kSideFrance ? 2 : 1;
    return (hexes[HexSlot(d.DivisionColumn, d.DivisionRow)] & enemyBit) != 0;
}

}  // namespace

void ArtilleryOverrun(Game& game) {
    GameState& gs = game.state;
    Escorted hexes = EscortedHexes(gs);
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!d.DivisionInUse || !IsSide(d.DivisionSide)) continue;
        if (!EnemyEscortMayStand(hexes, d)) continue;
        const Escort escort = EscortIn(gs, d);
        if (escort.own == 0 && escort.enemy > 0) {
            Overrun(game, i);
            hexes = EscortedHexes(gs);  // the overrun division retreats or is taken
        }
    }
}

}  // namespace corvel
