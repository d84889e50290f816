#include "game_state.h"

#include <algorithm>
#include <cstring>

namespace corvel {

namespace {
constexpr std::size_t kLargestElement = [] {
    std::size_t largest = 0;
    for (const Region& region : layout::kAll)
        largest = std::max(largest, region.elementSize);
    return largest;
}();
}  // namespace

GameState::GameState()
    : bytes_(new std::uint8_t[kRecordSize]()), scratch_(new std::uint8_t[kLargestElement]()) {}

GameState GameState::Clone() const {
    GameState copy;
    std::memcpy(copy.bytes_.get(), bytes_.get(), kRecordSize);
    return copy;
}

void GameState::Clear() {
    std::memset(bytes_.get(), 0, kRecordSize);
}

bool operator==(const GameState& a, const GameState& b) {
    return std::memcmp(a.bytes_.get(), b.bytes_.get(), kRecordSize) == 0;
}

std::uint8_t* GameState::Scratch() const {
    std::memset(scratch_.get(), 0, kLargestElement);
    return scratch_.get();
}

std::span<std::uint8_t> GameState::ElementBytes(const Region& region, int index) {
    if (index < 1 || static_cast<std::size_t>(index) > region.count)
        return {Scratch(), region.elementSize};
    return {bytes_.get() + region.first + (index - 1) * region.elementSize, region.elementSize};
}

std::span<const std::uint8_t> GameState::ElementBytes(const Region& region, int index) const {
    return const_cast<GameState*>(this)->ElementBytes(region, index);
}

}  // namespace corvel
