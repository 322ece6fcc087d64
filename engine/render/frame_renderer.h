#pragma once
// Draws a frame on the CPU with pixman into a buffer of premultiplied ARGB pixels, top row first.
// The window shows this buffer and screen captures write it, so both are the same picture.

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class Director;

class FrameRenderer {
public:
    FrameRenderer(int width = 960, int height = 640);
    int width() const { return width_; }
    int height() const { return height_; }
    /// Draws the items over black, then darkens by `darkness` (0 clear … 1 black).
    void render(const std::vector<DrawItem>& items, double darkness = 0);
    /// Draws what the director shows now, fade included.
    void render(const Director& director);
    const std::vector<uint32_t>& pixels() const { return pixels_; }

private:
    int width_, height_;
    std::vector<uint32_t> pixels_;
};

}  // namespace engine
