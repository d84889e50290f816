// What contact and spotting (UpdateVisibility) were last worked out from, and what they gave.
// Who is in contact and who is seen follow only from where the divisions stand, their sides,
// which of them ride (cavalry sees further), the fog level and the rivers and roads of the hex
// table. The hours are looked at twice with nothing moved in between (at the end of an hour and
// the start of the next): the second look then takes the flags from the memo. Under "reports
// only" spotting also sends reports, and it is always worked out afresh.
#pragma once

#include <array>
#include <cstdint>

#include "engine/state/game_state.h"

namespace corvel {

struct SightMemo {
    // For each division: in use, side, column, row, unit type (all 0 when not in use).
    static constexpr std::size_t kInputBytes = 5;
    using Inputs = std::array<std::uint8_t, kInputBytes * kDivisionCount>;

    bool valid = false;
    GameState::HexTableVersion hexes;
    int fogLevel = 0;
    Inputs inputs{};
    // For each division in use: `InContact` and `Spotted` as contact and spotting left them.
    std::array<std::uint8_t, kDivisionCount> inContact{};
    std::array<std::uint8_t, kDivisionCount> spotted{};
};

}  // namespace corvel
