/*
 * Turns hex columns and rows into map-pixel points and reads the campaign map arrays with bounds
 * checks. The centre, every corner and each side midpoint are offsets from the cell origin
 * HexToPixel gives, so they all agree for one hex; the readers map 1-based coordinates onto the
 * 0-based arrays.
 */
#include "tools/assetgen/map_geometry.h"

#include <cmath>

#include "engine/map/hex_geometry.h"

namespace corvel {
namespace {

constexpr double kTopSide = 42.0;    // length of the top and bottom sides
constexpr double kCornerOut = 22.0;  // left and right corners beyond the top side's ends

QPointF CellOrigin(int column, int row) {
    const PixelPos p = HexToPixel(column, row);
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

}  // namespace

QPointF HexCentre(int column, int row) {
    // The centre lies 21 across, halfway between the left corner at -22 and the right corner at
    // 64.
    return CellOrigin(column, row) + QPointF(kTopSide / 2, kHexPixelHeight / 2.0);
}

QPointF HexCorner(int column, int row, int corner) {
    const QPointF o = CellOrigin(column, row);
    const double h = kHexPixelHeight;
    switch (corner) {
        case 0:
            return o;
        case 1:
            return o + QPointF(kTopSide, 0);
        case 2:
            // The right corner, 64 across and half a hex down, coincides with a corner of the next
            // column's outline, whose cell starts 64 across and half a hex higher or lower.
            return o + QPointF(kTopSide + kCornerOut, h / 2);
        case 3:
            return o + QPointF(kTopSide, h);
        case 4:
            return o + QPointF(0, h);
        // Corner 5 and any value outside 0..4 give the left corner.
        default:
            return o + QPointF(-kCornerOut, h / 2);
    }
}

QPolygonF HexOutline(int column, int row, double inset) {
    const QPointF centre = HexCentre(column, row);
    QPolygonF outline;
    for (int k = 0; k < 6; ++k) {
        const QPointF corner = HexCorner(column, row, k);
        const QPointF toCentre = centre - corner;
        const double length = std::hypot(toCentre.x(), toCentre.y());
        // Each corner moves inset pixels straight towards the centre; inset 0 gives the exact
        // outline.
        outline << corner + toCentre * (inset / length);
    }
    return outline;
}

QPointF SideMidpoint(int column, int row, int direction) {
    // Direction 6 joins corner 5 and corner 0 through the mod.
    return (HexCorner(column, row, direction - 1) + HexCorner(column, row, direction % 6)) / 2.0;
}

bool OnMap(int column, int row) {
    return column >= 1 && column <= CampaignMapData::kColumns && row >= 1 &&
           row <= CampaignMapData::kRows;
}

Terrain TerrainOf(const CampaignMapData& map, int column, int row) {
    return OnMap(column, row) ? map.terrain[column - 1][row - 1] : Terrain::Sea;
}

bool RoadOn(const CampaignMapData& map, int column, int row, int direction) {
    if (!OnMap(column, row) || direction < 1 || direction > 6) return false;
    return map.road[column - 1][row - 1][direction - 1] != 0;
}

int RiverOn(const CampaignMapData& map, int column, int row, int direction) {
    if (direction < 1 || direction > 6) return 0;
    // Only sides 1 to 3 are stored per hex; side d of 4 to 6 is side d - 3 of the neighbour across
    // it, so side 4 reads the neighbour's side 1, and the hex itself may lie off the map.
    if (direction <= 3)
        return OnMap(column, row) ? map.river[column - 1][row - 1][direction - 1] : 0;
    const HexPos n = NeighbourOf(column, row, direction);
    return OnMap(n.column, n.row) ? map.river[n.column - 1][n.row - 1][direction - 4] : 0;
}

}  // namespace corvel
