#pragma once
// A small cue language for a screen's timed sequences: rows of cues (wait, play, show, set a
// flag, …) run one after another on a node. The screen says what each instant cue does.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/particle.h"
#include "engine/core/timeline.h"
#include "game/base/SceneKit.h"
#include "game/base/loadAd.h"

namespace game {

/// One timed action of a sequence; Flags is the screen's state struct.
template <class Flags>
struct Cue {
    enum class Kind {
        wait,         // seconds
        sound,        // name once
        soundLoop,    // name looped
        stopSounds,
        sparkle,      // the step-done sparkle and sound
        burst,        // the burst particle restarts
        expression,   // one of the kitty's expression sounds
        scene,        // scene timeline: name once
        sceneLoop,
        kitty,        // kitty action timeline: name once
        kittyLoop,
        kittyPause,   // kitty action timeline held at frame
        breathLoop,   // kitty breathing timeline: name looped
        breathPause,  // kitty breathing timeline held at frame
        strip,        // the screen's second timeline (a button strip): name once
        stripLoop,
        stripPause,   // held at frame
        show,         // node name
        hide,
        rotation,     // node name to value degrees
        scale,        // node name to scale value
        pulse,        // node name pulses
        place,        // node name to point
        stopActions,  // node name
        hand,         // hand pointer shown at point
        handHide,
        setFlag,      // flag
        clearFlag,
        setCount,     // count = value
        slide,        // the running node to point over 0.2 s
        fadeOut,      // the running node over seconds
        openGate,     // scene touch gate open
        step,         // a screen-defined step, numbered by value
        finish,       // the activity finish
    };
    Kind kind;
    const char* name = nullptr;
    double seconds = 0;
    int frame = 0;
    engine::Vec2 point{};
    float value = 0;
    bool Flags::*flag = nullptr;
    int Flags::*count = nullptr;
};

template <class Flags>
using CueList = std::vector<Cue<Flags>>;

/// The cue makers: `using cue = CueMaker<Flags>;` then `cue::wait(1.0)`.
template <class Flags>
struct CueMaker {
    using C = Cue<Flags>;
    using K = typename C::Kind;
    using Flag = bool Flags::*;
    using Count = int Flags::*;

    static C of(K k) { return C{.kind = k}; }
    static C named(K k, const char* n) { return C{.kind = k, .name = n}; }
    static C wait(double s) { return C{.kind = K::wait, .seconds = s}; }
    static C sound(const char* f) { return named(K::sound, f); }
    static C soundLoop(const char* f) { return named(K::soundLoop, f); }
    static C stopSounds() { return of(K::stopSounds); }
    static C sparkle() { return of(K::sparkle); }
    static C burst() { return of(K::burst); }
    static C expression() { return of(K::expression); }
    static C scene(const char* anim) { return named(K::scene, anim); }
    static C sceneLoop(const char* anim) { return named(K::sceneLoop, anim); }
    static C kitty(const char* anim) { return named(K::kitty, anim); }
    static C kittyLoop(const char* anim) { return named(K::kittyLoop, anim); }
    static C kittyPause(int frame) { return C{.kind = K::kittyPause, .frame = frame}; }
    static C breathLoop(const char* anim) { return named(K::breathLoop, anim); }
    static C breathPause(int frame) { return C{.kind = K::breathPause, .frame = frame}; }
    static C strip(const char* anim) { return named(K::strip, anim); }
    static C stripLoop(const char* anim) { return named(K::stripLoop, anim); }
    static C stripPause(int frame) { return C{.kind = K::stripPause, .frame = frame}; }
    static C show(const char* node) { return named(K::show, node); }
    static C hide(const char* node) { return named(K::hide, node); }
    static C rotation(const char* node, float deg) { return C{.kind = K::rotation, .name = node, .value = deg}; }
    static C scale(const char* node, float s) { return C{.kind = K::scale, .name = node, .value = s}; }
    static C pulse(const char* node) { return named(K::pulse, node); }
    static C place(const char* node, engine::Vec2 at) { return C{.kind = K::place, .name = node, .point = at}; }
    static C stopActions(const char* node) { return named(K::stopActions, node); }
    static C hand(float x, float y) { return C{.kind = K::hand, .point = {x, y}}; }
    static C handHide() { return of(K::handHide); }
    static C set(Flag f) { return C{.kind = K::setFlag, .flag = f}; }
    static C clear(Flag f) { return C{.kind = K::clearFlag, .flag = f}; }
    static C setCount(Count c, int v) { return C{.kind = K::setCount, .value = float(v), .count = c}; }
    static C slide(engine::Vec2 to) { return C{.kind = K::slide, .point = to}; }
    static C fadeOut(double s) { return C{.kind = K::fadeOut, .seconds = s}; }
    static C openGate() { return of(K::openGate); }
    static C step(int n) { return C{.kind = K::step, .value = float(n)}; }
    static C finish() { return of(K::finish); }
};

/// The cues as actions: waits, slides and fades as themselves, every other cue handed to apply
/// when its turn comes. On a layer itself (onLayer) a slide or a fade would move or fade the whole
/// screen: it only waits.
template <class Flags>
std::vector<engine::FinitePtr> cueActions(bool onLayer, const CueList<Flags>& cues,
                                          std::function<void(const Cue<Flags>&)> apply) {
    using K = typename Cue<Flags>::Kind;
    namespace act = engine::act;
    std::vector<engine::FinitePtr> steps;
    steps.reserve(cues.size());
    for (const Cue<Flags>& c : cues) {
        switch (c.kind) {
            case K::wait: steps.push_back(act::delay(c.seconds)); break;
            case K::slide: steps.push_back(onLayer ? act::delay(0.2) : act::moveTo(0.2, c.point)); break;
            case K::fadeOut: steps.push_back(onLayer ? act::delay(c.seconds) : act::fadeOut(c.seconds)); break;
            default: steps.push_back(act::call([apply, c] { apply(c); })); break;
        }
    }
    return steps;
}

/// Runs the cues on the node as one sequence (see cueActions).
template <class Flags>
void runCues(engine::Node& runner, bool onLayer, const CueList<Flags>& cues,
             std::function<void(const Cue<Flags>&)> apply) {
    runner.runAction(engine::act::sequence(cueActions<Flags>(onLayer, cues, std::move(apply))));
}

/// What the cues that mean the same on every screen act on; a missing timeline or particle
/// system is skipped.
template <class Flags>
struct CueStage {
    loadAd& layer;
    Flags& flags;
    std::shared_ptr<engine::Timeline> scene{}, kitty{}, breath{}, strip{};
    engine::ParticleSystem* burst = nullptr;
    engine::ParticleSystem* sparkle = nullptr;
};

/// Applies a cue that means the same on every screen: sounds, the expression, the sparkle and the
/// burst, the scene, kitty, breathing and strip timelines, flags and counts, the touch gate.
/// False for the kinds each screen gives its own meaning (nodes, the hand, steps, the finish).
template <class Flags>
bool applyStageCue(const CueStage<Flags>& s, const Cue<Flags>& c) {
    using K = typename Cue<Flags>::Kind;
    switch (c.kind) {
        case K::sound: s.layer.playEffect(c.name); return true;
        case K::soundLoop: s.layer.playEffect(c.name, true); return true;
        case K::stopSounds: s.layer.stopAllEffect(); return true;
        case K::sparkle:
            if (s.sparkle) s.sparkle->resetSystem();
            s.layer.playEffect("sounds/completion.mp3");
            return true;
        case K::burst:
            if (s.burst) s.burst->resetSystem();
            return true;
        case K::expression: playExpression(s.layer); return true;
        case K::scene: play(s.scene, c.name, false); return true;
        case K::sceneLoop: play(s.scene, c.name, true); return true;
        case K::kitty: play(s.kitty, c.name, false); return true;
        case K::kittyLoop: play(s.kitty, c.name, true); return true;
        case K::kittyPause: pauseAt(s.kitty, c.frame); return true;
        case K::breathLoop: play(s.breath, c.name, true); return true;
        case K::breathPause: pauseAt(s.breath, c.frame); return true;
        case K::strip: play(s.strip, c.name, false); return true;
        case K::stripLoop: play(s.strip, c.name, true); return true;
        case K::stripPause: pauseAt(s.strip, c.frame); return true;
        case K::setFlag: s.flags.*c.flag = true; return true;
        case K::clearFlag: s.flags.*c.flag = false; return true;
        case K::setCount: s.flags.*c.count = int(c.value); return true;
        case K::openGate: s.layer.enableSceneTouch(); return true;
        default: return false;
    }
}

}  // namespace game
