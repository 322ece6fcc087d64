// How long one frame of actions takes with many busy nodes: the frame budget is 33 ms.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "engine/headless/services.h"

namespace {

// Times bare director ticks over range(0) nodes with two endless actions each; building the scene
// stays outside the timed loop.
void BM_FrameWithPulsingNodes(benchmark::State& state) {
    const std::string dir = (std::filesystem::temp_directory_path() / "vm-bench").string();
    engine::Engine e(".", dir, engine::headless::makeServices(dir, true));
    auto scene = engine::Scene::create();
    e.director().runWithScene(scene);
    for (int i = 0; i < state.range(0); ++i) {
        auto n = engine::Node::create();
        scene->addChild(n, i % 7);
        // Four 9-frame steps make a 36-frame loop, and the bounce easing makes Sequence step
        // backwards at times.
        n->runAction(engine::act::forever(engine::act::bounceInOut(engine::act::sequence(
            {engine::act::delay(0.3), engine::act::scaleTo(0.3, 1.1f), engine::act::delay(0.3), engine::act::scaleTo(0.3, 1.0f)}))));
        // Two 15-frame moves loop every 30 frames, so both loops restart together only every 180
        // frames.
        n->runAction(engine::act::forever(engine::act::sequence(
            {engine::act::moveBy(0.5, {0, -5}), engine::act::moveBy(0.5, {0, 5})})));
    }
    for (auto _ : state) e.director().tick();
    // One item is one node for one tick, which makes the two sizes comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithPulsingNodes)->Arg(100)->Arg(1000);

}  // namespace
