/*
 * Maps numeric unit values to the words the panels show. Threshold functions cover every int: the
 * lowest band also takes all values below it and the highest all values above it. Table functions
 * return an empty view for an index outside their table.
 */
#include "band_words.h"

#include <array>

namespace corvel {

std::string_view MoraleWord(int morale) {
    // Example: 7 fails the first three tests and gives "Steady" because 7 <= 9.
    if (morale <= 0) return "Shattered";
    if (morale <= 3) return "Wavering";
    if (morale <= 6) return "Brittle";
    if (morale <= 9) return "Steady";
    return "Confident";
}

std::string_view FatigueWord(int fatigue) {
    // Bands are 0..4 Fresh, 5..9 Tired and 10 up Exhausted, with negatives counting as Fresh.
    if (fatigue < 5) return "Fresh";
    if (fatigue <= 9) return "Tired";
    return "Exhausted";
}

std::string_view QualityWord(int quality) {
    static constexpr std::array<std::string_view, 5> kWords = {"Irreg", "Green", "Regular",
                                                               "Veteran", "Elite"};
    return quality >= 0 && quality < 5 ? kWords[static_cast<std::size_t>(quality)]
                                       : std::string_view{};
}

std::string_view DivisionStanceWord(int stance, bool reported) {
    static constexpr std::array<std::string_view, 7> kWords = {
        "Rout", "Fallback", "Defend", "Engage", "Screen", "Build bridge", "Demolish bridge"};
    // The reported form renames only Screen (4) and Demolish bridge (6); every other stance keeps
    // its table word.
    if (reported && stance == 4) return "Patrol";
    if (reported && stance == 6) return "Blow bridge";
    return stance >= 0 && stance < 7 ? kWords[static_cast<std::size_t>(stance)]
                                     : std::string_view{};
}

std::string_view DivisionUrgencyWord(int urgency) {
    // Bands come in pairs: 0..1, 2..3, 4..5 and 6..7, with 8 and up Forced.
    if (urgency <= 1) return "Cautious";
    if (urgency <= 3) return "Slow";
    if (urgency <= 5) return "Regular";
    if (urgency <= 7) return "Quick";
    return "Forced";
}

std::string_view CorpsUrgencyWord(int urgency) {
    // A corps has three bands, unlike a division: below 3, 3..4, and 5 up.
    if (urgency < 3) return "Cautious";
    if (urgency <= 4) return "Regular";
    return "Forced";
}

std::string_view CorpsStanceWord(int stance) {
    static constexpr std::array<std::string_view, 4> kWords = {"Shattered", "Fallback", "Defend",
                                                               "Engage"};
    return stance >= 0 && stance < 4 ? kWords[static_cast<std::size_t>(stance)]
                                     : std::string_view{};
}

std::string_view SuppliedWord(int daysUnsupplied) {
    // Any nonzero count, negative included, reads as not supplied.
    return daysUnsupplied == 0 ? "Yes" : "No";
}

std::string_view UnitTypeWord(int unitType) {
    static constexpr std::array<std::string_view, 4> kWords = {"Infantry", "Cavalry", "Artillery",
                                                               "Engineers"};
    // Unit types count from 1: type 3 maps to index 2, "Artillery", and 0 gives an empty view.
    return unitType >= 1 && unitType <= 4 ? kWords[static_cast<std::size_t>(unitType - 1)]
                                          : std::string_view{};
}

}  // namespace corvel
