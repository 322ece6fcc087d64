#include "engine/host/viewport.h"

#include <cmath>

namespace engine::host {

namespace {
constexpr int kDesignW = 960, kDesignH = 640;
}

Viewport Viewport::fit(int w, int h, bool keepAspect) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (!keepAspect) return {0, 0, w, h};
    // The largest 3:2 rectangle that fits, centred; whole pixels.
    Viewport v;
    if (int64_t(w) * kDesignH > int64_t(h) * kDesignW) {
        v.height = h;
        v.width = std::max(1, int(std::lround(double(h) * kDesignW / kDesignH)));
    } else {
        v.width = w;
        v.height = std::max(1, int(std::lround(double(w) * kDesignH / kDesignW)));
    }
    v.x = (w - v.width) / 2;
    v.y = (h - v.height) / 2;
    return v;
}

Vec2 Viewport::toDesign(float px, float py) const {
    return {(px - float(x)) * kDesignW / float(width), kDesignH - (py - float(y)) * kDesignH / float(height)};
}

bool Viewport::contains(float px, float py) const {
    return px >= float(x) && px < float(x + width) && py >= float(y) && py < float(y + height);
}

}  // namespace engine::host
