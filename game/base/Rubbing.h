#pragma once
// Rubbing a tool over the kitty: the progress bar, the kitty layers' opacity steps, and the move
// of a held tool that counts, fills the bar and tells when it is full.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Node;
class ParticleSystem;
class Timeline;
}  // namespace engine

namespace game {

class loadAd;

/// What an opacity step does at the ends of 0..255.
enum class OpacityEnds {
    wrap,        // modulo 256
    clamp,       // stays at 0 or 255
    stopAtZero,  // a fading layer stops when clear
};

/// An 8-bit opacity stepped by delta under the policy.
uint8_t stepOpacity(uint8_t opacity, int delta, OpacityEnds ends);

/// The rubbing progress, kept in the horizontal scale of the bar's fill ("bar1"); without a fill
/// node it is counted in a spare value, so a rubbing still completes.
class ProgressBar {
public:
    /// Progress of one counted move; the bar is full at 1.
    static constexpr double kStep = 0.004;

    void attach(engine::Node* bar, engine::Node* fill);
    float fill() const;
    bool full() const { return fill() >= 1.0f; }
    /// One counted move: the fill grows by kStep (summed in double, kept as float), the bar shows.
    void advance();
    /// Fill 0 and the bar hidden.
    void reset();
    engine::Node* bar() const { return bar_; }

private:
    void setFill(float f);

    engine::Node* bar_ = nullptr;
    engine::Node* fill_ = nullptr;
    float spare_ = 0;
};

/// One layer's opacity change on every counted move.
struct OpacityStep {
    engine::Node* layer = nullptr;
    int delta = 0;
};

/// A held rubbing tool as a move sees it.
struct RubbingDef {
    engine::Node* dragged = nullptr;   // follows the finger
    engine::Node* target = nullptr;    // a move counts while the two boxes overlap
    bool trailFollows = false;         // the trail particle keeps following the finger
    engine::Node* hint = nullptr;      // hidden at the first contact (the hand pointer), or none
    const char* workSound = nullptr;   // looped from the first contact until release or completion
    std::shared_ptr<engine::Timeline> kitty;
    const char* kittyLoop = nullptr;   // looped on the kitty timeline with the sound, or none
    /// Restarted together when the first of them has stopped.
    std::vector<engine::ParticleSystem*> particles;
    std::vector<OpacityStep> perMove;
    OpacityEnds ends = OpacityEnds::clamp;
};

/// What one move of a held tool did.
enum class RubMove {
    away,     // not over the target: nothing counted
    counted,  // one more step of progress
    full,     // the bar was already full: the rubbing completes now
};

class Rubbing {
public:
    /// soundOn: whether a work sound is looping, shared by every tool of the layer.
    Rubbing(loadAd& layer, bool& soundOn) : layer_(layer), soundOn_(soundOn) {}

    ProgressBar& bar() { return bar_; }
    const ProgressBar& bar() const { return bar_; }

    /// A tool is taken up: the selection sound, and the timeline held at the tool's rest frame.
    void takeUp(const std::shared_ptr<engine::Timeline>& timeline, int restFrame);

    /// The held tool moved to p (layer space); the trail particle, when given, follows or stops.
    RubMove move(const RubbingDef& def, engine::Vec2 p, engine::ParticleSystem* trail);
    /// The sound stops and the bar empties (for a completion; a release keeps the progress).
    void finish();
    /// The finger lets go before the bar is full: the touch gate closes until the tool is home, the
    /// kitty's timeline goes back to frame 0 when asked, the sound stops, the hint hides and the
    /// given particles stop; the progress stays. The slide home is the screen's.
    void letGo(engine::Node* hint, const std::shared_ptr<engine::Timeline>& pauseKitty,
               std::initializer_list<engine::ParticleSystem*> stopped);
    template <class Range>
    void letGo(engine::Node* hint, const std::shared_ptr<engine::Timeline>& pauseKitty, const Range& stopped) {
        closeGateAndQuiet(hint, pauseKitty);
        for (engine::ParticleSystem* p : stopped) stopParticles(p);
    }
    /// The work sound stops; the progress stays.
    void stopSound();

private:
    void closeGateAndQuiet(engine::Node* hint, const std::shared_ptr<engine::Timeline>& pauseKitty);
    static void stopParticles(engine::ParticleSystem* p);

    loadAd& layer_;
    bool& soundOn_;
    ProgressBar bar_;
};

}  // namespace game
