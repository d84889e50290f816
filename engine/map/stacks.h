// The stack list of each hex: what is drawn in it, top entry first. A display aid rebuilt from
// the forces and places records, never the authority on who stands where.
#pragma once

#include "engine/core/game.h"
#include "engine/map/hex_geometry.h"
#include "engine/state/game_state.h"

namespace corvel {

// Appends an entry; a hex outside the window or a full list (24 entries) takes nothing.
void AddToStack(GameState& gs, int column, int row, int kind, int index);

// The hex where a division's picture stands for the viewing side: the position its owner sees
// when it is the viewing side's, else the position where the enemy last saw it.
HexPos DivisionShownHex(const GameState& gs, int division, int viewingSide);

// Clears every list in the window and adds, in this order: the viewing side's army, the corps
// on the map, the divisions on the map at their shown hex, the viewing side's wagons, the depots
// and the hospitals.
void RebuildStacks(GameState& gs, int viewingSide);
void RebuildStacks(Game& game);

// Entry 1 moves to the end and the others move up, when there are at least two.
void RotateStack(GameState& gs, int column, int row);

// Rotates until the given entry is on top; gives up after 51 rotations.
void BringToTop(GameState& gs, int column, int row, int kind, int index);

// Each hex's SideStrength := the strength of the divisions in use of each side standing there.
void SumSideStrength(GameState& gs);

}  // namespace corvel
