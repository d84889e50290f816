// The links between cities that the computer opponent reads the map by: two cities are linked
// when a short road joins them with no other city between (kind 1), or linked through a third
// city both are linked to (kind 2). Rebuilt whenever a game is set up or loaded; not saved.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/state/record_layout.h"

namespace corvel {

class Game;

struct CityLink {
    std::int16_t from = 0;
    std::int16_t to = 0;
    std::int16_t distance = 0;  // the road's length; 0 for a link through a third city
    std::int16_t kind = 0;      // 1 direct, 2 through a third city
};

// Room for every pair of cities, in both orders, so the build never runs out of it.
struct CityLinks {
    std::vector<CityLink> entries;
    // Kinds joining a and b in either order: bit 0 kind 1, bit 1 kind 2.
    std::array<std::array<std::uint8_t, kCityCount + 1>, kCityCount + 1> kinds{};

    void Clear();
    void Add(const CityLink& link);
};

void BuildCityLinks(Game& game);
// Whether a link of kind 1 (Linked) or of kind 2 (Linked2) joins the two cities in either order;
// false for an index that names no city.
bool Linked(const Game& game, int a, int b);
bool Linked2(const Game& game, int a, int b);

}  // namespace corvel
