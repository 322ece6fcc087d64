#pragma once
// The command line of the game and the headless run: no window, no audio device, time driven by
// a script, and a trace of what happens.

#include <functional>
#include <memory>
#include <string>

#include <jansson.h>

#include "engine/core/application.h"

namespace engine {
class Node;
class Engine;
}

namespace engine::headless {

struct Options {
    bool headless = false;
    std::string script;    // "" = none; "-" = standard input
    std::string trace;     // "" = none; "-" = standard output
    double seconds = 0;
    bool secondsGiven = false;
    std::string dataDir;
    std::string assets;
    std::string record;    // desktop: write the player's input as a script
    bool help = false;
};

/// Parses argv; false with a message for a bad option.
bool parseOptions(int argc, char** argv, Options& out, std::string& error);
std::string usage();
/// The user's per-application data folder.
std::string defaultDataDir();

using AppFactory = std::function<std::unique_ptr<Application>()>;

/// Runs the game headless; returns the process exit status (0 done, 2 bad script, 3 script error at run time).
int run(const Options& options, const AppFactory& makeApp);

/// The node object of a tree dump: name, visible, opacity, pos, scale, rotation, z, box, children.
json_t* dumpNode(const Node& node);

/// Resolves "@A/B/C" in the running scene: the centre of the node's world bounding box.
bool resolvePoint(Engine& engine, const std::string& path, float& x, float& y);

}  // namespace engine::headless
