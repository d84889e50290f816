// The game-wide scalars at the start of the record.
#pragma once

#include <cstddef>

#include "field_types.h"

namespace corvel {

struct Header {
    PStr<79> GameName;         // scenario code, with the exchange name in front in e-mail games
    U8 GameOver;               // 1 once the scenario has ended
    U8 TwoPlayer;              // 1 in hotseat and play-by-e-mail games
    U8 ByEmail;                // 1 in play-by-e-mail games
    U8 OrdersEnded;            // 1 once the player has ended orders this turn
    U8 OffGameResultsPending;  // battles await results entered from the table
    U8 AtWar;                  // 0 before the declaration of war
    U8 OffGameChosen;          // a battle plan of this turn chose off-game resolution
    U16 MapMinColumn;
    U16 MapMinRow;
    U16 MapMaxColumn;
    U16 MapMaxRow;
    // Hand-overs of a two-player game so far, one per half-turn ended (two bytes the layout
    // leaves free; 0 in solitaire games and in files from before it was counted). It orders the
    // files of one game, so that a stale one is refused, and salts each half-turn's dice.
    U16 HandOvers;
    U16 TurnNumber;
    I16 ExchangeStep;    // two-player half-turn pending, 1..6
    I16 PlaybackStep;    // replay stage of the current player, 0..6
    I16 ScenarioNumber;  // 1..7
    U16 DaysElapsed;
    I16 InputMode;      // 0 set-up, 1 orders phase, 2 after the end of orders
    U16 CurrentBattle;  // 1..15 while a battle is set up, shown or resolved
    U16 PendingBattles;
    I16 FogLevel;  // 1 none, 2 hidden enemy, 3 reports only
    U8 RainedYesterday;
    U8 RainedToday;
    U8 SnowedYesterday;
    U8 SnowedToday;
    U8 Weather;         // 1 clear, 2 raining, 3 snowing
    U8 GroundDryness;   // 1..10; 3 or less is mud
    I16 FormatVersion;  // 305
    Date StartDate;
    Date CurrentDate;
    Date EndDate;
};
static_assert(sizeof(Header) == 135);

// Values of FogLevel.
inline constexpr int kFogNone = 1;
inline constexpr int kFogHiddenEnemy = 2;
inline constexpr int kFogReportsOnly = 3;
static_assert(offsetof(Header, GameOver) == 80 && offsetof(Header, MapMinColumn) == 87);
static_assert(offsetof(Header, HandOvers) == 95 && offsetof(Header, TurnNumber) == 97 &&
              offsetof(Header, ScenarioNumber) == 103);
static_assert(offsetof(Header, FogLevel) == 113 && offsetof(Header, Weather) == 119);
static_assert(offsetof(Header, FormatVersion) == 121 && offsetof(Header, StartDate) == 123);
static_assert(offsetof(Header, EndDate) == 131);

inline constexpr int kFormatVersion = 305;

}  // namespace corvel
