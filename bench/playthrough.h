#pragma once
// The four activities' playthrough scripts, played in-process as the headless binary plays them,
// with a look at every frame.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/game_rig.h"
#include "engine/headless/runtime.h"

namespace bench {

inline const char* const kActivities[] = {"hairstyle", "spa", "cleaning", "dressup"};

inline std::string scriptPath(const std::string& activity) {
    return std::string(VM_BENCH_SCRIPTS) + "/" + activity + ".txt";
}

/// Game frames the script advances (wait S is round(S × 30) frames).
inline long scriptFrames(const std::string& path) {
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
inline std::string storeDir(bool tmpfs) { return tmpfs ? "/dev/shm/vm-bench-play" : dataDir() + "/play"; }

inline int playScript(const std::string& script, const std::string& trace = "", bool tmpfs = false,
                      const engine::headless::FrameObserver& afterFrame = {}) {
    engine::runtime::Options o;
    o.headless = true;
    o.script = script;
    o.trace = trace;
    o.dataDir = storeDir(tmpfs);
    o.assets = VM_ASSET_DIR;
    std::filesystem::remove_all(o.dataDir);
    engine::runtime::Program program;
    program.name = "velvetmeadow";
    program.makeApp = [] { return std::make_unique<game::GameApplication>(); };
    return engine::headless::run(o, program, afterFrame);
}

}  // namespace bench
