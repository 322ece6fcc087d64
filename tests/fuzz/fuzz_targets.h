#pragma once
// Fuzz entry points: each feeds one input to a real parser or handler and aborts when an
// invariant breaks. The fuzzers and the crash-replay test call the same functions.

#include <cstddef>
#include <cstdint>

namespace fuzz {

/// An incoming bridge string through Bridge::receive with the game's handler installed.
int bridgeMessage(const uint8_t* data, size_t size);
/// A layout file through engine::layout::parse / parseTimeline, then played for a few frames.
int layoutFile(const uint8_t* data, size_t size);
/// A particle file through ParticleConfig::parse / ParticleSystem::parse, then run for a few frames.
int particleFile(const uint8_t* data, size_t size);
/// The settings file: FileSettingsStore opening a file holding the bytes.
int settingsFile(const uint8_t* data, size_t size);
/// A scripted-run script through engine::script::parse.
int scriptText(const uint8_t* data, size_t size);

struct Target {
    const char* name;   // also the folder name under corpus/ and crashes/
    int (*run)(const uint8_t* data, size_t size);
};
inline constexpr Target kTargets[] = {
    {"bridge", bridgeMessage}, {"layout", layoutFile}, {"particle", particleFile},
    {"settings", settingsFile}, {"script", scriptText},
};

}  // namespace fuzz
