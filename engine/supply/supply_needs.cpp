/*
 * Turns division head counts into need classes 0..4, sums them over a corps for a chosen band, and
 * works out a division's daily ration.
 */
#include "supply_needs.h"

namespace corvel {

namespace {
constexpr int kMarchActivity = 1;
}  // namespace

int NeedClass(int men, int top) {
    // For example, 12 men give class 3 under a top of 100, but 30 men give class 0 under a top of
    // 25.
    if (men <= 0 || men > top) return 0;
    if (men <= 3) return 1;
    if (men <= 8) return 2;
    if (men <= 15) return 3;
    return 4;
}

int NeedClassOf(const Division& d, NeedBand band) {
    switch (band) {
        case NeedBand::CorpsRefill:
            // The bands differ only in whether the wounded count and in the top beyond which the
            // class drops to 0.
            return NeedClass(d.Strength + d.Wounded + d.Stragglers, 100);
        case NeedBand::ComputerPlan:
            return NeedClass(d.Strength + d.Stragglers, 100);
        case NeedBand::WagonDelivery:
            return NeedClass(d.Strength + d.Stragglers, 25);
    }
    return 0;
}

int CorpsClassSum(const GameState& gs, int corps, NeedBand band) {
    int sum = 0;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (d.DivisionInUse && d.DivisionCorps == corps) sum += NeedClassOf(d, band);
    }
    return sum;
}

int DailyRation(const Division& d) {
    // The unsigned sum of the stored 16-bit values, as the ration has always been counted.
    const int strength = static_cast<std::uint16_t>(d.Strength.Get());
    const int stragglers = static_cast<std::uint16_t>(d.Stragglers.Get());
    // For example, strength 40 and stragglers 10 give (40 + 5) / 5 + 1 = 10, which becomes 20 when
    // none of Activity[1..3] is a march.
    int need = (strength + stragglers / 2) / 5 + 1;
    bool marched = false;
    for (std::size_t k = 1; k <= 3; ++k)
        if (d.Activity[k] == kMarchActivity) marched = true;
    if (!marched) need *= 2;
    return need;
}

}  // namespace corvel
