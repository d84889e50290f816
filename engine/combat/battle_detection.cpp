#include "battle_detection.h"

#include <cstdint>

namespace corvel {

namespace {
// Fields of a battle record that the turn cycle reads, by their offsets in the record.
constexpr std::size_t kBattleKindAt = 0;
constexpr std::size_t kDivisionsInBattleAt = 2832;  // int16 per side
constexpr int kPitchedBattle = 1;

int ReadI16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}
}  // namespace

int CountPitchedBattles(const GameState& gs) {
    int count = 0;
    // Element 1 of the region is the reserved battle 0; battle b is element b + 1.
    for (int b = 1; b <= kBattleCount; ++b) {
        const std::span<const std::uint8_t> record = gs.ElementBytes(layout::kBattles, b + 1);
        if (ReadI16(record, kBattleKindAt) == kPitchedBattle &&
            ReadI16(record, kDivisionsInBattleAt) > 0 &&
            ReadI16(record, kDivisionsInBattleAt + 2) > 0)
            ++count;
    }
    return count;
}

// Contact and battles come with the combat rules; until then no battle is fought.
void TestForBattle(Game& game) {
    Header& h = game.state.Header();
    h.PendingBattles = static_cast<std::uint16_t>(CountPitchedBattles(game.state));
    h.ExchangeStep = 3;
}

}  // namespace corvel
