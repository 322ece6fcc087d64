#pragma once
// Where the 960 x 640 design area lies in a window: stretched over the whole window (the game's
// exact fit), or kept at 3:2 with bars beside or above it. Window pixels map back to design
// points through the same rectangle, so input lands where the picture is.

#include "engine/core/math.h"

namespace engine::host {

struct Viewport {
    int x = 0, y = 0, width = 1, height = 1;   // window pixels, y down

    /// The rectangle for a window of w x h pixels.
    static Viewport fit(int w, int h, bool keepAspect);

    /// A window pixel as a design point (y up). Points on the bars lie outside 0-960 x 0-640.
    Vec2 toDesign(float px, float py) const;
    /// Whether a window pixel lies on the picture (not on a bar).
    bool contains(float px, float py) const;
};

}  // namespace engine::host
