// The words the panels show for morale, fatigue, quality, stances, urgency and supply.
#pragma once

#include <string_view>

namespace corvel {

std::string_view MoraleWord(int morale);    // "Shattered" .. "Confident"
std::string_view FatigueWord(int fatigue);  // "Fresh", "Tired", "Exhausted"
std::string_view QualityWord(int quality);  // "Irreg" .. "Elite"
// A division's stance; the reported form shows "Patrol" and "Blow bridge".
std::string_view DivisionStanceWord(int stance, bool reported = false);
std::string_view DivisionUrgencyWord(int urgency);  // "Cautious" .. "Forced"
std::string_view CorpsUrgencyWord(int urgency);     // "Cautious", "Regular", "Forced"
std::string_view CorpsStanceWord(int stance);       // "Shattered" .. "Engage"
std::string_view SuppliedWord(int daysUnsupplied);  // "Yes" or "No"
std::string_view UnitTypeWord(int unitType);        // "Infantry" .. "Engineers"

}  // namespace corvel
