#pragma once
// PNG pictures read back for comparison in tests.

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;   // straight 0xAARRGGBB, top row first
    bool empty() const { return argb.empty(); }
    /// The pixel at (x, y) counted from the top-left corner.
    uint32_t at(int x, int y) const { return argb[size_t(y) * size_t(width) + size_t(x)]; }
    /// Mean red, green and blue over the whole picture.
    void mean(double rgb[3]) const;
};

/// The picture in a PNG file; empty when it cannot be read.
Picture loadPicture(const std::string& path);

}  // namespace testing_support
