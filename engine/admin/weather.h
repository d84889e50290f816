// The day's weather and the state of the ground.
#pragma once

#include <string_view>

#include "engine/core/game.h"

namespace corvel {

inline constexpr int kWeatherClear = 1;
inline constexpr int kWeatherRain = 2;
inline constexpr int kWeatherSnow = 3;

// Ground of this dryness or less is mud: slow roads and the mud map.
inline constexpr int kMuddyDryness = 3;

// "clear.", "raining.", "snowing."
std::string_view WeatherWord(int weather);

bool GroundIsMuddy(const GameState& gs);

// Draws the day's weather from yesterday's and the month's chances, and dries or soaks the
// ground accordingly.
void DrawWeather(Game& game);

}  // namespace corvel
