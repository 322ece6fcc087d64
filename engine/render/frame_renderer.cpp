#include "engine/render/frame_renderer.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

#include "engine/core/director.h"
#include "engine/core/texture.h"

namespace engine {

namespace {

pixman_color_t color16(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return {uint16_t(r * 257), uint16_t(g * 257), uint16_t(b * 257), uint16_t(a * 257)};
}

}  // namespace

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

void FrameRenderer::render(const std::vector<DrawItem>& items, double darkness) {
    std::fill(pixels_.begin(), pixels_.end(), 0xFF000000u);
    pixman_image_t* dest =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, width_, height_, pixels_.data(), width_ * 4);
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
        // The shown part of the picture, as its own image: pixels outside it never bleed in.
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
        const int x0 = int(std::clamp<double>(std::floor(bounds.minX()), 0, width_));
        const int y0 = int(std::clamp<double>(std::floor(bounds.minY()), 0, height_));
        const int x1 = int(std::clamp<double>(std::ceil(bounds.maxX()), 0, width_));
        const int y1 = int(std::clamp<double>(std::ceil(bounds.maxY()), 0, height_));
        if (x0 >= x1 || y0 >= y1) continue;
        const Affine inv = m.inverse();
        // Sampling starts at the covered box's corner, so the translation stays near the picture
        // and fits pixman's 16.16 fixed point; a picture squashed below 1/32767 of a pixel shows nothing.
        const double invX = double(inv.a) * x0 + double(inv.c) * y0 + inv.tx;
        const double invY = double(inv.b) * x0 + double(inv.d) * y0 + inv.ty;
        const auto fits = [](double v) { return std::isfinite(v) && std::fabs(v) < 32767.0; };
        if (!fits(inv.a) || !fits(inv.b) || !fits(inv.c) || !fits(inv.d) || !fits(invX) || !fits(invY)) continue;
        uint32_t* first = const_cast<uint32_t*>(px.data()) + size_t(srcY) * size_t(texture->width) + size_t(srcX);
        pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, srcW, srcH, first, texture->width * 4);
        const bool tinted = it.color.r != 255 || it.color.g != 255 || it.color.b != 255;
        if (tinted) {
            // A tint scales the colour but not the coverage, which a component-alpha mask on OVER
            // would change too: tint a copy first, then draw the copy.
            const uint8_t a = it.color.a;
            const pixman_color_t c = color16(uint8_t(it.color.r * a / 255), uint8_t(it.color.g * a / 255),
                                             uint8_t(it.color.b * a / 255), a);
            pixman_image_t* tint = pixman_image_create_solid_fill(&c);
            pixman_image_set_component_alpha(tint, true);
            pixman_image_t* copy = pixman_image_create_bits(PIXMAN_a8r8g8b8, srcW, srcH, nullptr, 0);
            pixman_image_composite32(PIXMAN_OP_SRC, src, tint, copy, 0, 0, 0, 0, 0, 0, srcW, srcH);
            pixman_image_unref(tint);
            pixman_image_unref(src);
            src = copy;
        }
        pixman_transform_t t;
        pixman_transform_init_identity(&t);
        t.matrix[0][0] = pixman_double_to_fixed(inv.a);
        t.matrix[0][1] = pixman_double_to_fixed(inv.c);
        t.matrix[0][2] = pixman_double_to_fixed(invX);
        t.matrix[1][0] = pixman_double_to_fixed(inv.b);
        t.matrix[1][1] = pixman_double_to_fixed(inv.d);
        t.matrix[1][2] = pixman_double_to_fixed(invY);
        pixman_image_set_transform(src, &t);
        pixman_image_set_filter(src, unscaled ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(src, PIXMAN_REPEAT_NONE);
        pixman_image_t* mask = nullptr;
        if (!tinted && it.color.a != 255) {
            const pixman_color_t c = color16(0, 0, 0, it.color.a);
            mask = pixman_image_create_solid_fill(&c);
        }
        pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dest, 0, 0, 0, 0, x0, y0, x1 - x0, y1 - y0);
        if (mask) pixman_image_unref(mask);
        pixman_image_unref(src);
    }
    if (darkness > 0) {
        const pixman_color_t black = color16(0, 0, 0, uint8_t(std::clamp(darkness, 0.0, 1.0) * 255));
        pixman_image_t* fill = pixman_image_create_solid_fill(&black);
        pixman_image_composite32(PIXMAN_OP_OVER, fill, nullptr, dest, 0, 0, 0, 0, 0, 0, width_, height_);
        pixman_image_unref(fill);
    }
    pixman_image_unref(dest);
}

}  // namespace engine
