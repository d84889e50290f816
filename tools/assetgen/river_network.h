// The rivers of the map as drawable lines: river sides joined end to end at the hex corners
// they share, with the Corvel told apart from the other rivers so it can be drawn broad.
#pragma once

#include <QPointF>
#include <vector>

#include "engine/map/campaign_map.h"

namespace corvel {

struct RiverLine {
    std::vector<QPointF> points;  // hex corners in order, at least two
    bool corvel = false;          // part of the great river through the river ports
    int riverClass = 2;           // the highest class along the line
};

// The river ports along the Corvel, in downstream order (column, row).
struct PortHex {
    int column;
    int row;
};
inline constexpr PortHex kCorvelPorts[] = {{2, 17},  {11, 13}, {17, 12}, {23, 10}, {27, 11},
                                           {32, 11}, {36, 14}, {45, 18}, {57, 16}, {65, 18}};

std::vector<RiverLine> TraceRivers(const CampaignMapData& map);

}  // namespace corvel
