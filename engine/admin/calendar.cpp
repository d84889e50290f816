#include "calendar.h"

#include <array>
#include <cstdint>
#include <limits>

#include "engine/state/forces.h"

namespace corvel {

namespace {
constexpr std::array<int, 12> kMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<std::string_view, 12> kMonthNames = {
    "January ", "February ", "March ",     "April ",   "May ",      "June ",
    "July ",    "August ",   "September ", "October ", "November ", "December "};
}  // namespace

int MonthLength(int month) {
    return month >= 1 && month <= 12 ? kMonthLengths[static_cast<std::size_t>(month - 1)] : 0;
}

std::string_view MonthName(int month) {
    return month >= 1 && month <= 12 ? kMonthNames[static_cast<std::size_t>(month - 1)]
                                     : std::string_view{};
}

std::string DateText(const Date& date) {
    return std::string(MonthName(date.Month)) + std::to_string(date.Day) + ", " +
           std::to_string(date.Year.Get());
}

std::string DateTexts(const GameState& gs) {
    return DateText(gs.Header().CurrentDate) + " (" + DateText(gs.Header().EndDate) + ")";
}

namespace {
// Days since the start of the campaigns' calendar (365-day years), for differences of dates.
int DayNumber(const Date& date) {
    int days = 365 * date.Year.Get();
    for (int month = 1; month < date.Month && month <= 12; ++month)
        days += MonthLength(month);
    return days + date.Day;
}
}  // namespace

int DaysLeft(const GameState& gs) {
    // Counted as whole days between the two dates, also across the turn of a year.
    return DayNumber(gs.Header().EndDate) - DayNumber(gs.Header().CurrentDate);
}

void AdvanceDate(Game& game) {
    GameState& gs = game.state;
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        if (d.DivisionSide == 0) d.DivisionInUse = 0;
    }
    DissolveEmptyCorps(game);

    Header& h = gs.Header();
    ++h.DaysElapsed;
    ++h.TurnNumber;
    Date date = h.CurrentDate;
    date.Day = static_cast<std::uint8_t>(date.Day + 1);
    if (date.Day > MonthLength(date.Month)) {
        date.Day = 1;
        date.Month = static_cast<std::uint8_t>(date.Month + 1);
        if (date.Month > 12) {
            date.Month = 1;
            date.Year = static_cast<std::uint16_t>(date.Year.Get() + 1);
        }
    }
    h.CurrentDate = date;
    // Each computer-played side's plan in force has been followed one more day (a count kept
    // for the history files; no choice reads it).
    if (game.history) {
        for (int side = 1; side <= kSideCount; ++side) {
            const SideRecord& record = gs.Side(side);
            if (record.HumanPlayed) continue;
            I16& days = game.history->Plan(side, record.OpponentPlan).PlanDays();
            if (days < std::numeric_limits<std::int16_t>::max()) days += 1;
        }
    }
}

}  // namespace corvel
