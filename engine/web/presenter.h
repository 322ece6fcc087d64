#pragma once
// Puts the frame on the page's canvas. Two ways to draw it: the CPU renderer's picture uploaded
// whole, or each picture drawn by the browser's WebGL through SDL's renderer.

#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace engine {
class Director;
}
namespace engine::host {
class HostOverlay;
}

namespace engine::web {

class Presenter {
public:
    virtual ~Presenter() = default;
    /// Draws what the director shows now, and the host's overlay over it, stretched over the
    /// whole drawable area.
    virtual void present(const Director& director, const host::HostOverlay& overlay) = 0;
    virtual const char* name() const = 0;
};

/// "gl": WebGL draws each picture; anything else: our compositor in WebAssembly draws the frame,
/// the faster of the two as measured (see the README).
std::unique_ptr<Presenter> makePresenter(SDL_Renderer* renderer, const std::string& which);

}  // namespace engine::web
