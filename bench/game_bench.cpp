// Game logic per frame, building each scene, and whole scripted playthroughs without drawing.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/game_rig.h"
#include "bench/playthrough.h"
#include "engine/render/frame_renderer.h"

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

void BM_FrameLogic(benchmark::State& state, bench::SceneFactory make, std::string name) {
    bench::GameRig rig;
    rig.enter(make, 10);   // past the interstitial overlay: the ambient loops run
    if (rig.running() != name) {
        state.SkipWithError(("the running scene is " + rig.running() + ", not " + name).c_str());
        return;
    }
    auto& events = rig.engine().events();
    events.touchBegan({480, 320});
    float dx = 6;
    for (auto _ : state) {
        events.touchMoved({480 + dx, 320});
        dx = -dx;
        rig.engine().director().tick();
    }
    events.touchEnded({480, 320});
    if (rig.running() != name) state.SkipWithError(("the scene changed to " + rig.running() + " while timed").c_str());
}

void registerSceneBenchmarks() {
    for (const auto& [name, make] : bench::scenes()) {
        benchmark::RegisterBenchmark((std::string("BM_BuildScene/") + name).c_str(), BM_BuildScene, make)
            ->Unit(benchmark::kMicrosecond);
        const std::string n = name;
        if (n != "Policy" && n != "Splash")   // both switch on by themselves within seconds
            benchmark::RegisterBenchmark(("BM_FrameLogic/" + n).c_str(), BM_FrameLogic, make, n)
                ->Unit(benchmark::kMicrosecond);
    }
}

// ---- Playthroughs: the four activities' scenario scripts, run as the headless binary runs them ---

using bench::kActivities;
using bench::playScript;
using bench::scriptFrames;
using bench::scriptPath;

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

/// The four playthroughs drawn frame by frame, as the window draws them: the slowest frame
/// (logic, script input and drawing) and how many frames are over 16 ms.
void BM_DrawnPlaythrough(benchmark::State& state) {
    const bool tmpfs = state.range(0) != 0;
    long frames = 0;
    for (const char* a : kActivities) frames += scriptFrames(scriptPath(a));
    double slowest = 0;
    long over = 0, drawn = 0;
    std::string where;
    for (auto _ : state) {
        for (const char* a : kActivities) {
            engine::FrameRenderer renderer(960, 640);
            long frame = 0;
            auto last = std::chrono::steady_clock::now();
            playScript(scriptPath(a), "", tmpfs, [&](engine::Engine& e) {
                e.textures().setDecodingAhead(true);
                renderer.render(e.director());
                benchmark::DoNotOptimize(renderer.pixels().data());
                const auto now = std::chrono::steady_clock::now();
                const double ms = std::chrono::duration<double, std::milli>(now - last).count();
                last = now;
                ++frame;
                ++drawn;
                if (ms > 16) ++over;
                if (ms > 16 && std::getenv("VM_BENCH_SAY_SLOW"))
                    std::fprintf(stderr, "%s frame %ld: %.1f ms (%s)\n", a, frame, ms,
                                 e.director().sceneToDraw() ? std::string(e.director().sceneToDraw()->className()).c_str() : "");
                if (ms > slowest) {
                    slowest = ms;
                    where = std::string(a) + " frame " + std::to_string(frame);
                }
            });
        }
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["frames_over_16ms"] = double(over) / double(state.iterations());
    state.counters["frames"] = double(drawn) / double(state.iterations());
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(double(frames) / 30 * double(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel("slowest: " + where);
}
BENCHMARK(BM_DrawnPlaythrough)->ArgName("store_in_shm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// ---- The real binary: start-up, and the four playthroughs as separate processes --------------

/// Runs the game binary with these arguments; its exit status, or -1. Waits for it.
int spawnBinary(const std::vector<std::string>& args, char** env = environ) {
    std::vector<char*> argv{const_cast<char*>(VM_BINARY)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawn(&pid, VM_BINARY, &quiet, nullptr, argv.data(), env);
    posix_spawn_file_actions_destroy(&quiet);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The shared libraries the binary loads at start (the dynamic loader's own list).
std::string loadedLibraries() {
    const std::string out = bench::dataDir() + "/libs.txt";
    const std::string cmd = "LD_TRACE_LOADED_OBJECTS=1 '" VM_BINARY "' > '" + out + "' 2>&1";
    if (std::system(cmd.c_str()) != 0) return "";
    std::ifstream in(out);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

/// From exec to the end of the first frame: a headless process that plays one frame and ends.
void BM_HeadlessStart(benchmark::State& state) {
    const std::string libs = loadedLibraries();
    for (const char* lib : {"libSDL2", "libasound", "libpulse", "libX11", "libGL", "libvorbis", "libmpg123"})
        if (libs.empty() || libs.find(lib) != std::string::npos) {
            state.SkipWithError((std::string("a headless process loads ") + lib).c_str());
            return;
        }
    const std::string data = bench::dataDir() + "/start";
    for (auto _ : state)
        if (spawnBinary({"--headless", "--seconds", "0.034", "--data-dir", data, "--assets", VM_ASSET_DIR}) != 0) {
            state.SkipWithError("the game binary failed");
            return;
        }
    state.counters["libraries"] = double(std::count(libs.begin(), libs.end(), '\n'));
}
BENCHMARK(BM_HeadlessStart)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

/// The real binary playing each activity's script in its own process, store on disk.
void BM_PlaythroughBinary(benchmark::State& state) {
    long frames = 0;
    const std::string data = bench::dataDir() + "/binary", trace = bench::dataDir() + "/binary.jsonl";
    for (const char* a : kActivities) {
        frames += scriptFrames(scriptPath(a));
        // The binary itself must reach the level-complete popup, or the figure would mean nothing.
        std::filesystem::remove_all(data);
        std::filesystem::remove(trace);
        if (spawnBinary({"--headless", "--script", scriptPath(a), "--data-dir", data, "--assets", VM_ASSET_DIR,
                         "--trace", trace}) != 0) {
            state.SkipWithError((std::string(a) + ": the game binary failed").c_str());
            return;
        }
        std::ifstream in(trace);
        std::stringstream all;
        all << in.rdbuf();
        if (all.str().find("\"ev\":\"layer\",\"class\":\"LevelUp\"") == std::string::npos) {
            state.SkipWithError((std::string(a) + ": the binary does not reach the level-complete popup").c_str());
            return;
        }
    }
    for (auto _ : state)
        for (const char* a : kActivities) {
            std::filesystem::remove_all(data);
            if (spawnBinary({"--headless", "--script", scriptPath(a), "--data-dir", data, "--assets", VM_ASSET_DIR}) != 0) {
                state.SkipWithError((std::string(a) + ": the game binary failed").c_str());
                return;
            }
        }
    state.counters["game_s"] = double(frames) / 30;
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(double(frames) / 30 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlaythroughBinary)->Unit(benchmark::kMillisecond)->UseRealTime();

const int registered = (registerSceneBenchmarks(), 0);

}  // namespace
