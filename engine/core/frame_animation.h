#pragma once
// Frame-by-frame animations of a sprite's picture.

#include <string>
#include <vector>

#include "engine/core/action.h"

namespace engine {

struct FrameAnimation {
    std::vector<std::string> frames;   // picture names, in order
    double delayPerFrame = 0.1;        // seconds each picture stays
    int loops = 1;                     // times the frames play (less than 1 counts as 1)
};

/// Shows the frames of an animation on a Sprite one after another. Lasts the round-up of
/// frames × delay × loops in engine frames; each picture appears in the frame where its time starts
/// (the first at the first step). Zero frames: an interval of 0 that does nothing. A missing
/// picture leaves the one shown before; a target that is not a sprite is left alone.
class Animate : public IntervalAction {
public:
    explicit Animate(FrameAnimation a);
    void update(double t) override;
    bool callsBack() const override { return false; }
    const FrameAnimation& animation() const { return anim_; }

protected:
    void begin() override;

private:
    FrameAnimation anim_;
    long shown_ = -1;   // index of the picture shown, counting across loops
};

namespace act {
FinitePtr animate(FrameAnimation a);
}  // namespace act

}  // namespace engine
