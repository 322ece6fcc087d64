#include "engine/render/frame_renderer.h"

#include <algorithm>
#include <array>
#include <span>
#include <cmath>

#include "engine/core/director.h"
#include "engine/core/texture.h"
#include "engine/render/compositor.h"

namespace engine {


FrameRenderer::FrameRenderer(int width, int height, int scale, TextureCache* twins)
    : width_(width * scale),
      height_(height * scale),
      scale_(scale),
      twins_(twins),
      pixels_(size_t(width_) * size_t(height_), 0xFF000000u) {}

void FrameRenderer::render(const Director& director) {
    Scene* s = director.sceneToDraw();
    render(buildDrawList(s), director.fadeDarkness());
}

namespace {

/// One item, ready to draw.
struct Planned {
    compositor::Picture picture;
    Affine inv;
    compositor::Box box;
    compositor::Modulation mod;
    bool unscaled = false;
    int dx = 0, dy = 0;        // where an unscaled picture's top-left pixel lands
    compositor::Box covers;    // frame pixels it paints fully opaque (a box inside them)
};

/// Below this many pixels a picture is not worth leaving out of those under it.
constexpr int64_t kSmallestCover = 64 * 64;

/// Frame pixels an axis-aligned item paints opaque: the picture's opaque box, less the texel
/// around it that bilinear sampling mixes in, and a pixel more for rounding.
compositor::Box opaqueCover(const Texture& texture, int srcX, int srcY, int srcW, int srcH, const Affine& m, bool unscaled,
                            int width, int height) {
    const PixelBox o = texture.opaqueBox();
    const PixelBox part{std::max(o.x0 - srcX, 0), std::max(o.y0 - srcY, 0), std::min(o.x1 - srcX, srcW),
                        std::min(o.y1 - srcY, srcH)};
    if (part.empty()) return {};
    compositor::Box c;
    if (unscaled) {
        c = {int(m.tx) + part.x0, int(m.ty) + part.y0, int(m.tx) + part.x1, int(m.ty) + part.y1};
    } else {
        const double ax = m.a * (part.x0 + 0.5) + m.tx, bx = m.a * (part.x1 - 0.5) + m.tx;
        const double ay = m.d * (part.y0 + 0.5) + m.ty, by = m.d * (part.y1 - 0.5) + m.ty;
        c = {int(std::ceil(std::min(ax, bx))) + 1, int(std::ceil(std::min(ay, by))) + 1, int(std::floor(std::max(ax, bx))) - 1,
             int(std::floor(std::max(ay, by))) - 1};
    }
    c = {std::max(c.x0, 0), std::max(c.y0, 0), std::min(c.x1, width), std::min(c.y1, height)};
    return c;
}


}  // namespace

void FrameRenderer::render(const std::vector<DrawItem>& items, double darkness) {
    std::vector<Planned> plan;
    plan.reserve(items.size());
    for (const DrawItem& it : items) {
        if (!it.texture || it.source.size.width <= 0 || it.source.size.height <= 0) continue;
        // At twice the size the twin is drawn, its source part twice as large.
        const Texture* texture = it.texture;
        int k = 1;
        if (scale_ == 2 && twins_) {
            if (const auto twin = twins_->twice(*it.texture); twin && !twin->pixels().empty()) {
                texture = twin.get();
                k = 2;
            }
        }
        const auto& px = texture->pixels();
        if (px.empty()) continue;
        // The shown part of the picture, as its own picture: pixels outside it never bleed in.
        const int srcX = std::clamp(int(it.source.origin.x) * k, 0, texture->width);
        const int srcY = std::clamp(int(it.source.origin.y) * k, 0, texture->height);
        const int srcW = std::min(int(std::ceil(it.source.size.width)) * k, texture->width - srcX);
        const int srcH = std::min(int(std::ceil(it.source.size.height)) * k, texture->height - srcY);
        if (srcW <= 0 || srcH <= 0) continue;
        // Picture pixel (u, v), v down → local point (y up) → design point → frame pixel (y down).
        const double sx = it.size.width / srcW, sy = it.size.height / srcH;
        Affine local{float(it.flipX ? -sx : sx), 0, 0, float(-sy), float(it.flipX ? it.size.width : 0), float(it.size.height)};
        const Affine screen{float(scale_), 0, 0, float(-scale_), 0, float(height_)};
        Affine m = screen * it.transform * local;
        // Unscaled and unturned: land on whole pixels and copy them, rather than filter half a pixel.
        const bool unscaled = std::fabs(m.a - 1) < 1e-4 && std::fabs(m.d - 1) < 1e-4 && m.b == 0 && m.c == 0;
        if (unscaled) {
            m.a = m.d = 1;
            m.tx = std::round(m.tx);
            m.ty = std::round(m.ty);
        }
        const Rect bounds = m.applyToRect({0, 0, float(srcW), float(srcH)});
        // Sizes, scales or angles out of range (NaN, infinities) show nothing.
        if (!std::isfinite(bounds.minX()) || !std::isfinite(bounds.maxX()) || !std::isfinite(bounds.minY()) ||
            !std::isfinite(bounds.maxY()))
            continue;
        const compositor::Box box{int(std::clamp<double>(std::floor(bounds.minX()), 0, width_)),
                                  int(std::clamp<double>(std::floor(bounds.minY()), 0, height_)),
                                  int(std::clamp<double>(std::ceil(bounds.maxX()), 0, width_)),
                                  int(std::clamp<double>(std::ceil(bounds.maxY()), 0, height_))};
        if (box.empty()) continue;
        const Affine inv = m.inverse();
        // A picture squashed below 1/32767 of a pixel, or mapped that far away, shows nothing.
        const auto fits = [](double v) { return std::isfinite(v) && std::fabs(v) < 32767.0; };
        const double invX = double(inv.a) * box.x0 + double(inv.c) * box.y0 + inv.tx;
        const double invY = double(inv.b) * box.x0 + double(inv.d) * box.y0 + inv.ty;
        if (!fits(inv.a) || !fits(inv.b) || !fits(inv.c) || !fits(inv.d) || !fits(invX) || !fits(invY)) continue;
        Planned& p = plan.emplace_back();
        p.picture = {px.data() + size_t(srcY) * size_t(texture->width) + size_t(srcX), srcW, srcH, texture->width};
        p.inv = inv;
        p.box = box;
        p.mod = compositor::Modulation::of(it.color.r, it.color.g, it.color.b, it.color.a);
        p.unscaled = unscaled;
        p.dx = int(m.tx);
        p.dy = int(m.ty);
        if (p.mod.a == 255 && m.b == 0 && m.c == 0 && box.area() >= kSmallestCover)
            p.covers = opaqueCover(*texture, srcX, srcY, srcW, srcH, m, unscaled, width_, height_);
    }

    // What later pictures paint opaque is left out of those under them: the largest few boxes.
    std::vector<std::array<compositor::Box, compositor::kMaxHoles>> holes(plan.size());
    std::vector<int> holeCount(plan.size(), 0);
    {
        std::array<compositor::Box, compositor::kMaxHoles> above{};
        int n = 0;
        for (size_t i = plan.size(); i-- > 0;) {
            holes[i] = above;
            holeCount[i] = n;
            const compositor::Box c = plan[i].covers;
            if (c.area() < kSmallestCover) continue;
            if (n < compositor::kMaxHoles) {
                above[size_t(n++)] = c;
            } else {
                auto smallest = std::min_element(above.begin(), above.end(), [](auto& a, auto& b) { return a.area() < b.area(); });
                if (smallest->area() < c.area()) *smallest = c;
            }
        }
    }

    const compositor::Frame frame{pixels_.data(), width_, height_};
    bool cleared = false;
    for (size_t i = 0; i < plan.size(); ++i) {
        const Planned& p = plan[i];
        const std::span<const compositor::Box> hidden(holes[i].data(), size_t(holeCount[i]));
        if (std::any_of(hidden.begin(), hidden.end(), [&](const compositor::Box& h) { return p.box.within(h); })) continue;
        // The first picture over the whole frame is drawn onto black without clearing first.
        const bool whole = p.box.x0 == 0 && p.box.y0 == 0 && p.box.x1 == width_ && p.box.y1 == height_;
        if (!cleared && !(p.unscaled && whole)) compositor::fill(frame, 0xFF000000u);
        if (p.unscaled) compositor::copy(frame, p.picture, p.dx, p.dy, p.box, hidden, p.mod, !cleared);
        else compositor::sample(frame, p.picture, p.inv, p.box, hidden, p.mod);
        cleared = true;
    }
    if (!cleared) compositor::fill(frame, 0xFF000000u);
    if (darkness > 0) compositor::darken(frame, uint8_t(std::clamp(darkness, 0.0, 1.0) * 255));
}

}  // namespace engine
