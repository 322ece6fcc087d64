// Rounding to a colour byte without the library call.

#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

uint8_t byLibrary(double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

TEST(RoundToByte, AgreesWithClampedLround) {
    // Within what a long holds, where lround is defined.
    const double edges[] = {-1e18, -255.5, -0.5, -0.49999999999999994, -0.0, 0.0, 4.9e-324,
                            0.49999999999999994, 0.5, 1.5, 2.5, 127.5, 254.49999999999997, 254.5, 254.99999999999997,
                            255, 255.5, 1e18};
    for (double v : edges) EXPECT_EQ(engine::roundToByte(v), byLibrary(v)) << v;
    EXPECT_EQ(engine::roundToByte(std::numeric_limits<double>::infinity()), 255);
    EXPECT_EQ(engine::roundToByte(std::numeric_limits<double>::quiet_NaN()), 0);
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> any(-10, 265);
    for (int i = 0; i < 100000; ++i) {
        const double v = any(rng);
        ASSERT_EQ(engine::roundToByte(v), byLibrary(v)) << v;
        const double half = std::floor(v) + 0.5;   // exact halves
        ASSERT_EQ(engine::roundToByte(half), byLibrary(half)) << half;
    }
}

}  // namespace
