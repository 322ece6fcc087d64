#pragma once
// Draws what the host lays over the game (the grown-ups' check, the photo sign) straight into a
// finished frame: plain boxes, a small built-in 5 x 7 letter set and a scaled picture. No
// backend library; the window and the browser hosts share it.

#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/host/parental_gate.h"
#include "engine/host/photo_sign.h"

namespace engine::host {

/// A frame of premultiplied ARGB pixels, rows top down, showing the 960 x 640 design area.
struct Canvas {
    uint32_t* pixels;
    int width, height;
};

/// Blends a colour (straight alpha) over a box given in design points (y up).
void fillRect(Canvas& c, Rect box, Color4 colour);
/// Capital letters, digits and "?-_'." centred on a design point; size is the letters' height.
void drawText(Canvas& c, Vec2 centre, const std::string& text, float size, Color4 colour);

void drawGate(Canvas& c, const ParentalGate& gate);
void drawPhotoSign(Canvas& c, const PhotoSign& sign);

}  // namespace engine::host
