#pragma once
// The desktop runtime: a window, the mouse, sound.

#include "engine/runtime/options.h"

namespace engine::desktop {

/// Whether a window is to be tried here: a display is named (X or Wayland) or SDL_VIDEODRIVER chooses a driver.
bool available();
/// Plays the game in a window until it ends; returns the exit status. 1, with a message naming the
/// display, when no window opens, also when only an off-screen or dummy driver answers and
/// SDL_VIDEODRIVER did not ask for it.
int run(const runtime::Options& options, const runtime::Program& program);

}  // namespace engine::desktop
