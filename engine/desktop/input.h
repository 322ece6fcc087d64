#pragma once
// Window events as the game's input: one touch at a time (mouse or finger), the back key, and
// minimising as going to the background.

#include <SDL2/SDL.h>

#include <optional>

#include "engine/core/math.h"
#include "engine/host/viewport.h"

namespace engine::desktop {

struct Input {
    enum class Kind { Quit, Down, Move, Up, Back, Background, Foreground };
    Kind kind;
    Vec2 point;   // design coordinates, for Down / Move / Up
};

class InputTranslator {
public:
    explicit InputTranslator(Size design) : design_(design) {}
    /// The input an event stands for, if any, in a window of that many pixels whose picture is
    /// stretched over it.
    std::optional<Input> translate(const SDL_Event& e, int windowWidth, int windowHeight);
    /// The same with the picture where the viewport puts it (letterboxed).
    std::optional<Input> translate(const SDL_Event& e, const host::Viewport& picture, int windowWidth, int windowHeight);

private:
    enum class Source { None, Mouse, Finger };
    Size design_;
    std::optional<Input> touch(Input::Kind kind, Vec2 p, Source from, SDL_FingerID finger = 0);
    // The touch belongs to what started it: the mouse, or that one finger.
    Source source_ = Source::None;
    SDL_FingerID finger_ = 0;
    bool background_ = false;
};

}  // namespace engine::desktop
