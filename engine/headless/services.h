#pragma once
// Platform services for runs without a window or an audio device: they do nothing real and
// report what they are asked through the trace.

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/runtime/services.h"

namespace engine::headless {

/// Silent audio, traced.
class Audio : public runtime::TracedAudio {
public:
    Audio() : TracedAudio(std::make_unique<runtime::SilentAudio>()) {}
};

/// No operating system to speak of: links are traced, log lines go to standard error when verbose.
class Platform : public runtime::TracedPlatform {
public:
    explicit Platform(bool verbose = false) : TracedPlatform(std::make_unique<runtime::ConsolePlatform>(verbose)) {}
};

using Capture = runtime::FrameCapture;
using runtime::writePng;

/// Services for one headless engine; the settings live in dataDir/"settings.json" unless inMemory.
EngineServices makeServices(const std::string& dataDir, bool inMemory = false, bool verbose = false);

}  // namespace engine::headless
