// The campaign map pictures: the full map in dry and in muddy ground, and the small strategic
// overview, all drawn from the engine's map data.
#pragma once

#include <QImage>

#include "engine/map/campaign_map.h"

namespace corvel {

enum class Ground { Dry, Mud };

// 4,864 x 1,584: every hex where the map display puts it.
QImage PaintCampaignMap(const CampaignMapData& map, Ground ground);

// 912 x 270: 12 pixels per hex, even columns 6 lower.
QImage PaintStrategicMap(const CampaignMapData& map);

}  // namespace corvel
