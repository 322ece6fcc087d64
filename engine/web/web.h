#pragma once
// The browser runtime: the game in the page's canvas, driven by the page's animation frames.

#include "engine/headless/runtime.h"

namespace engine::web {

/// Starts the game in the page; the browser runs its frames from then on. The page's address
/// chooses: `?trace=1` writes the trace to the console, `?renderer=cpu|gl` the drawing.
void run(const headless::AppFactory& makeApp);

}  // namespace engine::web
