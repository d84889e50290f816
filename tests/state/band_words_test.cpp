// The words the panels show for the bands of morale, fatigue, quality, stance and urgency.
#include <gtest/gtest.h>

#include "engine/state/band_words.h"

namespace corvel {
namespace {

// Each pair sets a call beside the word it must give. The values sit on the edges of bands: morale
// changes word between 3 and 4 and between 9 and 10, and fatigue between 4 and 5 and between 9 and
// 10. Codes outside a table, such as quality 5 or unit type 0, give an empty word. The second
// argument of DivisionStanceWord picks another wording for stances 4 and 6. Corps and division
// urgency use separate bands, so 2 is "Cautious" for a corps but "Slow" for a division.
TEST(BandWords, BoundariesOfEachBand) {
    const struct {
        std::string_view got;
        std::string_view want;
    } cases[] = {
        {MoraleWord(0), "Shattered"},
        {MoraleWord(3), "Wavering"},
        {MoraleWord(4), "Brittle"},
        {MoraleWord(9), "Steady"},
        {MoraleWord(10), "Confident"},
        {MoraleWord(12), "Confident"},
        {FatigueWord(4), "Fresh"},
        {FatigueWord(5), "Tired"},
        {FatigueWord(9), "Tired"},
        {FatigueWord(10), "Exhausted"},
        {QualityWord(0), "Irreg"},
        {QualityWord(4), "Elite"},
        {QualityWord(5), ""},
        {DivisionStanceWord(4), "Screen"},
        {DivisionStanceWord(4, true), "Patrol"},
        {DivisionStanceWord(6), "Demolish bridge"},
        {DivisionStanceWord(6, true), "Blow bridge"},
        {DivisionStanceWord(0), "Rout"},
        {DivisionUrgencyWord(1), "Cautious"},
        {DivisionUrgencyWord(2), "Slow"},
        {DivisionUrgencyWord(5), "Regular"},
        {DivisionUrgencyWord(6), "Quick"},
        {DivisionUrgencyWord(9), "Forced"},
        {CorpsUrgencyWord(2), "Cautious"},
        {CorpsUrgencyWord(3), "Regular"},
        {CorpsUrgencyWord(5), "Forced"},
        {CorpsStanceWord(0), "Shattered"},
        {CorpsStanceWord(3), "Engage"},
        {SuppliedWord(0), "Yes"},
        {SuppliedWord(2), "No"},
        {UnitTypeWord(4), "Engineers"},
        {UnitTypeWord(0), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace corvel
