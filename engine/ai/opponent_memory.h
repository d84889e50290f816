// What the computer opponent keeps beside the record for the length of a run: the city links and
// the influence map of its last turn. Its plans live in the history buffer (game.history).
#pragma once

#include "engine/ai/city_links.h"
#include "engine/ai/influence.h"

namespace corvel {

struct OpponentMemory {
    CityLinks links;
    InfluenceMap influence;
};

}  // namespace corvel
