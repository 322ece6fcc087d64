#pragma once
// Source-over drawing of premultiplied ARGB32 pictures into a frame: copied pixel for pixel where
// a picture lands on whole pixels, sampled bilinearly (7-bit weights) where it is scaled or turned.
// Picture pixels outside the shown part count as transparent, so its edges fade over one pixel.

#include <cstdint>
#include <span>

#include "engine/core/math.h"

namespace engine::compositor {

/// A frame of pixels, top row first, rows `width` apart.
struct Frame {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
};

/// The shown part of a picture, top row first, rows `stride` pixels apart.
struct Picture {
    const uint32_t* pixels = nullptr;
    int width = 0, height = 0, stride = 0;
};

/// Frame pixels [x0, x1) × [y0, y1), inside the frame.
using Box = PixelBox;

/// What each picture pixel is multiplied by before it is drawn, per channel (255 = unchanged):
/// a tint times the opacity in the colour channels, the opacity in alpha.
struct Modulation {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool none() const { return (r & g & b & a) == 255; }
    /// Tint (r, g, b) at opacity a.
    static Modulation of(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        return {uint8_t(r * a / 255), uint8_t(g * a / 255), uint8_t(b * a / 255), a};
    }
};

/// At most this many boxes are left out of a drawing (more are ignored: drawn over, not left out).
constexpr int kMaxHoles = 4;

/// Fills the frame with one pixel value.
void fill(Frame frame, uint32_t pixel);

/// Draws the picture with its top-left pixel at frame pixel (dx, dy), within `box` but not in
/// `holes` (what a later opaque picture covers). With `overBlack` the box is taken as black
/// beforehand (written, not blended with what it holds).
void copy(Frame frame, const Picture& picture, int dx, int dy, Box box, std::span<const Box> holes, Modulation m,
          bool overBlack = false);

/// Draws the picture through `frameToPicture`, which maps a frame point (x, y down, pixel (x, y)
/// centred on x + ½, y + ½) to a picture point (u, v down, pixel (u, v) centred likewise), within
/// `box` but not in `holes`. Its coefficients must fit ±32767 where the box's pixels land.
void sample(Frame frame, const Picture& picture, const Affine& frameToPicture, Box box, std::span<const Box> holes,
            Modulation m);

/// Darkens every pixel towards black by `alpha` (0 none … 255 black).
void darken(Frame frame, uint8_t alpha);

}  // namespace engine::compositor
