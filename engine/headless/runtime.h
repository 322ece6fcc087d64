#pragma once
// The headless run: no window, no audio device, time driven by a script, and a trace of what
// happens.

#include <functional>
#include <string>

#include <jansson.h>

#include "engine/runtime/options.h"

namespace engine {
class Node;
class Engine;
}

namespace engine::headless {

/// Called after every frame a run advances (benchmarks measure frames through it).
using FrameObserver = std::function<void(Engine&)>;

/// Runs the game headless; returns the process exit status (0 done, 2 bad script, 3 script error at run time).
int run(const runtime::Options& options, const runtime::Program& program, const FrameObserver& afterFrame = {});

/// The node object of a tree dump: name, visible, opacity, pos, scale, rotation, z, box, children.
json_t* dumpNode(const Node& node);

/// Resolves "@A/B/C" in the running scene: the centre of the node's world bounding box.
bool resolvePoint(Engine& engine, const std::string& path, float& x, float& y);

}  // namespace engine::headless
