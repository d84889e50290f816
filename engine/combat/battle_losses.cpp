/*
 * Turns the round's recorded hits into lasting losses. ApplyLosses walks the divisions standing in
 * the current battle's hex, side by side. For each division with hits it runs MoraleTest first,
 * while BattleLosses still holds the round's hits. It then charges casualties to the army's side
 * and resolves every hit with TakeHit before clearing the count. Morale points and stragglers feed
 * corps stress through CorpsStress and BattleStragglerStress, and all dice come from game.random,
 * so the call order decides which roll each step gets.
 */
#include "battle_losses.h"

#include <algorithm>

#include "engine/combat/battle_records.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

bool HasCorps(const Division& d) {
    return d.DivisionCorps >= 1 && d.DivisionCorps <= kCorpsCount;
}

int ConfidenceShift(const GameState& gs, const Division& d) {
    if (HasCorps(d)) {
        switch (gs.Corps(d.DivisionCorps).CorpsConfidence) {
            case 0:
                return 20;
            case 1:
                return 10;
            case 2:
                return 0;
            case 3:
                return -10;
            default:
                return 30;
        }
    }
    switch (gs.Side(d.DivisionSide).Confidence) {
        case 0:
            return 25;
        case 1:
            return 15;
        case 2:
            return 5;
        case 3:
            return -5;
        default:
            return 35;
    }
}

// Quality 0 or 1 adds 20 and anything above 3 subtracts 10, so the low quality codes lose more
// morale per test.
int QualityShift(int quality) {
    switch (quality) {
        case 0:
        case 1:
            return 20;
        case 2:
            return 10;
        case 3:
            return 0;
        default:
            return -10;
    }
}

// Points for one morale roll: 0 up to 10, 1 for 11..69, 2 for 70..90 and 3 above; MoraleTest
// clamps the roll to 0..125 before it gets here.
int MoralePoints(int x) {
    if (x <= 10) return 0;
    if (x <= 69) return 1;
    if (x <= 90) return 2;
    return 3;
}

// One hit of the round: a straggler, a wounded man or a man lost for good.
void TakeHit(Game& game, int division) {
    Division& d = game.state.Division(division);
    const int x = game.random.TwoDice();
    // Below 10 the man leaves the ranks: a straggler when the R(6) roll beats quality plus one,
    // else wounded, and nothing happens once Strength is 0. At 10 or more he is lost from
    // Strength, or from the stragglers once Strength is gone.
    if (x < 10) {
        const int e = game.random.R(6);
        if (d.Quality + 1 < e) {
            if (d.Strength > 0) {
                d.Strength -= 1;
                d.Stragglers += 1;
                BattleStragglerStress(game, division);
            }
        } else if (d.Strength > 0) {
            d.Wounded += 1;
            d.Strength -= 1;
        }
    } else if (d.Strength > 0) {
        d.Strength -= 1;
    } else if (d.Stragglers > 0) {
        d.Stragglers -= 1;
    }
}

}  // namespace

void AddCasualties(GameState& gs, int division, int hits) {
    const Division& d = gs.Division(division);
    if (d.DivisionArmy < 1 || d.DivisionArmy > kArmyCount) return;
    const int nation = gs.Army(d.DivisionArmy).ArmyNation;
    if (!IsSide(nation)) return;
    // Other arms count double, so 3 hits on cavalry add 6 casualties.
    const int casualties = d.UnitType == kInfantry ? hits : 2 * hits;
    gs.Side(nation).Casualties += static_cast<std::uint16_t>(casualties);
}

void BattleStragglerStress(Game& game, int division) {
    const Division& d = game.state.Division(division);
    if (!HasCorps(d)) return;
    Corps& corps = game.state.Corps(d.DivisionCorps);
    // A corps already at StressLimit - 1 or above takes no straggler stress, so this roll never
    // lifts Stress past that mark.
    if (corps.Stress >= corps.StressLimit - 1) return;
    // With admin 2 and quality 3, stress rises only when the dice total 6 or more.
    const int dice = game.random.R(6) + game.random.R(6) + 1;
    if (corps.CorpsRatingAdmin + d.Quality < dice) corps.Stress += 1;
}

void CorpsStress(Game& game, int corps, int amount) {
    if (corps < 1 || corps > kCorpsCount) return;
    GameState& gs = game.state;
    Corps& c = gs.Corps(corps);
    const BattleRecord* battle = CurrentBattleRecord(gs);
    if (battle != nullptr && battle->Winner == c.CorpsSide && c.SupplyStock != 0)
        amount = amount * 2 / 3;
    c.Stress += static_cast<std::int16_t>(amount);
}

void MoraleTest(Game& game, int division) {
    GameState& gs = game.state;
    Division& d = gs.Division(division);
    if (d.FullStrength <= 0) return;
    // Losses as a per cent of full strength give one test per 3 points, and the remainder adds one
    // more when it is below the R(3) roll. With 4 losses of 12, p is 33 with remainder 0, so 11
    // tests, or 12 when the roll is above 0.
    const int p = d.BattleLosses * 100 / d.FullStrength;
    const int e = game.random.R(3);
    const int n = std::max(p / 3 + (p % 3 < e ? 1 : 0), 0);
    int f = 0;
    for (int k = 0; k < n; ++k) {
        const int x = game.random.R(100) + ConfidenceShift(gs, d) + QualityShift(d.Quality);
        f += MoralePoints(std::clamp(x, 0, 125));
    }
    // Losing at least all remaining morale leaves 0 and adds 2 to BattleWork; the corps then takes
    // half the points as stress, capped at the division's full strength.
    if (f < d.Morale) {
        d.Morale = static_cast<U8>(d.Morale - f);
    } else {
        d.Morale = 0;
        d.BattleWork += 2;
    }
    if (HasCorps(d)) CorpsStress(game, d.DivisionCorps, std::min<int>(f / 2, d.FullStrength));
}

void ApplyLosses(Game& game) {
    GameState& gs = game.state;
    const BattleRecord* battle = CurrentBattleRecord(gs);
    if (battle == nullptr) return;
    for (int side = 1; side <= kSideCount; ++side) {
        for (int i = 1; i <= kDivisionCount; ++i) {
            Division& d = gs.Division(i);
            // Divisions without hits this round skip the morale test and the hit rolls entirely.
            if (!StandsInBattleHex(d, *battle, side) || d.BattleLosses == 0) continue;
            // MoraleTest reads BattleLosses, so it must run before the count is cleared below.
            MoraleTest(game, i);
            const int hits = d.BattleLosses;
            AddCasualties(gs, i, hits);
            for (int k = 0; k < hits; ++k)
                TakeHit(game, i);
            // The shattered count goes to the side whose loop found the division, and a division
            // left at 0 also loses all morale.
            if (d.Strength == 0) gs.Losses().ShatteredCount[side] += 1;
            d.BattleLosses = 0;
            if (d.Strength == 0) d.Morale = 0;
        }
    }
}

}  // namespace corvel
