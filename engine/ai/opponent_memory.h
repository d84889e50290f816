// What the computer opponent keeps beside the record for the length of a run: the city links, the
// influence map of its last turn and the plans it plays by.
#pragma once

#include "engine/ai/city_links.h"
#include "engine/ai/influence.h"
#include "engine/ai/plan_entries.h"

namespace corvel {

struct OpponentMemory {
    CityLinks links;
    InfluenceMap influence;
    PlanBook plans = DefaultPlans();
};

}  // namespace corvel
