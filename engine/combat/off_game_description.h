// The description of a battle sent to the table, for the players who fight it with model
// soldiers: who attacks, when it starts, the ground, the rivers round the hex, and every division
// of both sides with its strength, quality, fatigue, morale and, for a late French division, when
// it comes. Texts only: nothing here changes the record.
#pragma once

#include <string>
#include <vector>

#include "engine/state/game_state.h"

namespace corvel {

// "France attacking" or "Coalition attacking"; empty for any other attacker.
std::string Aggressortext(int attacker);
// "Start : 6am" .. "Start : 5pm" for start steps 1..24 (the table starts no earlier than 6am and
// no later than 5pm); "Hours Remaining" for any other value.
std::string Hourstext(int startStep);
// "Terrain : Open, moderate amount of woods" ..; empty for a code that is no terrain.
std::string TerrainText(int terrain);
// "No river", or one " River Dir-d" or " Bridge Dir-d" part for each side d = 1..6 of the hex
// that a river runs along (sides 4..6 are read from the neighbour across them).
std::string RiverText(const GameState& gs, int column, int row);

// The words of the description: empty where a value has none.
std::string_view OffGameFatigueWord(
    int fatigue);                                // "Fresh" 0..4, "Tired" 5..9, "Exhausted" 10..100
std::string_view OffGameMoraleWord(int morale);  // "Shattered" 0 .. "Confident" 10..12

// " Arrive 1-5 hrs": when a division listed with an arrival countdown of n rounds reaches the
// field. The countdown counts six-hour steps of lateness after the start, so the hours are a
// range; empty for a countdown of 0 (there from the start).
std::string ArrivalText(int countdown);

// One line of the French box: the name cut to 19 columns, strength, quality, fatigue and morale
// words and, for a late division, its arrival.
std::string FrenchForceLine(const GameState& gs, int division, int countdown);
// One line of the Coalition box, in the columns 15, 27, 35 and 45, with at least one space
// between two pieces whatever the length of the name. No arrival time.
std::string CoalitionForceLine(const GameState& gs, int division);

// One division listed in the description.
struct OffGameForce {
    int division = 0;
    std::string line;
};

struct OffGameDescription {
    int battle = 0;
    int column = 0;
    int row = 0;
    std::string aggressor;
    std::string hours;
    std::string terrain;
    std::string river;
    std::vector<OffGameForce> french;     // every listed French division, in list order
    std::vector<OffGameForce> coalition;  // every listed Coalition division
};

// The description of battle b (1..15); an empty description (battle 0) for a record that is no
// pitched battle in use.
OffGameDescription DescribeBattleForTheTable(const GameState& gs, int battle);

}  // namespace corvel
