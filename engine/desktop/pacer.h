#pragma once
// Keeps the loop at a fixed number of frames a second without drifting.

#include <SDL2/SDL.h>

namespace engine::desktop {

class Pacer {
public:
    explicit Pacer(int framesPerSecond)
        : period_(SDL_GetPerformanceFrequency() / Uint64(framesPerSecond)), next_(SDL_GetPerformanceCounter()) {}
    /// Sleeps until the next frame is due; a late frame starts the count again from now.
    void wait() {
        next_ += period_;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < next_) SDL_Delay(Uint32((next_ - now) * 1000 / SDL_GetPerformanceFrequency()));
        else next_ = now;
    }

private:
    Uint64 period_;
    Uint64 next_;
};

}  // namespace engine::desktop
