#pragma once
// The browser runtime: the game in the page's canvas, driven by the page's animation frames.

#include <string>

#include "engine/runtime/options.h"

namespace engine::web {

/// Starts the game in the page; the browser runs its frames from then on. The page's address
/// chooses: `?trace=1` writes the trace to the console, `?renderer=cpu|gl` the drawing.
void run(const runtime::Program& program);

/// For the game's bridge host: a photo it saved (a PNG) is kept in the data folder's gallery,
/// offered to the device (share sheet or download), and the photo sign shows.
void offerPhoto(const std::string& capture);

}  // namespace engine::web
