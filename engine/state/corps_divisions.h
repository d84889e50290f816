// The divisions of every corps, gathered in one pass over the divisions for a routine that asks
// after many corps while no division joins, leaves or is taken out of play: the same divisions,
// in the same index order, as DivisionsOfCorps gives corps by corps.
#pragma once

#include <array>
#include <span>

#include "engine/state/game_state.h"

namespace corvel {

class CorpsDivisions {
  public:
    explicit CorpsDivisions(const GameState& gs);
    // The divisions in use that name the corps, in index order; none for an index out of range.
    std::span<const int> Of(int corps) const;

  private:
    std::array<int, kCorpsCount + 2> first_{};  // where each corps' divisions begin, by corps
    std::array<int, kDivisionCount> divisions_{};
};

}  // namespace corvel
