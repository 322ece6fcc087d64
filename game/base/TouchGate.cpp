#include "game/base/TouchGate.h"

#include "engine/core/engine.h"
#include "game/app/keys.h"

namespace game::gate {

namespace {

struct State {
    const engine::Engine* engine = nullptr;  // the state belongs to one engine
    int holds = 0;
    bool wanted = true;                      // the screen's last request
};

State& state() {
    static State s;
    if (engine::Engine::exists() && s.engine != &engine::Engine::current()) s = {&engine::Engine::current(), 0, true};
    return s;
}

void write(bool open) { engine::Engine::current().store().setBool(keys::touchState, open); }

}  // namespace

void request(bool open) {
    if (!engine::Engine::exists()) return;
    State& s = state();
    s.wanted = open;
    if (s.holds == 0) write(open);
}

void hold() {
    if (!engine::Engine::exists()) return;
    State& s = state();
    if (s.holds++ > 0) return;
    auto& e = engine::Engine::current();
    s.wanted = e.store().getBool(keys::touchState, true);
    write(false);
    e.events().touchCancelled(e.events().touchLocation());
}

void release() {
    State& s = state();
    if (s.holds == 0 || --s.holds > 0) return;
    if (engine::Engine::exists()) write(s.wanted);
}

void forget() {
    State& s = state();
    if (s.holds > 0) --s.holds;
}

bool held() { return engine::Engine::exists() && state().holds > 0; }

}  // namespace game::gate
