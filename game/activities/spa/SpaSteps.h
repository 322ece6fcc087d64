#pragma once
// The spa's fifteen steps as data: the state flags, the timed cues that lead from one step to the
// next, and the values of every rubbing tool. GamePlaySceneSpa runs them.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "game/base/Cues.h"

namespace game::spa {

/// The step chain's state; everything starts clear.
struct Flags {
    int pasteReady = 0;
    bool brushReady = false, brushHeld = false;
    bool showerReady = false, showerHeld = false;
    bool towelReady = false, towelHeld = false;
    bool shampooReady = false, shampooHeld = false;
    bool shower2Ready = false, shower2Held = false;
    bool towel2Ready = false, towel2Held = false;
    bool steamerReady = false, steamerHeld = false;
    bool oilReady = false, oilHeld = false;
    bool handRubReady = false, handRubHeld = false;
    bool conditionerReady = false, conditionerHeld = false;
    bool handRub2Ready = false, handRub2Held = false;
    bool dryerReady = false;
    bool soapReady = false, soapHeld = false;
    int tubReady = 0;
    bool toolSoundOn = false;
    bool bannerWait = false;
};

using Flag = bool Flags::*;
using Count = int Flags::*;

/// Kitty layers and overlays whose opacity the steps change.
enum class Layer {
    dustteeth,
    foamteeth,
    waterteeth,
    headFoam,    // "foam" below "foamBone"
    waterDrops,
    oil,         // the "oil" layer below "foamBone", not the bottle
    gel,
    armFoam,     // "foam" below "leftArmBone2"
    dummyHead_0,
    brushPaste,  // "paste" on the brush
};
inline constexpr int kLayerCount = 10;

using Cue = game::Cue<Flags>;
using Cues = game::CueList<Flags>;
using cue = game::CueMaker<Flags>;


/// A layer's opacity stepped by delta, modulo 256.
struct LayerStep {
    Layer layer;
    int delta;
};

struct LayerValue {
    Layer layer;
    uint8_t opacity;
};

/// What a rubbing step does once the new fill passes `above`.
struct Threshold {
    enum class Kind { none, transparent, step } kind = Kind::none;
    double above = 0;
    LayerStep change{};  // transparent: the layer's opacity becomes 0; step: delta applied
};

/// Everything that tells one rubbing step from another.
struct RubTool {
    const char* title = nullptr;
    // Pick-up
    const char* testNode = nullptr;
    Flag ready = nullptr;
    Flag held = nullptr;
    std::optional<int> restFrame{};        // scene timeline paused there
    Cues pickUp{};                         // changes at pick-up
    std::optional<engine::Vec2> hint{};
    // Rubbing
    const char* dragged = nullptr;
    const char* target = nullptr;
    const char* workSound = nullptr;
    const char* kittyAction = nullptr;     // looped on the kitty action timeline, or nullptr
    const char* emitter = nullptr;
    const char* emitterPartner = nullptr;  // restarted together with the emitter, or nullptr
    std::vector<LayerStep> perMove{};
    Threshold threshold{};
    bool trailFollows = false;             // the trail particle keeps following the finger (towels)
    bool rub = false;                      // the rubbing hand: no hand pointer, hidden when done
    // Completion
    std::vector<LayerValue> finals{};
    bool makeup = false;
    std::vector<const char*> stopAtCompletion{};
    engine::Vec2 returnPoint{};
    Cues completion{};                     // after the slide back
    // Release
    std::vector<const char*> stopAtRelease{};
    bool pausesKitty = false;              // the kitty action timeline goes back to frame 0
    engine::Vec2 releasePoint{};
    Cues release{};                        // after the slide back
    std::optional<float> restingScale{};   // before either slide
};

/// A step finished by one tap.
struct TapStep {
    const char* title = nullptr;
    const char* node = nullptr;
    bool inParentSpace = false;   // the world point converted into the space of the node's parent
    Flag ready = nullptr;         // or
    Count readyCount = nullptr;
    Cues atOnce{};
    const char* runOn = nullptr;  // node path the sequence runs on, nullptr: the layer
    Cues sequence{};
};

/// One of the fifteen steps, in order: a tap or a rubbing step.
struct Step {
    const TapStep* tap;
    const RubTool* rub;
};

/// Run on the layer once the entry transition has finished.
const Cues& openingSequence();
/// The fifteen steps in chain order (the order touch began examines them).
const std::vector<Step>& steps();
/// The rubbing tools in chain order (the order a release examines them).
const std::vector<RubTool>& rubTools();
/// Indices into rubTools() in the order a move examines them.
const std::vector<int>& moveOrder();

}  // namespace game::spa
