#include "engine/desktop/input.h"

#include <algorithm>

namespace engine::desktop {

std::optional<Input> InputTranslator::touch(Input::Kind kind, Vec2 p, Source from, SDL_FingerID finger) {
    // A press starts a touch only when none is down; moves and releases belong to the mouse or
    // the finger that started it, so a second finger neither moves nor ends it.
    if (kind == Input::Kind::Down) {
        if (source_ != Source::None) return std::nullopt;
        source_ = from;
        finger_ = finger;
        return Input{kind, p};
    }
    if (source_ != from || (from == Source::Finger && finger != finger_)) return std::nullopt;
    if (kind == Input::Kind::Up) source_ = Source::None;
    return Input{kind, p};
}

std::optional<Input> InputTranslator::translate(const SDL_Event& e, int windowWidth, int windowHeight) {
    return translate(e, host::Viewport::fit(windowWidth, windowHeight, false), windowWidth, windowHeight);
}

std::optional<Input> InputTranslator::translate(const SDL_Event& e, const host::Viewport& v, int windowWidth, int windowHeight) {
    using K = Input::Kind;
    // Window pixels count from the top left, fingers from 0 to 1 of the window; design points
    // from the bottom left of the picture.
    auto pixel = [&](float x, float y) {
        return Vec2{(x - float(v.x)) * design_.width / float(v.width),
                    design_.height - (y - float(v.y)) * design_.height / float(v.height)};
    };
    auto unit = [&](float x, float y) { return pixel(x * float(std::max(windowWidth, 1)), y * float(std::max(windowHeight, 1))); };
    switch (e.type) {
    case SDL_QUIT: return Input{K::Quit, {}};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as mouse events; they are taken as fingers below.
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        return touch(e.type == SDL_MOUSEBUTTONDOWN ? K::Down : K::Up, pixel(float(e.button.x), float(e.button.y)),
                     Source::Mouse);
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        return touch(K::Move, pixel(float(e.motion.x), float(e.motion.y)), Source::Mouse);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const K kind = e.type == SDL_FINGERDOWN ? K::Down : e.type == SDL_FINGERMOTION ? K::Move : K::Up;
        return touch(kind, unit(e.tfinger.x, e.tfinger.y), Source::Finger, e.tfinger.fingerId);
    }
    case SDL_KEYUP: {
        // The device back key is one press and release, delivered on release as a replay of
        // "key back" delivers it.
        const SDL_Keycode k = e.key.keysym.sym;
        if (e.key.repeat || (k != SDLK_ESCAPE && k != SDLK_BACKSPACE && k != SDLK_AC_BACK)) return std::nullopt;
        return Input{K::Back, {}};
    }
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !background_) {
            background_ = true;
            return Input{K::Background, {}};
        }
        if (e.window.event == SDL_WINDOWEVENT_RESTORED && background_) {
            background_ = false;
            return Input{K::Foreground, {}};
        }
        return std::nullopt;
    default: return std::nullopt;
    }
}

}  // namespace engine::desktop
