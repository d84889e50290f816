// Where a hex lies on the map picture. A hex's cell starts at the map display's top-left pixel
// (64 across, 70 down, even columns 35 lower); its outline is a flat-topped hexagon whose top
// side runs 42 pixels from that pixel and whose left and right corners lie 22 pixels outside the
// top side, so neighbouring outlines share their corners exactly.
#pragma once

#include <QPointF>
#include <QPolygonF>

#include "engine/map/campaign_map.h"

namespace corvel {

// Centre of the hex (column 1..76, row 1..22) in map pixels.
QPointF HexCentre(int column, int row);

// Corner k = 0..5 of the outline: 0 top-left, 1 top-right, 2 right, 3 bottom-right,
// 4 bottom-left, 5 left. Side d (1..6, N clockwise) runs from corner d - 1 to corner d mod 6.
QPointF HexCorner(int column, int row, int corner);

// The outline, shrunk towards the centre by `inset` pixels.
QPolygonF HexOutline(int column, int row, double inset = 0.0);

// Midpoint of side `direction` (1..6).
QPointF SideMidpoint(int column, int row, int direction);

// Readers of the map data that need nothing but the arrays (sides 4..6 of rivers come from the
// neighbour); off the map they answer Sea, no road, no river.
Terrain TerrainOf(const CampaignMapData& map, int column, int row);
bool RoadOn(const CampaignMapData& map, int column, int row, int direction);
int RiverOn(const CampaignMapData& map, int column, int row, int direction);
bool OnMap(int column, int row);

}  // namespace corvel
