// The calendar and the weather of the admin phase.
#include <gtest/gtest.h>

#include "engine/admin/calendar.h"
#include "engine/admin/weather.h"

namespace corvel {
namespace {

// Each case uses a fresh Game, so one AdvanceDate must move the date by exactly one day and leave
// TurnNumber and DaysElapsed at 1. The cases cross the end of October, the end of February in 1809
// (not a leap year) and the end of 1805, plus one plain mid-month day.
TEST(Calendar, AdvancesAcrossMonthsAndYears) {
    const struct {
        Date today;
        Date tomorrow;
    } cases[] = {
        {MakeDate(1805, 10, 31), MakeDate(1805, 11, 1)},
        {MakeDate(1809, 2, 28), MakeDate(1809, 3, 1)},
        {MakeDate(1805, 12, 31), MakeDate(1806, 1, 1)},
        {MakeDate(1809, 4, 10), MakeDate(1809, 4, 11)},
    };
    for (const auto& c : cases) {
        Game game;
        game.state.Header().CurrentDate = c.today;
        AdvanceDate(game);
        EXPECT_EQ(game.state.Header().CurrentDate, c.tomorrow) << DateText(c.today);
        EXPECT_EQ(game.state.Header().TurnNumber, 1);
        EXPECT_EQ(game.state.Header().DaysElapsed, 1);
    }
}

// Division 4 is put in use but given no side, while division 5 is put in use with side 2;
// AdvanceDate must take only the sideless one out of use.
TEST(Calendar, ForcesWithoutASideLeaveTheGameAtTheDateAdvance) {
    Game game;
    game.state.Division(4).DivisionInUse = 1;
    game.state.Division(5).DivisionInUse = 1;
    game.state.Division(5).DivisionSide = 2;
    AdvanceDate(game);
    EXPECT_EQ(game.state.Division(4).DivisionInUse, 0);
    EXPECT_EQ(game.state.Division(5).DivisionInUse, 1);
}

TEST(Calendar, DateTextsAndDaysLeft) {
    GameState gs;
    gs.Header().CurrentDate = MakeDate(1809, 4, 14);
    gs.Header().EndDate = MakeDate(1809, 7, 6);
    EXPECT_EQ(DateTexts(gs), "April 14, 1809 (July 6, 1809)");
    // From April 14 to July 6 counts 16 days left in April, then 31 in May, 30 in June and 6 in
    // July, 83 in all. Across the year, December 20 to 31 gives 11 and January adds 10, so 21.
    EXPECT_EQ(DaysLeft(gs), 16 + 31 + 30 + 6);
    gs.Header().CurrentDate = MakeDate(1805, 12, 20);
    gs.Header().EndDate = MakeDate(1806, 1, 10);
    EXPECT_EQ(DaysLeft(gs), 21) << "across the turn of the year";
}

// One day's draw from a given start, with a given seed.
Header DrawFrom(Game& game, std::uint64_t seed, const Date& date, int weather, int dryness) {
    // Reseeding on every call makes each seed's draw repeatable. Every field the draw reads is
    // reset, so one Game can serve any number of calls. The Header returned is a copy taken after
    // DrawWeather.
    game.random.Seed(seed);
    Header& h = game.state.Header();
    h.CurrentDate = date;
    h.Weather = static_cast<std::uint8_t>(weather);
    // The flags for rain and snow are set to match yesterday's weather.
    h.RainedToday = weather == kWeatherRain;
    h.SnowedToday = weather == kWeatherSnow;
    h.GroundDryness = static_cast<std::uint8_t>(dryness);
    DrawWeather(game);
    return h;
}

TEST(Weather, FollowsTheMonthsChances) {
    Game game;
    // July after a clear day: clear 40, rain 5, snow 0, so about 41 clear days in 45.
    int clear = 0;
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        const Header h = DrawFrom(game, seed, MakeDate(1809, 7, 1), kWeatherClear, 9);
        clear += h.Weather == kWeatherClear;
        ASSERT_NE(h.Weather, kWeatherSnow);
    }
    // The tolerance of 0.03 allows for sampling spread over 2000 seeded draws.
    EXPECT_NEAR(clear / 2000.0, 41.0 / 45.0, 0.03);

    // April never snows, even after snow; January after snow mostly does.
    int january = 0;
    // Each call reseeds, so the April draw and the January draw with the same seed do not affect
    // each other.
    for (std::uint64_t seed = 0; seed < 500; ++seed) {
        EXPECT_NE(DrawFrom(game, seed, MakeDate(1809, 4, 1), kWeatherSnow, 5).Weather,
                  kWeatherSnow);
        january +=
            DrawFrom(game, seed, MakeDate(1806, 1, 1), kWeatherSnow, 5).Weather == kWeatherSnow;
    }
    // At 35 in 60, about 292 of 500 draws would be snow, so 200 leaves ample room.
    EXPECT_GT(january, 200) << "snow 35 of 60 after a snowy day in January";
}

TEST(Weather, RainSoaksTheGroundButNeverBelowOneAndSunDriesIt) {
    Game game;
    int rainyDays = 0;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        // March after a rainy day, with the ground at dryness 2: a rainy day must bring it down to
        // 1, and a clear day may raise it to 2 or 3.
        const Header h = DrawFrom(game, seed, MakeDate(1809, 3, 1), kWeatherRain, 2);
        if (h.Weather == kWeatherRain) {
            ++rainyDays;
            EXPECT_EQ(h.GroundDryness, 1);
            EXPECT_EQ(h.RainedToday, 1);
            EXPECT_EQ(h.RainedYesterday, 1);
        } else if (h.Weather == kWeatherClear) {
            EXPECT_GE(h.GroundDryness, 2);
            EXPECT_LE(h.GroundDryness, 3);
        }
        // July after a clear day with the ground already at 10: another clear day must leave it at
        // 10.
        const Header july = DrawFrom(game, seed, MakeDate(1809, 7, 1), kWeatherClear, 10);
        if (july.Weather == kWeatherClear) {
            EXPECT_EQ(july.GroundDryness, 10) << "the ground is never drier than 10";
        }
    }
    // At least one rainy draw is required, so the checks in the rain branch actually ran.
    EXPECT_GT(rainyDays, 0);
}

}  // namespace
}  // namespace corvel
