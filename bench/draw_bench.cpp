// Drawing the real busiest frame of the game (found over the four playthroughs and kept in
// busiest_frame.txt): our renderer, SDL2's software renderer on the same draw list (per item
// RenderCopyEx with linear filtering, and RenderGeometry), and memcpy of the same pixels.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <vector>

#include "bench/playthrough.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_renderer.h"

namespace {

constexpr int kW = 960, kH = 640;

/// Screen pixels an item covers (its bounding box clipped to the frame).
double coveredPixels(const engine::DrawItem& it) {
    const engine::Affine screen{1, 0, 0, -1, 0, float(kH)};
    const engine::Rect r = (screen * it.transform).applyToRect({0, 0, it.size.width, it.size.height});
    const double w = std::clamp(double(r.maxX()), 0.0, double(kW)) - std::clamp(double(r.minX()), 0.0, double(kW));
    const double h = std::clamp(double(r.maxY()), 0.0, double(kH)) - std::clamp(double(r.minY()), 0.0, double(kH));
    return std::max(0.0, w) * std::max(0.0, h);
}

double coveredPixels(const std::vector<engine::DrawItem>& items) {
    double sum = 0;
    for (const auto& it : items) sum += coveredPixels(it);
    return sum;
}

struct FrameRef {
    std::string script;
    long frame = 0;   // frames advanced by the script when it is shown
    size_t items = 0;
    double covered = 0;
};

/// The frame of the four playthroughs that covers the most pixels (then: has the most items).
FrameRef findBusiest() {
    FrameRef best;
    for (const char* a : bench::kActivities) {
        long frame = 0;
        bench::playScript(bench::scriptPath(a), "", true, [&](engine::Engine& e) {
            ++frame;
            const auto list = engine::buildDrawList(e.director().sceneToDraw());
            const double c = coveredPixels(list);
            if (c > best.covered || (c == best.covered && list.size() > best.items)) best = {a, frame, list.size(), c};
        });
    }
    return best;
}

FrameRef fixture() {
    FrameRef f;
    std::ifstream in(std::string(VM_BENCH_SCRIPTS) + "/../busiest_frame.txt");
    in >> f.script >> f.frame;
    return f;
}

/// One frame's draw list with its own copies of the decoded pictures (the engine is gone).
struct CapturedFrame {
    FrameRef ref;
    std::vector<engine::DrawItem> items;
    std::deque<engine::Texture> pictures;
    double darkness = 0;

    explicit CapturedFrame(FrameRef r) : ref(std::move(r)) {
        long frame = 0;
        bench::playScript(bench::scriptPath(ref.script), "", true, [&](engine::Engine& e) {
            if (++frame != ref.frame) return;
            items = engine::buildDrawList(e.director().sceneToDraw());
            darkness = e.director().fadeDarkness();
            std::map<const engine::Texture*, const engine::Texture*> copies;
            for (auto& it : items) {
                if (!it.texture) continue;
                auto [c, fresh] = copies.try_emplace(it.texture, nullptr);
                if (fresh) {
                    it.texture->pixels();   // decoded, and its opaque box found, before anything is timed
                    it.texture->opaqueBox();
                    c->second = &pictures.emplace_back(*it.texture);
                }
                it.texture = c->second;
            }
        });
        ref.items = items.size();
        ref.covered = coveredPixels(items);
    }
};

const CapturedFrame& busiest() {
    static const CapturedFrame f(fixture());
    return f;
}

void label(benchmark::State& state, const CapturedFrame& f) {
    state.SetLabel(f.ref.script + " frame " + std::to_string(f.ref.frame) + ", " + std::to_string(f.items.size()) + " items");
    state.counters["covered_Mpx"] = f.ref.covered / 1e6;
}

/// The fixture is still the busiest frame of the playthroughs.
void BM_FindBusiestFrame(benchmark::State& state) {
    FrameRef found;
    for (auto _ : state) found = findBusiest();
    const FrameRef kept = fixture();
    state.SetLabel(found.script + " frame " + std::to_string(found.frame) + ", " + std::to_string(found.items) + " items");
    state.counters["covered_Mpx"] = found.covered / 1e6;
    if (found.script != kept.script || found.frame != kept.frame)
        state.SkipWithError(("bench/busiest_frame.txt names " + kept.script + " " + std::to_string(kept.frame) +
                             "; the busiest now is " + found.script + " " + std::to_string(found.frame))
                                .c_str());
}
BENCHMARK(BM_FindBusiestFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DrawOurRenderer(benchmark::State& state) {
    const CapturedFrame& f = busiest();
    if (f.items.empty()) {
        state.SkipWithError("the fixture frame shows nothing");
        return;
    }
    engine::FrameRenderer renderer(kW, kH);
    for (auto _ : state) {
        renderer.render(f.items, f.darkness);
        benchmark::DoNotOptimize(renderer.pixels().data());
    }
    label(state, f);
}
BENCHMARK(BM_DrawOurRenderer)->Unit(benchmark::kMillisecond);

// ---- SDL2's software renderer on the same list ------------------------------------------------

struct SdlFrame {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::map<const engine::Texture*, SDL_Texture*> textures;

    /// Textures are uploaded once, as a renderer keeps them, with straight alpha as SDL blends
    /// (ours are premultiplied): only drawing is timed.
    explicit SdlFrame(const CapturedFrame& f) {
        if (!sdl) return;
        for (const auto& it : f.items) {
            if (!it.texture || textures.count(it.texture) || it.texture->pixels().empty()) continue;
            std::vector<uint32_t> straight(it.texture->pixels());
            for (uint32_t& p : straight) {
                const uint32_t a = p >> 24;
                auto un = [a](uint32_t c) { return a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0; };
                p = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
            }
            SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                               it.texture->width, it.texture->height);
            SDL_UpdateTexture(t, nullptr, straight.data(), it.texture->width * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            textures[it.texture] = t;
        }
    }
    ~SdlFrame() {
        for (auto& [tex, t] : textures) SDL_DestroyTexture(t);
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
    SDL_Texture* texture(const engine::DrawItem& it, bool tint) const {
        auto t = textures.find(it.texture);
        if (t == textures.end()) return nullptr;
        if (tint) {
            SDL_SetTextureColorMod(t->second, it.color.r, it.color.g, it.color.b);
            SDL_SetTextureAlphaMod(t->second, it.color.a);
        }
        return t->second;
    }
    void fade(double darkness) {
        if (darkness <= 0) return;
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, Uint8(std::clamp(darkness, 0.0, 1.0) * 255));
        SDL_RenderFillRect(sdl, nullptr);
    }

    /// Mean difference per channel from our picture (0–255) and the share of pixels that differ
    /// by more than 32 in some channel.
    std::pair<double, double> differenceFrom(const std::vector<uint32_t>& ours) const {
        double sum = 0;
        size_t far = 0;
        for (int y = 0; y < kH; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < kW; ++x) {
                const uint32_t a = row[x], b = ours[size_t(y) * kW + size_t(x)];
                int worst = 0;
                for (int s = 0; s < 24; s += 8) {
                    const int d = std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF));
                    sum += d;
                    worst = std::max(worst, d);
                }
                if (worst > 32) ++far;
            }
        }
        return {sum / (3.0 * kW * kH), double(far) / (double(kW) * kH)};
    }
};

/// The picture-pixel → screen-pixel map of an item, as our renderer builds it.
engine::Affine pictureToScreen(const engine::DrawItem& it, float srcW, float srcH) {
    const float sx = it.size.width / srcW, sy = it.size.height / srcH;
    const engine::Affine local{it.flipX ? -sx : sx, 0, 0, -sy, it.flipX ? it.size.width : 0, it.size.height};
    const engine::Affine screen{1, 0, 0, -1, 0, float(kH)};
    return screen * it.transform * local;
}

/// Draws the list with one RenderCopyEx per item (rotation, scale and flip; skew is not drawn).
void drawCopyEx(SdlFrame& s, const CapturedFrame& f) {
    SDL_SetRenderDrawColor(s.sdl, 0, 0, 0, 255);
    SDL_RenderClear(s.sdl);
    for (const auto& it : f.items) {
        SDL_Texture* t = s.texture(it, true);
        if (!t) continue;
        const float srcW = it.source.size.width, srcH = it.source.size.height;
        if (srcW <= 0 || srcH <= 0) continue;
        engine::Affine m = pictureToScreen(it, srcW, srcH);
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        if (m.a * m.d - m.b * m.c < 0) {   // mirrored: draw flipped, measure the unmirrored axis
            flip = SDL_FLIP_HORIZONTAL;
            m = m * engine::Affine{-1, 0, 0, 1, srcW, 0};
        }
        const double scaleU = std::hypot(m.a, m.b), scaleV = std::hypot(m.c, m.d);
        const double angle = std::atan2(m.b, m.a) * 180.0 / M_PI;
        const engine::Vec2 c = m.apply({srcW / 2, srcH / 2});
        const SDL_FRect dst{float(c.x - srcW * scaleU / 2), float(c.y - srcH * scaleV / 2), float(srcW * scaleU),
                            float(srcH * scaleV)};
        const SDL_Rect src{int(it.source.origin.x), int(it.source.origin.y), int(std::ceil(srcW)), int(std::ceil(srcH))};
        SDL_RenderCopyExF(s.sdl, t, &src, &dst, angle, nullptr, flip);
    }
    s.fade(f.darkness);
    SDL_RenderFlush(s.sdl);
}

/// Draws the list with one RenderGeometry quad per item.
void drawGeometry(SdlFrame& s, const CapturedFrame& f) {
    SDL_SetRenderDrawColor(s.sdl, 0, 0, 0, 255);
    SDL_RenderClear(s.sdl);
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    const engine::Affine screen{1, 0, 0, -1, 0, float(kH)};
    for (const auto& it : f.items) {
        SDL_Texture* t = s.texture(it, false);
        if (!t) continue;
        const engine::Affine m = screen * it.transform;
        const float tw = float(it.texture->width), th = float(it.texture->height);
        const float u0 = it.source.origin.x / tw, u1 = (it.source.origin.x + it.source.size.width) / tw;
        const float v0 = it.source.origin.y / th, v1 = (it.source.origin.y + it.source.size.height) / th;
        const float ul = it.flipX ? u1 : u0, ur = it.flipX ? u0 : u1;
        const SDL_Color col{it.color.r, it.color.g, it.color.b, it.color.a};
        // Local corners (y up): bottom-left shows the picture's bottom row.
        const engine::Vec2 corners[4] = {{0, 0}, {it.size.width, 0}, {it.size.width, it.size.height}, {0, it.size.height}};
        const float us[4] = {ul, ur, ur, ul}, vs[4] = {v1, v1, v0, v0};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            const engine::Vec2 p = m.apply(corners[i]);
            v[i] = {{p.x, p.y}, col, {us[i], vs[i]}};
        }
        SDL_RenderGeometry(s.sdl, t, v, 4, indices, 6);
    }
    s.fade(f.darkness);
    SDL_RenderFlush(s.sdl);
}

void BM_DrawSdl(benchmark::State& state, void (*draw)(SdlFrame&, const CapturedFrame&), bool samePicture) {
    const CapturedFrame& f = busiest();
    SdlFrame s(f);
    if (!s.sdl || f.items.empty()) {
        state.SkipWithError(s.sdl ? "the fixture frame shows nothing" : SDL_GetError());
        return;
    }
    for (auto _ : state) {
        draw(s, f);
        benchmark::DoNotOptimize(s.surface->pixels);
    }
    // The same picture as ours, or the comparison would time different work. (The geometry path
    // samples nearest whatever the scale mode: its difference is only reported.)
    engine::FrameRenderer ours(kW, kH);
    ours.render(f.items, f.darkness);
    const auto [mean, far] = s.differenceFrom(ours.pixels());
    state.counters["mean_diff"] = mean;
    state.counters["px_off_pct"] = far * 100;
    label(state, f);
    if (samePicture && (mean > 2.0 || far > 0.01))
        state.SkipWithError("SDL's picture differs from ours: mean difference or differing share too large");
}
BENCHMARK_CAPTURE(BM_DrawSdl, RenderCopyExLinear, drawCopyEx, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawSdl, RenderGeometry, drawGeometry, false)->Unit(benchmark::kMillisecond);

/// memcpy of as many pixels as the frame (arg 0) or as the items cover together (arg 1).
void BM_MemcpySamePixels(benchmark::State& state) {
    const double covered = busiest().ref.covered;
    const size_t pixels = state.range(0) ? size_t(covered) : size_t(kW) * kH;
    std::vector<uint32_t> from(pixels, 0x80402010u), to(pixels);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), pixels * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.counters["covered_Mpx"] = covered / 1e6;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pixels) * 4);
}
BENCHMARK(BM_MemcpySamePixels)->ArgName("covered")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
