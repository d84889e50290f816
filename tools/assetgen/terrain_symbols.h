// The small drawings that say what a hex is at a glance: trees for woods, hachured hills for
// rough ground, rocks and scrub for broken ground, reeds for marsh, peaks for impassable ground,
// waves for the sea, puddles on muddy fields, and the buildings of a town.
#pragma once

#include <QPainter>

#include "engine/map/campaign_map.h"
#include "tools/assetgen/map_style.h"

namespace corvel {

// Draws the symbols of hex (column, row); the hex's seed makes each hex differ but every run
// draw the same.
void DrawTerrainSymbols(QPainter& painter, const CampaignMapData& map, int column, int row,
                        const MapStyle& style);

// The buildings of a town, centred on the hex (drawn over roads and rivers).
void DrawTown(QPainter& painter, int column, int row, const MapStyle& style);

}  // namespace corvel
