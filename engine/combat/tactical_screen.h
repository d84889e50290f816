// What the battle screens show of the battle CurrentBattle names, and the steps the tactical
// screen fights it in. The screen calls the steps one by one with pauses between them;
// ResolveScreenBattle runs the same steps at once, so a battle watched on the screen and one
// resolved without it leave the same record for the same dice and plans.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/game.h"

namespace corvel {

// The four effect captions of the tactical screen: the ground's effect on artillery and on
// cavalry (or the side with cavalry superiority), and on open ground the superiority's effect on
// artillery and infantry. Empty texts are captions left blank.
struct EffectCaptions {
    std::string terrainArtillery;
    std::string terrainCavalry;
    std::string superiorityArtillery;
    std::string superiorityInfantry;
};
EffectCaptions TacticalEffectCaptions(const GameState& gs);

// One column of the battle panel: the side's commander, strengths, and losses per arm summed
// over the rounds.
struct BattleColumn {
    int side = 0;
    std::string label;  // "Fra Davout", "Coa Charles", 23 characters at most
    int infantry = 0;
    int cavalry = 0;
    int artillery = 0;
    int infantryLost = 0;
    int cavalryLost = 0;
    int artilleryLost = 0;
};
BattleColumn BattleColumnOf(const GameState& gs, int side);

// The battle's first step on the screen: undecided, the attacker noted, the plans compared.
// Answers the two "Plan Mods" lines, the attacker's first.
std::vector<std::string> OpenScreenBattle(Game& game);
// Whether the battle has a round still to fight.
bool ScreenRoundPending(const GameState& gs);
// The lines that open the current round, written into the battle's log too.
std::vector<std::string> OpenScreenRound(Game& game);
// After the last round: the end of the battle and the computer's notes on it.
void CloseScreenBattle(Game& game);
// All the steps above at once, as the screen takes them.
void ResolveScreenBattle(Game& game);

// A division's picture on the tactical screen: its counter (1..18), its name and corps, and for
// the viewing side's own divisions its strength and its stragglers and wounded (the reported
// figures under fog level 3), each cut to two characters.
struct BattlePictureText {
    int division = 0;
    int counterKind = 0;
    std::string name;   // first 10 characters
    std::string corps;  // first 8 characters of the corps' name, "*" when independent
    std::string strength;
    std::string losses;
};
BattlePictureText PictureTextOf(const GameState& gs, int division, int viewingSide);

// Where the pictures stand: the first 24 Engaged entries of each side whose division is in use,
// in the battle and fighting, in three rows of eight; the viewing side below, the other above.
struct PicturePlace {
    int side = 0;
    int entry = 0;
    int division = 0;
    int x = 0;
    int y = 0;
};
inline constexpr int kPicturesPerSide = 24;
std::vector<PicturePlace> PlaceBattlePictures(const GameState& gs, int viewingSide);

}  // namespace corvel
