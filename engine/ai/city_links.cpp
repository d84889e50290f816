/*
 * Builds the table of city links that the computer opponent reads, and answers Linked and Linked2
 * from it. BuildCityLinks clears the table and measures road lengths between cities in use. It
 * then adds kind 1 for each road of length 1 to 11 and kind 2 for each unlinked pair with a road
 * up to 20 whose ends are both directly linked to some third city. Add keeps each link in the
 * entry list and marks its bit in both orders of the kinds table, which KindsOf reads. The direct
 * pass must finish before the third-city pass, since that pass asks Linked about direct links.
 */
#include "engine/ai/city_links.h"

#include "engine/core/game.h"
#include "engine/movement/route_operations.h"

namespace corvel {

namespace {

constexpr int kLastFromCity = 51;  // the first city of a pair is never the last one
constexpr int kDirectMaxLength = 11;
constexpr int kIndirectMaxLength = 20;
constexpr std::uint8_t kDirect = 1;
constexpr std::uint8_t kThroughThird = 2;

bool IsCity(int city) {
    return city >= 1 && city <= kCityCount;
}

// Out-of-range indices give 0, so Linked and Linked2 answer false rather than reading outside the
// table.
std::uint8_t KindsOf(const Game& game, int a, int b) {
    if (!IsCity(a) || !IsCity(b)) return 0;
    return game.opponent.links.kinds[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
}

}  // namespace

void CityLinks::Clear() {
    entries.clear();
    kinds = {};
}

void CityLinks::Add(const CityLink& link) {
    entries.push_back(link);
    // Any kind other than 1 is recorded under the through-third bit.
    const auto bit = static_cast<std::uint8_t>(link.kind == 1 ? kDirect : kThroughThird);
    const auto a = static_cast<std::size_t>(link.from);
    const auto b = static_cast<std::size_t>(link.to);
    // Both orders are marked, so a lookup gives the same answer whichever city comes first.
    kinds[a][b] |= bit;
    kinds[b][a] |= bit;
}

void BuildCityLinks(Game& game) {
    CityLinks& links = game.opponent.links;
    links.Clear();
    links.entries.reserve(static_cast<std::size_t>(kCityCount * (kCityCount - 1)));
    const GameState& gs = game.state;
    // Road lengths are asked for twice; a city not in use gives 0, as does no road.
    std::array<std::array<std::int16_t, kCityCount + 1>, kCityCount + 1> length{};
    for (int k = 1; k <= kLastFromCity; ++k)
        for (int l = 1; l <= kCityCount; ++l) {
            // Pairs skipped here keep length 0, which both passes below reject through their d >=
            // 1 test.
            if (l == k || !gs.City(k).InUse || !gs.City(l).InUse) continue;
            length[static_cast<std::size_t>(k)][static_cast<std::size_t>(l)] =
                static_cast<std::int16_t>(CityToCityRoute(game.routes, gs, k, l));
        }
    auto lengthOf = [&](int k, int l) {
        return length[static_cast<std::size_t>(k)][static_cast<std::size_t>(l)];
    };
    // Starting l at k + 1 adds each pair once; Add marks the reverse order itself. For example, a
    // road of 7 between cities 3 and 9 gives a direct link, while a road of 12 gives none.
    for (int k = 1; k <= kLastFromCity; ++k)
        for (int l = k + 1; l <= kCityCount; ++l) {
            const int d = lengthOf(k, l);
            if (d >= 1 && d <= kDirectMaxLength)
                links.Add({static_cast<std::int16_t>(k), static_cast<std::int16_t>(l),
                           static_cast<std::int16_t>(d), 1});
        }
    for (int k = 1; k <= kLastFromCity; ++k)
        for (int l = 1; l <= kCityCount; ++l) {
            // Any bit already set skips the pair, so once (k, l) gets a kind 2 link, the reverse
            // pair (l, k) is not added again.
            if (l == k || KindsOf(game, k, l) != 0) continue;
            const int d = lengthOf(k, l);
            if (d < 1 || d > kIndirectMaxLength) continue;
            for (int m = 1; m <= kCityCount; ++m) {
                if (m == k || m == l) continue;
                // The first third city directly linked to both ends is enough; the link then
                // carries distance 0.
                if (Linked(game, m, k) && Linked(game, m, l)) {
                    links.Add({static_cast<std::int16_t>(k), static_cast<std::int16_t>(l), 0, 2});
                    break;
                }
            }
        }
}

bool Linked(const Game& game, int a, int b) {
    return (KindsOf(game, a, b) & kDirect) != 0;
}

bool Linked2(const Game& game, int a, int b) {
    return (KindsOf(game, a, b) & kThroughThird) != 0;
}

}  // namespace corvel
