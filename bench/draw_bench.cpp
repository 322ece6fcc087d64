// Drawing the busiest frame of the game: our renderer, SDL2's software renderer on the same draw
// list, and memcpy of the same pixels (the frame, and every pixel the items cover).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "bench/game_rig.h"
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

/// The game with the scene whose frame covers the most pixels, 10 s after its entry.
struct BusiestFrame {
    bench::GameRig rig;
    std::vector<engine::DrawItem> items;
    std::string scene;
    double covered = 0;

    BusiestFrame() {
        for (const auto& [name, make] : bench::scenes()) {
            const std::string n = name;
            if (n == "Policy" || n == "Splash") continue;
            rig.enter(make, 10);
            const auto list = engine::buildDrawList(rig.engine().director().runningScene());
            if (const double c = coveredPixels(list); c > covered) {
                covered = c;
                scene = n;
            }
        }
        for (const auto& [name, make] : bench::scenes())
            if (scene == name) rig.enter(make, 10);
        items = engine::buildDrawList(rig.engine().director().runningScene());
        for (const auto& it : items)
            if (it.texture) it.texture->pixels();   // decoded before anything is timed
    }
};

/// Pixels the busiest frame covers, found once (the engine is gone afterwards: one runs at a time).
double busiestCovered() {
    static const double covered = BusiestFrame().covered;
    return covered;
}

void label(benchmark::State& state, const BusiestFrame& f) {
    state.SetLabel(f.scene + ", " + std::to_string(f.items.size()) + " items");
    state.counters["covered_Mpx"] = f.covered / 1e6;
}

void BM_DrawOurRenderer(benchmark::State& state) {
    BusiestFrame f;
    engine::FrameRenderer renderer(kW, kH);
    for (auto _ : state) {
        renderer.render(f.items);
        benchmark::DoNotOptimize(renderer.pixels().data());
    }
    label(state, f);
}
BENCHMARK(BM_DrawOurRenderer)->Unit(benchmark::kMillisecond);

void BM_DrawSdlSoftwareRenderer(benchmark::State& state) {
    BusiestFrame f;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    // Textures are uploaded once, as a renderer keeps them; only drawing is timed.
    std::map<const engine::Texture*, SDL_Texture*> textures;
    for (const auto& it : f.items) {
        if (!it.texture || textures.count(it.texture) || it.texture->pixels().empty()) continue;
        SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, it.texture->width,
                                           it.texture->height);
        SDL_UpdateTexture(t, nullptr, it.texture->pixels().data(), it.texture->width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures[it.texture] = t;
    }
    const engine::Affine screen{1, 0, 0, -1, 0, float(kH)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const auto& it : f.items) {
            auto t = textures.find(it.texture);
            if (t == textures.end()) continue;
            const engine::Affine m = screen * it.transform;
            const float tw = float(it.texture->width), th = float(it.texture->height);
            const float u0 = it.source.origin.x / tw, u1 = (it.source.origin.x + it.source.size.width) / tw;
            const float v0 = it.source.origin.y / th, v1 = (it.source.origin.y + it.source.size.height) / th;
            const float ul = it.flipX ? u1 : u0, ur = it.flipX ? u0 : u1;
            const SDL_Color c{it.color.r, it.color.g, it.color.b, it.color.a};
            // Local corners (y up): bottom-left shows the picture's bottom row.
            const engine::Vec2 corners[4] = {{0, 0}, {it.size.width, 0}, {it.size.width, it.size.height}, {0, it.size.height}};
            const float us[4] = {ul, ur, ur, ul}, vs[4] = {v1, v1, v0, v0};
            SDL_Vertex v[4];
            for (int i = 0; i < 4; ++i) {
                const engine::Vec2 p = m.apply(corners[i]);
                v[i] = {{p.x, p.y}, c, {us[i], vs[i]}};
            }
            SDL_RenderGeometry(sdl, t->second, v, 4, indices, 6);
        }
        SDL_RenderFlush(sdl);
        benchmark::DoNotOptimize(surface->pixels);
    }
    for (auto& [tex, t] : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    label(state, f);
}
BENCHMARK(BM_DrawSdlSoftwareRenderer)->Unit(benchmark::kMillisecond);

/// memcpy of as many pixels as the frame (arg 0) or as the items cover together (arg 1).
void BM_MemcpySamePixels(benchmark::State& state) {
    const double covered = busiestCovered();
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
