#include "engine/core/real_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

template <class T>
std::string ours(T v) {
    char buf[512];
    return std::string(buf, engine::writeShortest(buf, v));
}

template <class T>
std::string library(T v) {
    char buf[512];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// The browser build writes reals with writeShortest, the native build with std::to_chars: the
// traces of both must be the same text.
TEST(RealText, MatchesToCharsOnChosenValues) {
    const double values[] = {0.0, -0.0, 1.0, -1.0, 0.1, 0.5, 1.5, 10.0, 100.0, 123456.0, 1e15, 1e16,
                             1e17, 1e21, 1e22, 1e23, 0.001, 0.0001, 0.00001, 1e-7, 5e-324,
                             std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                             55.000004, 479.99997, 640.0, 0.3, 2.0 / 3.0, 1.0 / 3.0, 9007199254740993.0,
                             12345678901234567890.0, 1.7976931348623157e308, 4.9406564584124654e-324};
    for (double d : values) {
        EXPECT_EQ(ours(d), library(d)) << d;
        const float f = float(d);
        if (std::isfinite(f)) {
            EXPECT_EQ(ours(f), library(f)) << f;
        }
    }
}

TEST(RealText, MatchesToCharsOnRandomBitPatterns) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 200000; ++i) {
        const uint64_t bits = rng();
        double d;
        float f;
        std::memcpy(&d, &bits, sizeof d);
        const uint32_t fbits = uint32_t(bits >> 17);
        std::memcpy(&f, &fbits, sizeof f);
        if (std::isfinite(d)) {
            ASSERT_EQ(ours(d), library(d)) << "double bits " << bits;
        }
        if (std::isfinite(f)) {
            ASSERT_EQ(ours(f), library(f)) << "float bits " << fbits;
        }
        // Values a game meets: short decimals in screen range.
        const float g = float(int64_t(bits % 2000000) - 1000000) / 1000.0f;
        ASSERT_EQ(ours(g), library(g)) << g;
    }
}

}  // namespace
