// Window events as the game's input: one touch at a time, points in design coordinates.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/desktop/input.h"

using engine::desktop::Input;
using engine::desktop::InputTranslator;
using K = Input::Kind;

namespace {

SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
        e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
}

SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 0) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x, e.tfinger.y = y, e.tfinger.fingerId = id;
    return e;
}

SDL_Event window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode k, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    return e;
}

/// The kinds the events translate to, in a window twice the design size.
std::vector<K> kinds(const std::vector<SDL_Event>& events) {
    InputTranslator t({960, 640});
    std::vector<K> out;
    for (const SDL_Event& e : events)
        if (auto in = t.translate(e, 1920, 1280)) out.push_back(in->kind);
    return out;
}

}  // namespace

TEST(DesktopInput, OneTouchAtATimeFromMouseOrFinger) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<K> expected;
    };
    const Case cases[] = {
        {"a mouse press, drag and release",
         {mouse(SDL_MOUSEBUTTONDOWN, 1, 1), mouse(SDL_MOUSEMOTION, 2, 2), mouse(SDL_MOUSEBUTTONUP, 2, 2)},
         {K::Down, K::Move, K::Up}},
        {"moves without a press are hovering", {mouse(SDL_MOUSEMOTION, 2, 2), mouse(SDL_MOUSEBUTTONUP, 2, 2)}, {}},
        {"mouse events made from touches are left to the finger events",
         {mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID), finger(SDL_FINGERDOWN, 0.5f, 0.5f)},
         {K::Down}},
        {"a second finger while one is down is ignored",
         {finger(SDL_FINGERDOWN, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 0.9f, 0.9f, 1), finger(SDL_FINGERUP, 0.1f, 0.1f),
          finger(SDL_FINGERUP, 0.9f, 0.9f, 1)},
         {K::Down, K::Up}},
        {"a second finger lifted first leaves the touch to the first",
         {finger(SDL_FINGERDOWN, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 0.9f, 0.9f, 1), finger(SDL_FINGERMOTION, 0.8f, 0.8f, 1),
          finger(SDL_FINGERUP, 0.9f, 0.9f, 1), finger(SDL_FINGERMOTION, 0.2f, 0.2f), finger(SDL_FINGERUP, 0.2f, 0.2f)},
         {K::Down, K::Move, K::Up}},
        {"the mouse cannot end a finger's touch",
         {finger(SDL_FINGERDOWN, 0.1f, 0.1f), mouse(SDL_MOUSEBUTTONUP, 2, 2), finger(SDL_FINGERUP, 0.1f, 0.1f)},
         {K::Down, K::Up}},
        {"the back key counts once, on release",
         {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE, 1), key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_a)},
         {K::Back}},
        {"minimising twice goes to the background once",
         {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED),
          window(SDL_WINDOWEVENT_RESTORED)},
         {K::Background, K::Foreground}},
    };
    for (const Case& c : cases) EXPECT_EQ(kinds(c.events), c.expected) << c.what;
}

TEST(DesktopInput, PointsAreDesignCoordinatesFromTheBottomLeft) {
    InputTranslator t({960, 640});
    const auto press = t.translate(mouse(SDL_MOUSEBUTTONDOWN, 1920, 0), 1920, 1280);
    ASSERT_TRUE(press);
    EXPECT_FLOAT_EQ(press->point.x, 960);
    EXPECT_FLOAT_EQ(press->point.y, 640);
    const auto move = t.translate(mouse(SDL_MOUSEMOTION, 480, 960), 1920, 1280);
    ASSERT_TRUE(move);
    EXPECT_FLOAT_EQ(move->point.x, 240);
    EXPECT_FLOAT_EQ(move->point.y, 160);
    t.translate(mouse(SDL_MOUSEBUTTONUP, 0, 0), 1920, 1280);
    const auto touch = t.translate(finger(SDL_FINGERDOWN, 0.25f, 0.75f), 1920, 1280);
    ASSERT_TRUE(touch);
    EXPECT_FLOAT_EQ(touch->point.x, 240);
    EXPECT_FLOAT_EQ(touch->point.y, 160);
}
