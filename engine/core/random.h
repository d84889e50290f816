// The game's one pseudo-random generator: R(n) uniform in 0..n-1, the same sequence for the
// same seed on every machine and compiler (PCG32 with unbiased bounded draws).
#pragma once

#include <cstdint>

namespace corvel {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    static std::uint64_t ClockSeed();
    // Starts a fresh sequence from the seed last given to Seed mixed with `salt`, keeping that
    // seed: the same seed and salt give the same draws in any process, whatever was drawn before.
    // A two-player game draws each half-turn's dice so, with the half-turn's number as the salt.
    void SeedFor(std::uint64_t salt);

    // Uniform in 0..n-1; 0 when n is 0 or negative.
    int R(int n);
    // Two dice: R(6) + R(6) + 2.
    int TwoDice() { return R(6) + R(6) + 2; }

    std::uint32_t Next();

  private:
    void Start(std::uint64_t seed);

    std::uint64_t seed_ = 0;
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

}  // namespace corvel
