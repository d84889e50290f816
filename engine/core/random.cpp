/*
 * Produces a repeatable stream of 32-bit values from a 64-bit state and an odd increment. Seed
 * records the seed and starts the stream, and SeedFor restarts it from that recorded seed mixed
 * with a salt without changing the seed. R maps Next's output onto 0..n-1.
 */
#include "random.h"

#include <chrono>

namespace corvel {

void Random::Seed(std::uint64_t seed) {
    // Kept so that later SeedFor calls restart from it, whatever has been drawn since.
    seed_ = seed;
    Start(seed);
}

void Random::SeedFor(std::uint64_t salt) {
    // SplitMix64 of the pair, so that neighbouring salts give unrelated sequences.
    std::uint64_t mixed = seed_ ^ (salt + 0x9e3779b97f4a7c15ULL + (seed_ << 6) + (seed_ >> 2));
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebULL;
    Start(mixed ^ (mixed >> 31));
}

void Random::Start(std::uint64_t seed) {
    state_ = 0;
    // The left shift and the set low bit make the increment odd whatever the seed.
    increment_ = (seed << 1u) | 1u;
    Next();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    Next();
}

std::uint64_t Random::ClockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

std::uint32_t Random::Next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // When rot is 0 the mask turns the left shift into a shift by 0, never by 32, which C++ leaves
    // undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::R(int n) {
    if (n <= 0) return 0;
    // Rejection keeps the draw unbiased: values below the threshold would favour small results.
    const auto bound = static_cast<std::uint32_t>(n);
    // Equals 2^32 mod n: for n = 6 it is 4, so draws 0..3 are redrawn and the 4294967292 values
    // left split evenly into the six results.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t value = Next();
        if (value >= threshold) return static_cast<int>(value % bound);
    }
}

}  // namespace corvel
