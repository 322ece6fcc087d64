#pragma once
// Draws a frame on the CPU into a buffer of premultiplied ARGB pixels, top row first.
// The window shows this buffer and screen captures write it, so both are the same picture.

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class Director;
class TextureCache;

class FrameRenderer {
public:
    /// A frame of width x height design px drawn at `scale` pixels per design px. At scale 2 each
    /// picture's twice-size twin from `twins` is drawn where there is one.
    FrameRenderer(int width = 960, int height = 640, int scale = 1, TextureCache* twins = nullptr);
    /// The frame's size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    int scale() const { return scale_; }
    /// Draws the items over black, then darkens by `darkness` (0 clear … 1 black).
    void render(const std::vector<DrawItem>& items, double darkness = 0);
    /// Draws what the director shows now, fade included.
    void render(const Director& director);
    const std::vector<uint32_t>& pixels() const { return pixels_; }

private:
    int width_, height_;
    int scale_;
    TextureCache* twins_;
    std::vector<uint32_t> pixels_;
};

}  // namespace engine
