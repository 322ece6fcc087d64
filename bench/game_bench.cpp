// Game logic per frame, building each scene, and whole scripted playthroughs without drawing.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/game_rig.h"
#include "engine/headless/runtime.h"

extern char** environ;

namespace {

// ---- Building a scene: layout parse, node tree, the layer's set-up ---------------------------

void BM_BuildScene(benchmark::State& state, bench::SceneFactory make) {
    bench::GameRig rig;
    for (auto _ : state) {
        engine::Scene::Ptr scene = make();
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}

// ---- One frame of game logic: actions, timelines, a touch moved through the dispatcher --------

void BM_FrameLogic(benchmark::State& state, bench::SceneFactory make) {
    bench::GameRig rig;
    rig.enter(make, 10);   // past the interstitial overlay: the ambient loops run
    auto& events = rig.engine().events();
    events.touchBegan({480, 320});
    float dx = 6;
    for (auto _ : state) {
        events.touchMoved({480 + dx, 320});
        dx = -dx;
        rig.engine().director().tick();
    }
    events.touchEnded({480, 320});
}

void registerSceneBenchmarks() {
    for (const auto& [name, make] : bench::scenes()) {
        benchmark::RegisterBenchmark((std::string("BM_BuildScene/") + name).c_str(), BM_BuildScene, make)
            ->Unit(benchmark::kMicrosecond);
        const std::string n = name;
        if (n != "Policy" && n != "Splash")   // both switch on by themselves within seconds
            benchmark::RegisterBenchmark(("BM_FrameLogic/" + n).c_str(), BM_FrameLogic, make)
                ->Unit(benchmark::kMicrosecond);
    }
}

// ---- Playthroughs: the four activities' scenario scripts, run as the headless binary runs them ---

const char* const kActivities[] = {"hairstyle", "spa", "cleaning", "dressup"};

std::string scriptPath(const std::string& activity) { return std::string(VM_BENCH_SCRIPTS) + "/" + activity + ".txt"; }

/// Game frames the script advances (wait S is round(S × 30) frames).
long scriptFrames(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    long frames = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string op;
        double v = 0;
        words >> op >> v;
        if (op == "wait") frames += std::lround(v * 30);
        else if (op == "frames") frames += long(v);
    }
    return frames;
}

/// Where the settings store lives: the temp folder's disk, or memory-backed /dev/shm where the
/// store's fsyncs cost nothing and the figure is the game's own speed.
std::string storeDir(bool tmpfs) { return tmpfs ? "/dev/shm/vm-bench-play" : bench::dataDir() + "/play"; }

int playScript(const std::string& script, const std::string& trace = "", bool tmpfs = false) {
    engine::runtime::Options o;
    o.headless = true;
    o.script = script;
    o.trace = trace;
    o.dataDir = storeDir(tmpfs);
    o.assets = VM_ASSET_DIR;
    std::filesystem::remove_all(o.dataDir);
    return engine::headless::run(o, {.name = "velvetmeadow", .title = "", .makeApp = [] { return std::make_unique<game::GameApplication>(); }, .makeBridgeHost = {}});
}

/// The script must end in the level-complete popup, or the figure would mean nothing.
bool reachesLevelUp(const std::string& script) {
    const std::string trace = bench::dataDir() + "/check.jsonl";
    if (playScript(script, trace) != 0) return false;
    std::ifstream in(trace);
    std::stringstream all;
    all << in.rdbuf();
    return all.str().find("\"ev\":\"layer\",\"class\":\"LevelUp\"") != std::string::npos;
}

void BM_Playthrough(benchmark::State& state) {
    const bool tmpfs = state.range(0) != 0;
    if (tmpfs && !std::filesystem::is_directory("/dev/shm")) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    long frames = 0;
    for (const char* a : kActivities) {
        if (!reachesLevelUp(scriptPath(a))) {
            state.SkipWithError((std::string(a) + ": the script does not reach the level-complete popup").c_str());
            return;
        }
        frames += scriptFrames(scriptPath(a));
    }
    for (auto _ : state)
        for (const char* a : kActivities) playScript(scriptPath(a), "", tmpfs);
    state.counters["game_s"] = double(frames) / 30;
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(double(frames) / 30 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Playthrough)->ArgName("store_in_shm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Peak resident memory of the real binary playing each activity's script, the highest of the four.
void BM_PlaythroughPeakMemory(benchmark::State& state) {
    long peakKiB = 0;
    for (auto _ : state) {
        for (const char* a : kActivities) {
            const std::string script = scriptPath(a), data = bench::dataDir() + "/peak";
            std::filesystem::remove_all(data);
            const char* argv[] = {VM_BINARY, "--headless", "--script", script.c_str(), "--data-dir", data.c_str(),
                                  "--assets", VM_ASSET_DIR, nullptr};
            pid_t pid = 0;
            if (posix_spawn(&pid, VM_BINARY, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
                state.SkipWithError("cannot start the game binary");
                return;
            }
            int status = 0;
            rusage usage{};
            wait4(pid, &status, 0, &usage);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                state.SkipWithError((std::string(a) + ": the game binary failed").c_str());
                return;
            }
            peakKiB = std::max(peakKiB, usage.ru_maxrss);
        }
    }
    state.counters["peak_MiB"] = double(peakKiB) / 1024;
}
BENCHMARK(BM_PlaythroughPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

const int registered = (registerSceneBenchmarks(), 0);

}  // namespace
