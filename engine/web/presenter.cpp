#include "engine/web/presenter.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/core/director.h"
#include "engine/host/host_overlay.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_renderer.h"

namespace engine::web {

namespace {

constexpr int kDesignW = 960, kDesignH = 640;

bool overlayShown(const host::HostOverlay& o) { return o.gate().shown() || o.photoSign().shown(); }

class CpuPresenter : public Presenter {
public:
    explicit CpuPresenter(SDL_Renderer* r) : r_(r) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        frame_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kDesignW, kDesignH);
    }
    ~CpuPresenter() override {
        if (frame_) SDL_DestroyTexture(frame_);
    }
    void present(const Director& director, const host::HostOverlay& overlay) override {
        renderer_.render(director);
        if (overlayShown(overlay)) {
            host::Canvas c{const_cast<uint32_t*>(renderer_.pixels().data()), renderer_.width(), renderer_.height()};
            overlay.paint(c);
        }
        SDL_UpdateTexture(frame_, nullptr, renderer_.pixels().data(), renderer_.width() * 4);
        SDL_RenderCopy(r_, frame_, nullptr, nullptr);
        SDL_RenderPresent(r_);
    }
    const char* name() const override { return "cpu"; }

private:
    SDL_Renderer* r_;
    SDL_Texture* frame_ = nullptr;
    FrameRenderer renderer_;
};

/// Each picture becomes a texture once; a frame is textured quads with premultiplied blending.
class GlPresenter : public Presenter {
public:
    explicit GlPresenter(SDL_Renderer* r)
        : r_(r),
          blend_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                            SDL_BLENDOPERATION_ADD)) {}
    ~GlPresenter() override {
        for (auto& [t, e] : textures_)
            if (e.sdl) SDL_DestroyTexture(e.sdl);
        if (overlayTexture_) SDL_DestroyTexture(overlayTexture_);
    }
    void present(const Director& director, const host::HostOverlay& overlay) override {
        ++frame_;
        int w = kDesignW, h = kDesignH;
        SDL_GetRendererOutputSize(r_, &w, &h);
        const float sx = float(w) / kDesignW, sy = float(h) / kDesignH;
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        for (const DrawItem& it : buildDrawList(director.sceneToDraw())) draw(it, sx, sy);
        if (const double dark = director.fadeDarkness(); dark > 0) {
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r_, 0, 0, 0, Uint8(std::lround(std::clamp(dark, 0.0, 1.0) * 255)));
            SDL_RenderFillRect(r_, nullptr);
        }
        if (overlayShown(overlay)) drawOverlay(overlay);
        SDL_RenderPresent(r_);
        if (frame_ % 300 == 0) evict();
    }
    const char* name() const override { return "gl"; }

private:
    struct Entry {
        SDL_Texture* sdl = nullptr;
        std::string name;
        uint64_t used = 0;
    };

    SDL_Texture* texture(const Texture& t) {
        Entry& e = textures_[&t];
        // A freed picture's address may come back as another picture.
        if (e.sdl && e.name != t.name) {
            SDL_DestroyTexture(e.sdl);
            e.sdl = nullptr;
        }
        e.used = frame_;
        if (e.sdl) return e.sdl;
        e.name = t.name;
        const auto& px = t.pixels();
        if (px.empty()) return nullptr;
        e.sdl = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
        if (!e.sdl) return nullptr;
        SDL_UpdateTexture(e.sdl, nullptr, px.data(), t.width * 4);
        SDL_SetTextureBlendMode(e.sdl, blend_);
        SDL_SetTextureScaleMode(e.sdl, SDL_ScaleModeLinear);
        return e.sdl;
    }

    void draw(const DrawItem& it, float sx, float sy) {
        if (!it.texture || it.source.size.width <= 0 || it.source.size.height <= 0) return;
        SDL_Texture* tex = texture(*it.texture);
        if (!tex) return;
        const float tw = float(it.texture->width), th = float(it.texture->height);
        const float u0 = it.source.origin.x / tw, u1 = (it.source.origin.x + it.source.size.width) / tw;
        const float v0 = it.source.origin.y / th, v1 = (it.source.origin.y + it.source.size.height) / th;
        // Premultiplied: the tint and the opacity both scale the colour.
        const int a = it.color.a;
        const SDL_Color c{Uint8(it.color.r * a / 255), Uint8(it.color.g * a / 255), Uint8(it.color.b * a / 255), Uint8(a)};
        // Local corners (y up) → design → drawable pixels (y down); the picture's top row is local y = height.
        const float lx[4] = {0, it.size.width, it.size.width, 0};
        const float ly[4] = {0, 0, it.size.height, it.size.height};
        const float us[4] = {it.flipX ? u1 : u0, it.flipX ? u0 : u1, it.flipX ? u0 : u1, it.flipX ? u1 : u0};
        const float vs[4] = {v1, v1, v0, v0};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            const Vec2 p = it.transform.apply({lx[i], ly[i]});
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
            v[i].position = {p.x * sx, (kDesignH - p.y) * sy};
            v[i].color = c;
            v[i].tex_coord = {us[i], vs[i]};
        }
        static const int order[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(r_, tex, v, 4, order, 6);
    }

    // The overlay paints on the CPU into a clear frame that goes over the picture.
    void drawOverlay(const host::HostOverlay& overlay) {
        if (!overlayTexture_) {
            overlayTexture_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kDesignW, kDesignH);
            if (!overlayTexture_) return;
            SDL_SetTextureBlendMode(overlayTexture_, blend_);
            overlayPixels_.resize(size_t(kDesignW) * kDesignH);
        }
        std::fill(overlayPixels_.begin(), overlayPixels_.end(), 0u);
        host::Canvas c{overlayPixels_.data(), kDesignW, kDesignH};
        overlay.paint(c);
        SDL_UpdateTexture(overlayTexture_, nullptr, overlayPixels_.data(), kDesignW * 4);
        SDL_RenderCopy(r_, overlayTexture_, nullptr, nullptr);
    }

    // Pictures not drawn for a while give their texture memory back.
    void evict() {
        for (auto it = textures_.begin(); it != textures_.end();) {
            if (frame_ - it->second.used > 300) {
                if (it->second.sdl) SDL_DestroyTexture(it->second.sdl);
                it = textures_.erase(it);
            } else {
                ++it;
            }
        }
    }

    SDL_Renderer* r_;
    SDL_BlendMode blend_;
    std::unordered_map<const Texture*, Entry> textures_;
    uint64_t frame_ = 0;
    SDL_Texture* overlayTexture_ = nullptr;
    std::vector<uint32_t> overlayPixels_;
};

}  // namespace

std::unique_ptr<Presenter> makePresenter(SDL_Renderer* renderer, const std::string& which) {
    if (which == "gl") return std::make_unique<GlPresenter>(renderer);
    return std::make_unique<CpuPresenter>(renderer);
}

}  // namespace engine::web
