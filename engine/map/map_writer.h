// Lays the campaign map into a new game: terrain, roads and rivers of every hex, the home side
// of the ground for the scenario, and the bridges where roads cross rivers.
#pragma once

#include "engine/map/campaign_map.h"
#include "engine/state/game_state.h"

namespace corvel {

// The scenario's overrides of the home side of the ground, by ScenarioNumber.
int ScenarioTerritory(int scenario, int column, int row);

// Writes the map into the record whose header's ScenarioNumber is already set. The caller has
// cleared the map. Bridges beyond the 94 records the game holds are not built: such a side keeps
// its plain road and, having no bridge, cannot be crossed.
void WrtMap(GameState& gs, const CampaignMapData& map);
// The same with the shipped campaign map.
void WrtMap(GameState& gs);

}  // namespace corvel
