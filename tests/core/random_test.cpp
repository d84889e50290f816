// The one generator of the game: the same seed gives the same game on every machine.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/random.h"

namespace corvel {
namespace {

TEST(Random, AFixedSeedGivesAFixedSequence) {
    // Pinned values: a change here would break every saved replay and every determinism test.
    Random random(1805);
    std::vector<int> draws;
    for (int k = 0; k < 8; ++k)
        draws.push_back(random.R(1000));
    Random again(1805);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(again.R(1000), draws[k]);
    EXPECT_EQ(draws, (std::vector<int>{963, 838, 276, 528, 898, 166, 712, 911}));
}

TEST(Random, StaysInRangeAndCoversItEvenly) {
    Random random(42);
    std::array<int, 6> faces{};
    for (int k = 0; k < 60'000; ++k) {
        const int face = random.R(6);
        ASSERT_GE(face, 0);
        ASSERT_LT(face, 6);
        ++faces[static_cast<std::size_t>(face)];
    }
    for (const int count : faces)
        EXPECT_NEAR(count, 10'000, 400);
    for (int k = 0; k < 1000; ++k) {
        const int dice = random.TwoDice();
        ASSERT_GE(dice, 2);
        ASSERT_LE(dice, 12);
    }
    EXPECT_EQ(random.R(0), 0);
    EXPECT_EQ(random.R(-3), 0);
    EXPECT_EQ(random.R(1), 0);
}

TEST(Random, DifferentSeedsDiffer) {
    Random a(1), b(2);
    int same = 0;
    for (int k = 0; k < 100; ++k)
        same += a.R(1 << 20) == b.R(1 << 20);
    EXPECT_LT(same, 3);
}

}  // namespace
}  // namespace corvel
