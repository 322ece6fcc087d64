#pragma once
// The desktop runtime: a window, the mouse, sound.

#include "engine/runtime/options.h"

namespace engine::desktop {

/// Whether a window can be opened here (a display is there and the runtime is built in).
bool available();
/// Plays the game in a window until it ends; returns the exit status.
int run(const runtime::Options& options, const runtime::Program& program);

}  // namespace engine::desktop
