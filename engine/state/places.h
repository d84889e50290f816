// Cities, wagons and the river ports along the Corvel.
#pragma once

#include <array>

#include "game_state.h"

namespace corvel {

// The river ports in downstream order: Ulm, Donauworth, Ingolstadt, Regensberg, Straubing,
// Deggendorf, Passau, Linz, Krems, Vienna.
inline constexpr std::array<int, 10> kRiverPorts = {46, 9, 19, 39, 43, 8, 34, 26, 22, 47};

// Cities named by the rules.
inline constexpr int kCityBrunn = 4;
inline constexpr int kCityMunich = 27;
inline constexpr int kCityOlmutz = 32;
inline constexpr int kCityRothenberg = 40;
inline constexpr int kCityUlm = 46;
inline constexpr int kCityVienna = 47;

bool IsRiverPort(int city);
// The river port standing in the hex, else 0.
int RiverPortAt(const GameState& gs, int column, int row);
// Whether a river transport from one port to another is open to the nation: upstream always;
// downstream only when the nation holds every port on the way, both ends included.
bool RiverOpen(const GameState& gs, int from, int to, int nation);

// A city's owner and stock as the side knows them: under "reports only" what its last reports
// said, otherwise the truth.
int CityOwnerAsKnown(const GameState& gs, int city, int side);
int CityStockAsKnown(const GameState& gs, int city, int side);

// The lowest free wagon slot, or 0 when all 100 are taken. The caller fills the fields.
int AddWagon(const GameState& gs);
// Frees the slot; the stored path is left as it is.
void RemoveWagon(GameState& gs, int wagon);

}  // namespace corvel
