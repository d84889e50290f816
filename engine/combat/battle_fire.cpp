/*
 * Works out a division's fire in the current battle round and shares the resulting hits among the
 * enemy's divisions. FireDivision takes FireModifier's percentage and dice count and rolls them
 * with RollHits against the arm's target number. It adds the hits to the enemy's block for the
 * firer's own arm and then adds fatigue to the firer. After a round's fire, OverflowHits moves the
 * hits an arm cannot absorb to another arm. DistributeHits then hands the blocks out as
 * BattleLosses and adds those losses back into the blocks and into TotalHits. Blocks are kept per
 * side and round, so hits are recorded only in rounds 1 to kBattleRounds.
 */
#include "battle_fire.h"

#include <algorithm>
#include <cstdint>

#include "engine/combat/battle_records.h"
#include "engine/map/hex_geometry.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

// A French division within this many hexes of its army's headquarters fires a third harder.
constexpr int kHeadquartersRadius = 2;
// Rolls of a pass over the divisions that may all fail; after this many in a row the hits left
// stay in their block.
constexpr int kIdlePasses = 11;

// m × a / b, truncating toward zero, held within a range no record value can push it out of.
std::int64_t Scale(std::int64_t m, std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kLimit = 1'000'000'000;
    return std::clamp<std::int64_t>(m * a / b, -kLimit, kLimit);
}

// Per cent by terrain (1 Clear, 2 Broken, 3 Woods, 4 Marsh, 5 Rough, 6 Town).
int CavalryTerrainPercent(int terrain) {
    switch (terrain) {
        case 2:
            return 125;
        case 3:
            return 70;
        case 4:
        case 5:
            return 60;
        case 6:
            return 80;
        default:
            // Clear ground and any unlisted terrain leave cavalry fire unchanged.
            return 100;
    }
}

// Guns gain on clear ground and in towns and lose in broken, wooded, marsh and rough ground; other
// values leave them unchanged.
int ArtilleryTerrainPercent(int terrain) {
    switch (terrain) {
        case 1:
            return 120;
        case 2:
            return 90;
        case 3:
            return 80;
        case 4:
            return 75;
        case 5:
            return 70;
        case 6:
            return 110;
        default:
            return 100;
    }
}

// Only qualities 1, 3 and 4 change fire; 2 and any other value leave it at 100.
int QualityPercent(int quality) {
    switch (quality) {
        case 1:
            return 90;
        case 3:
            return 115;
        case 4:
            return 130;
        default:
            return 100;
    }
}

// Intensity 4 or any unlisted value fires at full; lower intensities fall as far as a fifth at 0.
int IntensityPercent(int intensity) {
    switch (intensity) {
        case 0:
            return 20;
        case 1:
            return 35;
        case 2:
            return 55;
        case 3:
            return 75;
        case 4:
            return 100;
        default:
            return 100;
    }
}

bool EitherPlanIs(const BattleRecord& battle, int plan) {
    return battle.Plan[1] == plan || battle.Plan[2] == plan;
}

// The fire of foot and guns: cavalry superiority, hunger, and a withdrawal on either side.
std::int64_t SupportedArmModifiers(const GameState& gs, const BattleRecord& battle,
                                   const Division& d, int side, std::int64_t m) {
    // Superiority 2 adds a quarter, 3 a third and 4 a half, so 100 becomes 125, 133 or 150.
    if (battle.CavalrySuperiorSide == side) {
        switch (battle.CavalrySuperiority) {
            case 2:
                m += m / 4;
                break;
            case 3:
                m += m / 3;
                break;
            case 4:
                m = Scale(m, 3, 2);
                break;
            default:
                break;
        }
    }
    // Only a human-played side pays for hunger, from the second day unsupplied, five points a day.
    // Three days take 15, so 40 becomes 25, while 12 would fall to nothing and becomes 5.
    if (gs.Side(side).HumanPlayed && d.DaysUnsupplied > 1) {
        const int penalty = 5 * d.DaysUnsupplied;
        m = m - penalty > 0 ? m - penalty : 5;
    }
    // A withdrawal on either side halves fire, truncating.
    if (EitherPlanIs(battle, kPlanWithdraw)) m /= 2;
    return m;
}

// The first BattleCorps entry of the side that holds the division's corps, 0 when none does.
// An independent division (corps 0) matches an empty entry.
int CorpsEntryOf(const BattleRecord& battle, int side, int corps) {
    // The first match wins. A result of 0 means FireModifier applies no corps factor, round
    // modifier or flank.
    for (int k = 1; k <= kBattleCorpsSize; ++k)
        if (battle.BattleCorps[k][side].Corps == corps) return k;
    return 0;
}

// The block of hits aimed at the side's arm in the round; engineers have none.
I16* HitBlock(BattleRecord& battle, int side, int round, int unitType) {
    switch (unitType) {
        case kInfantry:
            return &battle.InfantryHits[side][round];
        case kCavalry:
            return &battle.CavalryHits[side][round];
        case kArtillery:
            return &battle.ArtilleryHits[side][round];
        // Engineers and other types get nullptr, so the callers skip them.
        default:
            return nullptr;
    }
}

// A division can take another hit only while it has strength, its losses in this battle are below
// that strength, and its BattleSlot is fighting.
bool Eligible(const Division& d, const BattleRecord& battle, int side) {
    return StandsInBattleHex(d, battle, side) && d.BattleLosses < d.Strength && d.Strength > 0 &&
           d.BattleSlot == kSlotFighting;
}

// Gives the block's hits one at a time to the side's eligible divisions that `takes` accepts,
// pass after pass in index order, each with the chance `hit` rolls.
template <typename Takes, typename Hit>
void GiveHits(GameState& gs, const BattleRecord& battle, int side, I16& block, Takes takes,
              Hit hit) {
    // idle counts whole passes that gave no hit, and any hit resets it. With no eligible division
    // every pass is idle, so the loop stops after kIdlePasses passes and leaves the block as it
    // was.
    int idle = 0;
    while (block > 0 && idle < kIdlePasses) {
        bool gave = false;
        for (int i = 1; i <= kDivisionCount && block > 0; ++i) {
            Division& d = gs.Division(i);
            if (!Eligible(d, battle, side) || !takes(d)) continue;
            if (!hit(d)) continue;
            d.BattleLosses += 1;
            block -= 1;
            gave = true;
        }
        idle = gave ? 0 : idle + 1;
    }
}

}  // namespace

int TargetNumber(int unitType) {
    switch (unitType) {
        case kInfantry:
            return 10;
        case kCavalry:
            return 9;
        case kArtillery:
            return 8;
        default:
            return 0;
    }
}

FireModifierResult FireModifier(Game& game, int division, int side) {
    const GameState& gs = game.state;
    const BattleRecord* found = CurrentBattleRecord(gs);
    // Outside a battle, or for a value that is not a side, the result is FireModifierResult's
    // defaults.
    if (found == nullptr || !IsSide(side)) return {};
    const BattleRecord& battle = *found;
    const Division& d = gs.Division(division);
    const int round = battle.CurrentRound;
    // m is a percentage of normal fire.
    std::int64_t m = 100;

    // Infantry takes the supported-arm modifiers, cavalry terrain only, and artillery terrain
    // followed by the supported-arm modifiers; other types skip this step.
    switch (d.UnitType) {
        case kInfantry:
            m = SupportedArmModifiers(gs, battle, d, side, m);
            break;
        case kCavalry:
            m = Scale(m, CavalryTerrainPercent(battle.BattleTerrain), 100);
            break;
        case kArtillery:
            m = Scale(m, ArtilleryTerrainPercent(battle.BattleTerrain), 100);
            m = SupportedArmModifiers(gs, battle, d, side, m);
            break;
        default:
            break;
    }
    m = Scale(m, QualityPercent(d.Quality), 100);
    if (round >= 1 && round <= kBattleRounds)
        m = Scale(m, IntensityPercent(battle.Intensity[side][round]), 100);

    const int entry = CorpsEntryOf(battle, side, d.DivisionCorps);
    if (entry != 0) {
        const BattleCorpsEntry& corps = battle.BattleCorps[entry][side];
        // A Factor of 50 is neutral, so 60 turns 100 into 120. The round modifier is added to 50
        // the same way, so +10 lifts fire by a fifth, and a flank multiplies it by 2.5.
        m = Scale(m, corps.Factor, 50);
        const std::int64_t roundModifier =
            round >= 1 && round <= kBattleRounds ? battle.RoundModifier[side][round].Get() : 0;
        m = Scale(m, roundModifier + 50, 50);
        if (corps.Flank) m = Scale(m, 5, 2);
    }

    // Each point of fatigue costs 4 while six times the fatigue stays below m; otherwise m drops
    // to 10. Fatigue 5 at m 100 gives 80, but fatigue 12 at m 60 gives 10.
    if (6 * static_cast<std::int64_t>(d.Fatigue) < m)
        m -= 4 * d.Fatigue;
    else
        m = 10;
    // Halved only on the side that BlockedMajority names, and only for a blocked division.
    if (battle.BlockedMajority == side && d.DivisionBlocked) m /= 2;
    if (side == kSideFrance && d.DivisionArmy >= 1 && d.DivisionArmy <= kArmyCount) {
        const Army& army = gs.Army(d.DivisionArmy);
        if (HexDistance(army.HqColumn, army.HqRow, d.DivisionColumn, d.DivisionRow) <=
            kHeadquartersRadius)
            m = Scale(m, 4, 3);
    }
    // Every elite division of the side in the hex lifts the fire of all of them.
    for (int i = 1; i <= kDivisionCount; ++i) {
        // The firer counts too when it is elite, so two elite divisions in the hex apply 5/4 twice
        // and turn 100 into 156.
        const Division& other = gs.Division(i);
        if (other.DivisionInUse && other.DivisionSide == side && other.Quality == 4 &&
            other.DivisionColumn == d.DivisionColumn && other.DivisionRow == d.DivisionRow)
            m = Scale(m, 5, 4);
    }
    // In a town defence the attacker's fire falls to a third and the defender's doubles.
    if (battle.TownDefence != 0) m = side == battle.Attacker ? m / 3 : Scale(m, 2, 1);
    // Clamped to 33 to 200 before corps morale, feint and withdrawal, which can take it lower,
    // down to 0.
    m = std::clamp<std::int64_t>(m, 33, 200);

    if (d.DivisionCorps >= 1 && d.DivisionCorps <= kCorpsCount &&
        gs.Corps(d.DivisionCorps).CorpsMorale == 0)
        m /= 2;
    // A feint on either side halves fire and caps it at 30.
    if (EitherPlanIs(battle, kPlanFeint)) m = std::min<std::int64_t>(m / 2, 30);
    // A withdrawing side with no infantry silences every firer except cavalry, on both sides.
    for (int j = 1; j <= kSideCount; ++j)
        if (battle.Plan[j] == kPlanWithdraw && battle.SideInfantry[j] == 0 &&
            d.UnitType != kCavalry)
            m = 0;

    // Dice are strength times the percentage, and at least one even when m is 0: strength 8 at 150
    // per cent rolls 12.
    const std::int64_t dice = std::max<std::int64_t>(Scale(d.Strength, m, 100), 1);
    return {static_cast<int>(dice), static_cast<int>(m)};
}

int RollHits(Game& game, int dice, int target) {
    int hits = 0;
    // Each die is one TwoDice roll, and it hits when it reaches the target.
    for (int k = 0; k < dice; ++k)
        if (game.random.TwoDice() >= target) ++hits;
    return hits;
}

void AddHits(Game& game, int side, int hits, int division) {
    BattleRecord* battle = CurrentBattleRecord(game.state);
    if (battle == nullptr || !IsSide(side)) return;
    const int round = battle->CurrentRound;
    if (round < 1 || round > kBattleRounds) return;
    // The hits go to the other side's block for the firer's own arm, so infantry fire fills the
    // enemy infantry block.
    I16* block = HitBlock(*battle, OtherSide(side), round, game.state.Division(division).UnitType);
    if (block != nullptr) *block += static_cast<std::int16_t>(hits);
}

void AddFatigue(Game& game, int division, int intensity) {
    Division& d = game.state.Division(division);
    // Fatigue rises by the intensity plus half of R(intensity); cavalry below 12 gains one more,
    // and the result is capped at 12.
    int f = d.Fatigue + intensity;
    if (intensity > 0) f += game.random.R(intensity) / 2;
    if (d.UnitType == kCavalry && d.Fatigue < 12) f += 1;
    d.Fatigue = static_cast<std::int16_t>(std::min(f, 12));
}

FireResult FireDivision(Game& game, int division, int side) {
    FireResult fire;
    const BattleRecord* battle = CurrentBattleRecord(game.state);
    if (battle == nullptr || !IsSide(side)) return fire;
    const Division& d = game.state.Division(division);
    // Strength and fatigue are copied before AddFatigue raises fatigue, so the report shows them
    // as they were when firing.
    fire.strength = d.Strength;
    fire.fatigue = d.Fatigue;
    const FireModifierResult modifier = FireModifier(game, division, side);
    fire.modifier = modifier.modifier;
    fire.hits = RollHits(game, modifier.dice, TargetNumber(d.UnitType));
    AddHits(game, side, fire.hits, division);
    const int round = battle->CurrentRound;
    const int intensity =
        round >= 1 && round <= kBattleRounds ? battle->Intensity[side][round].Get() : 0;
    AddFatigue(game, division, intensity);
    return fire;
}

std::string FireLine(const GameState& gs, int division, const FireResult& fire) {
    // Cut gives the name and its trailing space 16 characters before the figures are appended.
    return Cut(gs.Division(division).DivisionName.Str() + " ", 16) +
           "Str:" + std::to_string(fire.strength) + " Ftg:" + std::to_string(fire.fatigue) +
           "  Mod:" + std::to_string(fire.modifier) + " %" + "  Hits:" + std::to_string(fire.hits);
}

void OverflowHits(Game& game, int firingSide) {
    BattleRecord* found = CurrentBattleRecord(game.state);
    if (found == nullptr || !IsSide(firingSide)) return;
    BattleRecord& battle = *found;
    const int round = battle.CurrentRound;
    if (round < 1 || round > kBattleRounds) return;
    // b is the side being hit, whose blocks are compared with its own strength totals.
    const int b = OtherSide(firingSide);
    I16& infantry = battle.InfantryHits[b][round];
    I16& cavalry = battle.CavalryHits[b][round];
    I16& artillery = battle.ArtilleryHits[b][round];
    // Cavalry and artillery hits beyond their strength go to infantry first. Infantry's excess,
    // including what just arrived, then goes to cavalry: cavalry 5 with 8 hits and infantry 2 with
    // 1 hit end at infantry 2 and cavalry 7.
    if (cavalry > battle.SideCavalry[b]) {
        infantry += static_cast<std::int16_t>(cavalry - battle.SideCavalry[b]);
        cavalry = battle.SideCavalry[b];
    }
    if (artillery > battle.SideArtillery[b]) {
        infantry += static_cast<std::int16_t>(artillery - battle.SideArtillery[b]);
        artillery = battle.SideArtillery[b];
    }
    if (infantry > battle.SideInfantry[b]) {
        cavalry += static_cast<std::int16_t>(infantry - battle.SideInfantry[b]);
        infantry = battle.SideInfantry[b];
    }
}

void DistributeHits(Game& game) {
    GameState& gs = game.state;
    BattleRecord* found = CurrentBattleRecord(gs);
    if (found == nullptr) return;
    BattleRecord& battle = *found;
    const int round = battle.CurrentRound;
    if (round < 1 || round > kBattleRounds) return;
    Random& random = game.random;
    const auto anyDivision = [](const Division&) { return true; };
    const auto ofType = [](int type) {
        return [type](const Division& d) { return d.UnitType == type; };
    };
    // The stronger and more tired a division is, the likelier it is to take a hit: a roll of
    // R(range) must not exceed factor times strength plus fatigue.
    const auto chance = [&random](int range, int factor) {
        return [&random, range, factor](const Division& d) {
            return random.R(range) <= factor * (d.Strength + d.Fatigue);
        };
    };

    for (int side = 1; side <= kSideCount; ++side) {
        // Artillery hits may fall on any division of the side. Cavalry and infantry hits stay with
        // their own arm, and elite divisions of quality 4 are twice as likely to take them.
        GiveHits(gs, battle, side, battle.ArtilleryHits[side][round], anyDivision, chance(100, 10));
        GiveHits(gs, battle, side, battle.CavalryHits[side][round], ofType(kCavalry),
                 [&random](const Division& d) {
                     return random.R(25) <= (d.Quality == 4 ? 20 : 10) * (d.Strength + d.Fatigue);
                 });
        GiveHits(gs, battle, side, battle.InfantryHits[side][round], ofType(kInfantry),
                 [&random](const Division& d) {
                     return random.R(25) <= (d.Quality == 4 ? 4 : 2) * (d.Strength + d.Fatigue);
                 });
    }
    // What an arm could not take goes to any division of the side.
    for (int side = 1; side <= kSideCount; ++side)
        for (I16* block : {&battle.InfantryHits[side][round], &battle.CavalryHits[side][round],
                           &battle.ArtilleryHits[side][round]})
            GiveHits(gs, battle, side, *block, anyDivision, chance(25, 2));

    // The blocks end holding every hit aimed at the side in the round, taken or not.
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!StandsInBattleHex(d, battle) || !IsSide(d.DivisionSide) || d.BattleLosses == 0)
            continue;
        // Engineers have no block, so their losses are not added back.
        I16* block = HitBlock(battle, d.DivisionSide, round, d.UnitType);
        if (block != nullptr) *block += d.BattleLosses;
    }
    // TotalHits grows by the round's three blocks as they now stand.
    for (int side = 1; side <= kSideCount; ++side)
        battle.TotalHits[side] += static_cast<std::int16_t>(battle.ArtilleryHits[side][round] +
                                                            battle.CavalryHits[side][round] +
                                                            battle.InfantryHits[side][round]);
}

}  // namespace corvel
