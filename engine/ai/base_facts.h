// The facts the computer opponent recomputes at the start of its turn for its side: who holds
// what, the strength near each city, which corps are free, engaged or cut from supply, which
// cities are exposed and which armies fall back.
#pragma once

#include "engine/core/game.h"

namespace corvel {

// Steps 1 to 10 of the computer turn for side s, in order (the influence map is built on the way).
void ComputeBaseFacts(Game& game, int side);

// The single steps, in the order ComputeBaseFacts runs them.
void ClearWorkingFields(GameState& gs, int side);
void OwnershipFlags(GameState& gs, int side);
void StrengthFacts(GameState& gs, int side);
void CorpsFacts(GameState& gs, int side);
void NearestFacts(GameState& gs, int side);
void FogAndPreviousTasks(GameState& gs, int side);
void CitySecurity(Game& game, int side);
void SupplyLineFacts(Game& game, int side);
void ShatteredNotFree(GameState& gs, int side);
void RetreatModes(GameState& gs, int side);

}  // namespace corvel
