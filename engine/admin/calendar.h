// The game's calendar: one day per turn, the date texts of the main window and the days left.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/game.h"

namespace corvel {

// 31, 28, 31, ... for months 1..12 (no leap years in the campaigns' calendar); 0 otherwise.
int MonthLength(int month);
// "January " .. "December ", each with its trailing blank; "" for other numbers.
std::string_view MonthName(int month);
// "October 14, 1805".
std::string DateText(const Date& date);
// The date caption: today's date and, in brackets, the last day of the scenario.
std::string DateTexts(const GameState& gs);

// Days from the current date to the end date.
int DaysLeft(const GameState& gs);

// The daily advance: forces without a side leave the game, empty corps are removed, then
// DaysElapsed, TurnNumber and CurrentDate move on by one day.
void AdvanceDate(Game& game);

}  // namespace corvel
