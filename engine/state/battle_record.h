// A battle record: one hex where both sides met, from the combat set-up through the rounds of a
// pitched battle to its end.
#pragma once

#include <cstddef>

#include "field_types.h"

namespace corvel {

// Values of BattleKind (5 and 6 are not used).
inline constexpr int kNoAction = 0;
inline constexpr int kPitchedBattle = 1;
inline constexpr int kCavalrySkirmish = 2;
inline constexpr int kSkirmishWonByFrance = 3;
inline constexpr int kSkirmishWonByCoalition = 4;
inline constexpr int kCoalitionDislodged = 7;
inline constexpr int kFrenchDislodged = 8;

// Values of Winner.
inline constexpr int kUndecided = 0;
inline constexpr int kDraw = 3;

// Battle plans 1..10.
inline constexpr int kPlanWithdraw = 1;
inline constexpr int kPlanDefend = 2;
inline constexpr int kPlanDefenceInDepth = 3;
inline constexpr int kPlanCounterAttack = 4;
inline constexpr int kPlanFeint = 5;
inline constexpr int kPlanProbe = 6;
inline constexpr int kPlanEscalating = 7;
inline constexpr int kPlanQuickAssault = 8;
inline constexpr int kPlanFrontalAssault = 9;
inline constexpr int kPlanOffGame = 10;

// Values of a division's BattleSlot.
inline constexpr int kSlotFighting = 1;
inline constexpr int kSlotNotFighting = 3;

inline constexpr int kBattleRounds = 4;
inline constexpr int kBattleListSize = 50;   // Engaged and Arriving entries per side
inline constexpr int kBattleCorpsSize = 20;  // BattleCorps entries per side
inline constexpr int kBattleLogLines = 200;
inline constexpr int kBattleLogLength = 48;

// A division in the Engaged or Arriving list.
struct BattleEntry {
    I16 Division;   // 0 = empty
    I16 Countdown;  // rounds until it arrives; always 0 in Engaged
    I16 StartStrength;
    I16 Reserved6;
    I16 StartMorale;
    I16 Reserved10;
};
static_assert(sizeof(BattleEntry) == 12);

// A corps taking part.
struct BattleCorpsEntry {
    I16 Corps;   // 0 = empty, or the independent divisions of the side
    I32 Factor;  // 50 is neutral
    U8 Flank;
    U8 FlankNoticed;
};
static_assert(sizeof(BattleCorpsEntry) == 8);

// Per side (index 1 France, 2 Coalition).
template <typename T>
using PerSide = OneBased<T, 2>;
// Per side, then per round 1..4.
template <typename T>
using PerSideRound = OneBased<OneBased<T, kBattleRounds>, 2>;

struct BattleRecord {
    I16 BattleKind;
    U8 BattleColumn;  // 0: the record is not in use
    U8 BattleRow;
    PerSide<I16> CorpsInBattle;
    I16 Reserved8[2];
    PerSide<I16> CommandRating;
    PerSide<I16> Commander;  // leader index
    PerSide<I16> SideArtillery;
    PerSide<I16> SideCavalry;  // quality 3 and 4 count twice
    PerSide<I16> SideInfantry;
    I16 CavalrySuperiorSide;
    I16 CavalrySuperiority;  // degree 2..4
    I16 BattleTerrain;
    I16 TownDefence;
    I16 Attacker;
    I16 Winner;  // 0 undecided, 1 France, 2 Coalition, 3 draw
    I16 BlockedMajority;
    I16 StartStep;
    I16 RoundCount;
    I16 CurrentRound;
    I16 AttackerAtStart;
    PerSideRound<I32> RoundModifier;
    PerSideRound<I16> Intensity;
    I16 Reserved102;
    OneBased<PerSide<BattleEntry>, kBattleListSize> Engaged;            // [j][side]
    OneBased<PerSide<BattleEntry>, kBattleListSize> Arriving;           // [j][side]
    OneBased<PerSide<BattleCorpsEntry>, kBattleCorpsSize> BattleCorps;  // [i][side]
    PerSide<I16> CommanderCopy;
    PerSide<I16> RatingCopy;
    PerSide<I16> DivisionsInBattle;
    PerSide<I16> Plan;
    I16 Reserved2840[2];
    PerSideRound<I16> ArtilleryHits;
    PerSideRound<I16> CavalryHits;
    PerSideRound<I16> InfantryHits;
    PerSide<I16> TotalHits;
    PerSide<I16> UnitsLost;
    I16 LogCount;                                       // at most 200
    PStr<kBattleLogLength> BattleLog[kBattleLogLines];  // lines 0..199
    U8 Reserved12702[49];

    bool InUse() const { return BattleColumn != 0 && BattleRow != 0; }
};
static_assert(sizeof(BattleRecord) == 12'751);
static_assert(offsetof(BattleRecord, CorpsInBattle) == 4 &&
              offsetof(BattleRecord, CommandRating) == 12);
static_assert(offsetof(BattleRecord, SideArtillery) == 20 &&
              offsetof(BattleRecord, SideInfantry) == 28);
static_assert(offsetof(BattleRecord, CavalrySuperiorSide) == 32 &&
              offsetof(BattleRecord, Attacker) == 40);
static_assert(offsetof(BattleRecord, StartStep) == 46 &&
              offsetof(BattleRecord, AttackerAtStart) == 52);
static_assert(offsetof(BattleRecord, RoundModifier) == 54 &&
              offsetof(BattleRecord, Intensity) == 86);
static_assert(offsetof(BattleRecord, Engaged) == 104 && offsetof(BattleRecord, Arriving) == 1304);
static_assert(offsetof(BattleRecord, BattleCorps) == 2504 &&
              offsetof(BattleRecord, CommanderCopy) == 2824);
static_assert(offsetof(BattleRecord, DivisionsInBattle) == 2832 &&
              offsetof(BattleRecord, Plan) == 2836);
static_assert(offsetof(BattleRecord, ArtilleryHits) == 2844 &&
              offsetof(BattleRecord, InfantryHits) == 2876);
static_assert(offsetof(BattleRecord, TotalHits) == 2892 &&
              offsetof(BattleRecord, LogCount) == 2900);
static_assert(offsetof(BattleRecord, BattleLog) == 2902 &&
              offsetof(BattleRecord, Reserved12702) == 12'702);

}  // namespace corvel
