/*
 * Chooses each day's weather by one weighted draw and moves the ground's dryness with it. The
 * current weather and yesterday's rain or snow add bonuses, and the month's table adds its own
 * chances. GroundIsMuddy then compares the resulting GroundDryness with kMuddyDryness. Each
 * DrawWeather call shifts today's rain and snow flags into yesterday's, so calling it twice in a
 * day loses a day of that history.
 */
#include "weather.h"

#include <array>

namespace corvel {

namespace {
// Chances added by the month: clear, rain, and snow added, or snow ruled out (-1).
struct MonthWeather {
    int clear;
    int rain;
    int snow;
};
constexpr std::array<MonthWeather, 12> kMonthWeather = {{
    {10, 15, 20},
    {12, 18, 16},
    {15, 22, 10},
    {20, 20, -1},
    {25, 15, -1},
    {30, 10, -1},
    {35, 5, -1},
    {30, 10, -1},
    {25, 12, -1},
    {20, 14, 0},
    {15, 15, 8},
    {10, 15, 16},
}};
}  // namespace

std::string_view WeatherWord(int weather) {
    switch (weather) {
        case kWeatherRain:
            return "raining.";
        case kWeatherSnow:
            return "snowing.";
        default:
            return "clear.";
    }
}

bool GroundIsMuddy(const GameState& gs) {
    return gs.Header().GroundDryness <= kMuddyDryness;
}

void DrawWeather(Game& game) {
    Header& h = game.state.Header();
    int clear = h.Weather == kWeatherClear ? 5 : 0;
    int rain = h.Weather == kWeatherRain ? 5 : 0;
    int snow = h.Weather == kWeatherSnow ? 10 : 0;

    h.RainedYesterday = h.RainedToday != 0 ? 1 : 0;
    h.SnowedYesterday = h.SnowedToday != 0 ? 1 : 0;
    h.RainedToday = 0;
    h.SnowedToday = 0;
    if (h.RainedYesterday) rain += 5;
    if (h.SnowedYesterday) snow += 5;

    if (h.CurrentDate.Month >= 1 && h.CurrentDate.Month <= 12) {
        const MonthWeather& month =
            kMonthWeather[static_cast<std::size_t>(h.CurrentDate.Month - 1)];
        clear += month.clear;
        rain += month.rain;
        // A negative month entry wipes out every snow weight, the carried bonuses included: in
        // April snow stays 0 even after snowing yesterday.
        snow = month.snow < 0 ? 0 : snow + month.snow;
    }

    // Every month gives some chance; a damaged date and weather give none, and nothing is drawn.
    const int total = clear + rain + snow;
    if (total <= 0) return;
    const int r = game.random.R(total);
    // The draw is compared with running sums: up to `clear` gives clear weather, up to `clear +
    // rain` gives rain, and anything above gives snow.
    if (r <= clear) {
        h.Weather = kWeatherClear;
        // Clear weather sometimes dries the ground by one, but never past 10.
        if (h.GroundDryness < 10 && game.random.R(100) < 50) ++h.GroundDryness;
    } else if (r <= clear + rain) {
        h.Weather = kWeatherRain;
        // Rain soaks the ground by one step and sometimes by a second, but never below 1.
        if (h.GroundDryness > 1) {
            --h.GroundDryness;
            if (h.GroundDryness > 1 && game.random.R(100) < 60) --h.GroundDryness;
        }
        h.RainedToday = 1;
    } else {
        h.Weather = kWeatherSnow;
        h.SnowedToday = 1;
    }
}

}  // namespace corvel
