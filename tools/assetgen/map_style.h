// Colours and line widths of the map pictures, for dry and for muddy ground.
#pragma once

#include <QColor>

#include "engine/map/campaign_map.h"
#include "tools/assetgen/map_painter.h"

namespace corvel {

struct MapStyle {
    QColor clear, woods, broken, rough, marsh, town, sea, impassable;
    QColor treeCrown, treeShade, treeLine;
    QColor hachure, rock, scrub, reed;
    QColor roadCasing, roadFill;
    QColor riverBank, riverWater, corvelWater;
    double riverWidth, corvelWidth;
    QColor roof, roofLine, townGround, townWall;
    bool puddles;

    QColor FillOf(Terrain terrain) const;
};

const MapStyle& StyleFor(Ground ground);

}  // namespace corvel
