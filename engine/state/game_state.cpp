/*
 * Owns the game record's bytes, plus one scratch buffer the size of the largest region element,
 * zeroed and handed out for any out-of-range index. Each object takes a process-wide unique record
 * id and keeps hex and bridge edit counters. Every mutable route to the bytes (raw bytes, element
 * bytes, Clear) bumps both counters, so a cache keyed on HexVersion or BridgeVersion sees a
 * possible change.
 */
#include "game_state.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace corvel {

namespace {
// The largest element size over all regions is found at compile time, so any region's out-of-range
// index fits in the scratch buffer.
constexpr std::size_t kLargestElement = [] {
    std::size_t largest = 0;
    for (const Region& region : layout::kAll)
        largest = std::max(largest, region.elementSize);
    return largest;
}();
}  // namespace

GameState::GameState()
    : bytes_(new std::uint8_t[kRecordSize]()), scratch_(new std::uint8_t[kLargestElement]()) {}

GameState::GameState(GameState&& other) noexcept
    : bytes_(std::move(other.bytes_)), scratch_(std::move(other.scratch_)) {}

GameState& GameState::operator=(GameState&& other) noexcept {
    bytes_ = std::move(other.bytes_);
    scratch_ = std::move(other.scratch_);
    // The target takes a fresh id and zero counters, so a cache built on its old record no longer
    // matches.
    recordId_ = NewRecordId();
    hexEdits_ = 0;
    bridgeEdits_ = 0;
    return *this;
}

std::uint64_t GameState::NewRecordId() {
    static std::atomic<std::uint64_t> lastId{0};
    // Ids start at 1. Relaxed ordering suffices because only uniqueness is needed.
    return lastId.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Only the record bytes are copied; the copy has its own id and zero counters.
GameState GameState::Clone() const {
    GameState copy;
    std::memcpy(copy.bytes_.get(), bytes_.get(), kRecordSize);
    return copy;
}

void GameState::Clear() {
    ++hexEdits_;
    ++bridgeEdits_;
    std::memset(bytes_.get(), 0, kRecordSize);
}

bool operator==(const GameState& a, const GameState& b) {
    return std::memcmp(a.bytes_.get(), b.bytes_.get(), kRecordSize) == 0;
}

std::uint8_t* GameState::Scratch() const {
    // Zeroed on each call, so the next out-of-range access wipes anything written through an
    // earlier scratch reference.
    std::memset(scratch_.get(), 0, kLargestElement);
    return scratch_.get();
}

std::span<std::uint8_t> GameState::ElementSpan(const Region& region, int index) const {
    if (index < 1 || static_cast<std::size_t>(index) > region.count)
        return {Scratch(), region.elementSize};
    return {bytes_.get() + region.first + (index - 1) * region.elementSize, region.elementSize};
}

std::span<std::uint8_t> GameState::ElementBytes(const Region& region, int index) {
    ++hexEdits_;  // the region may be the hex table or the bridges
    ++bridgeEdits_;
    return ElementSpan(region, index);
}

std::span<const std::uint8_t> GameState::ElementBytes(const Region& region, int index) const {
    return ElementSpan(region, index);
}

}  // namespace corvel
