/*
 * Groups the in-use divisions by corps with a counting sort into one array, where each corps's
 * divisions sit together in index order. After construction first_[c] is where corps c starts and
 * first_[c + 1] is where it ends, and Of returns that slice.
 */
#include "corps_divisions.h"

namespace corvel {

CorpsDivisions::CorpsDivisions(const GameState& gs) {
    // A counting sort by corps: within a corps the divisions stay in index order.
    std::array<int, kDivisionCount + 1> corpsOf{};
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        const int corps = d.DivisionCorps;
        if (!d.DivisionInUse || corps < 1 || corps > kCorpsCount) continue;
        corpsOf[static_cast<std::size_t>(i)] = corps;
        // Counting into slot corps + 1 makes the prefix sum give starts. With 2 divisions in corps
        // 1 and 3 in corps 2, first_[1] = 0, first_[2] = 2 and first_[3] = 5.
        ++first_[static_cast<std::size_t>(corps) + 1];
    }
    for (std::size_t c = 1; c < first_.size(); ++c)
        first_[c] += first_[c - 1];
    // A copy serves as the write cursors, so first_ keeps the starts.
    std::array<int, kCorpsCount + 2> next = first_;
    for (int i = 1; i <= kDivisionCount; ++i)
        if (const int corps = corpsOf[static_cast<std::size_t>(i)]; corps != 0)
            divisions_[static_cast<std::size_t>(next[static_cast<std::size_t>(corps)]++)] = i;
}

std::span<const int> CorpsDivisions::Of(int corps) const {
    // A corps number out of range gives an empty span.
    if (corps < 1 || corps > kCorpsCount) return {};
    const auto begin = static_cast<std::size_t>(first_[static_cast<std::size_t>(corps)]);
    const auto end = static_cast<std::size_t>(first_[static_cast<std::size_t>(corps) + 1]);
    return std::span<const int>(divisions_).subspan(begin, end - begin);
}

}  // namespace corvel
