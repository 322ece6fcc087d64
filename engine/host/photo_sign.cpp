#include "engine/host/photo_sign.h"

namespace engine::host {

namespace {
constexpr Rect kStart{180, 120, 600, 400};   // the middle of the design area
constexpr Rect kCorner{752, 496, 192, 128};  // the top-right corner, 16 points in
constexpr int kFlyFrom = 3, kFlyTo = 21, kFadeFrom = 27;

float smooth(float t) { return t * t * (3 - 2 * t); }
}  // namespace

Thumbnail makeThumbnail(const uint32_t* frame, int fw, int fh, int w, int h) {
    Thumbnail t;
    if (!frame || fw <= 0 || fh <= 0 || w <= 0 || h <= 0) return t;
    t.width = w;
    t.height = h;
    t.pixels.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const int y0 = y * fh / h, y1 = std::max(y0 + 1, (y + 1) * fh / h);
        for (int x = 0; x < w; ++x) {
            const int x0 = x * fw / w, x1 = std::max(x0 + 1, (x + 1) * fw / w);
            uint64_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const uint32_t p = frame[size_t(sy) * size_t(fw) + size_t(sx)];
                    for (int c = 0; c < 4; ++c) sum[c] += (p >> (8 * c)) & 0xFF;
                }
            const uint64_t n = uint64_t(x1 - x0) * uint64_t(y1 - y0);
            uint32_t out = 0;
            for (int c = 0; c < 4; ++c) out |= uint32_t((sum[c] + n / 2) / n) << (8 * c);
            t.pixels[size_t(y) * size_t(w) + size_t(x)] = out;
        }
    }
    return t;
}

void PhotoSign::start(Thumbnail picture) {
    picture_ = std::move(picture);
    frame_ = 0;
}

void PhotoSign::tick() {
    if (shown()) ++frame_;
}

uint8_t PhotoSign::flash() const {
    if (!shown() || frame_ >= kFlashFrames) return 0;
    return uint8_t(220 * (kFlashFrames - frame_) / kFlashFrames);
}

Rect PhotoSign::pictureBox() const {
    const float t = smooth(std::clamp(float(frame_ - kFlyFrom) / float(kFlyTo - kFlyFrom), 0.0f, 1.0f));
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(kStart.minX(), kCorner.minX()), mix(kStart.minY(), kCorner.minY()),
            mix(kStart.size.width, kCorner.size.width), mix(kStart.size.height, kCorner.size.height)};
}

uint8_t PhotoSign::pictureAlpha() const {
    if (!shown()) return 0;
    if (frame_ < kFadeFrom) return 255;
    return uint8_t(255 * (kFrames - frame_) / (kFrames - kFadeFrom));
}

}  // namespace engine::host
