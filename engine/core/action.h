#pragma once
// Timed actions. Time counts in whole frames of 1/30 s: an action advances one frame per step.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Node;

/// Frames per second of game time.
inline constexpr int kFramesPerSecond = 30;
/// Whole frames an interval of `seconds` lasts: it ends on the frame where elapsed time reaches it.
int framesFor(double seconds);

/// Something a node does over time. Advanced by one frame per step; says when it is done.
class Action {
public:
    virtual ~Action() = default;
    /// Told the node at once when the action is run on it (before its first step).
    virtual void attached(Node* target) {}
    /// Binds the action to its node; called just before its first step.
    virtual void start(Node* target);
    /// Advances by one frame.
    virtual void step() = 0;
    virtual bool done() const = 0;
    /// Unbinds; a stopped action never touches its node again.
    virtual void stop();
    /// Whether a step may call back into the game, which may remove nodes (and so the node the
    /// action runs on): actions that only set their node's properties say no.
    virtual bool callsBack() const { return true; }
    Node* target() const { return target_; }
    bool stopped() const { return stopped_; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

protected:
    Node* target_ = nullptr;
    bool stopped_ = false;

private:
    int tag_ = -1;
};

/// An action of known length in frames (0 for instant ones), driven by progress 0 → 1.
class FiniteAction : public Action {
public:
    explicit FiniteAction(int frames) : frames_(frames) {}
    /// Binds to the node, rewinds to frame 0, then calls begin().
    void start(Node* target) final;
    void step() override;
    bool done() const override;
    int frames() const { return frames_; }
    /// Applies progress t (0 → 1, possibly eased).
    virtual void update(double t) = 0;

protected:
    /// Reads the node's starting state and starts inner actions; target() is the node.
    virtual void begin() {}

    int frames_;
    int elapsed_ = 0;
};

using ActionPtr = std::shared_ptr<Action>;
using FinitePtr = std::shared_ptr<FiniteAction>;

/// An interval that reads its node's starting state at its first step.
class IntervalAction : public FiniteAction {
public:
    using FiniteAction::FiniteAction;
};

/// Runs once, at its first step.
class InstantAction : public FiniteAction {
public:
    InstantAction() : FiniteAction(0) {}
    void update(double t) override;
    /// Does the action's one thing.
    virtual void fire() = 0;

protected:
    void begin() final { fired_ = false; }

private:
    bool fired_ = false;
};

// ---- Composition -------------------------------------------------------------------------------

/// Runs its steps one after another; instant steps after an interval run in the frame it ended.
class Sequence : public FiniteAction {
public:
    explicit Sequence(std::vector<FinitePtr> steps);
    void stop() override;
    void update(double t) override;
    bool callsBack() const override { return callsBack_; }

protected:
    void begin() override;

private:
    bool callsBack_ = false;   // one of its actions does
    std::vector<FinitePtr> steps_;
    std::vector<int> begin_;   // first frame of each step
    size_t next_ = 0;          // first step not yet finished
    bool running_ = false;     // steps_[next_] has started
};

/// Runs its actions together; done when the longest is.
class Spawn : public FiniteAction {
public:
    explicit Spawn(std::vector<FinitePtr> actions);
    void stop() override;
    void update(double t) override;
    bool callsBack() const override { return callsBack_; }

protected:
    void begin() override;

private:
    bool callsBack_ = false;   // one of its actions does
    std::vector<FinitePtr> actions_;
    std::vector<bool> finished_;
};

/// Runs an action a given number of times.
class Repeat : public FiniteAction {
public:
    Repeat(FinitePtr inner, int times);
    void stop() override;
    void update(double t) override;
    bool callsBack() const override { return inner_ && inner_->callsBack(); }

protected:
    void begin() override;

private:
    FinitePtr inner_;
    int times_;
    int cycle_ = 0;
};

/// Restarts its action in the frame it ends, until stopped.
class RepeatForever : public Action {
public:
    explicit RepeatForever(FinitePtr inner);
    void start(Node* target) override;
    void step() override;
    bool done() const override { return false; }
    void stop() override;
    bool callsBack() const override { return inner_ && inner_->callsBack(); }

private:
    FinitePtr inner_;
    int elapsed_ = 0;
};

/// Maps progress through an easing curve before handing it to the inner action.
class Ease : public FiniteAction {
public:
    using Curve = double (*)(double);
    Ease(FinitePtr inner, Curve curve);
    void stop() override;
    void update(double t) override;
    bool callsBack() const override { return inner_ && inner_->callsBack(); }

protected:
    void begin() override;

private:
    FinitePtr inner_;
    Curve curve_;
};

namespace easing {
double cubicInOut(double t);
double bounceInOut(double t);
double exponentialInOut(double t);
}  // namespace easing

// ---- Node actions ------------------------------------------------------------------------------

class MoveTo : public IntervalAction {
public:
    MoveTo(double seconds, Vec2 to) : IntervalAction(framesFor(seconds)), to_(to) {}
    void update(double t) override;
    bool callsBack() const override { return false; }

protected:
    void begin() override;

private:
    Vec2 from_, to_;
};

/// Moves by an offset. Stacks: a position set from outside meanwhile shifts the path, so a
/// node that bobs forever can still be placed anywhere.
class MoveBy : public IntervalAction {
public:
    MoveBy(double seconds, Vec2 delta) : IntervalAction(framesFor(seconds)), delta_(delta) {}
    void update(double t) override;
    bool callsBack() const override { return false; }

protected:
    void begin() override;

private:
    Vec2 from_, delta_, last_;
};

class ScaleTo : public IntervalAction {
public:
    ScaleTo(double seconds, float s) : ScaleTo(seconds, s, s) {}
    ScaleTo(double seconds, float sx, float sy) : IntervalAction(framesFor(seconds)), toX_(sx), toY_(sy) {}
    void update(double t) override;
    bool callsBack() const override { return false; }

protected:
    void begin() override;

private:
    float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

class RotateBy : public IntervalAction {
public:
    RotateBy(double seconds, float degrees) : IntervalAction(framesFor(seconds)), delta_(degrees) {}
    void update(double t) override;
    bool callsBack() const override { return false; }

protected:
    void begin() override;

private:
    float from_ = 0, delta_;
};

class TintTo : public IntervalAction {
public:
    TintTo(double seconds, Color3 to) : IntervalAction(framesFor(seconds)), to_(to) {}
    void update(double t) override;
    bool callsBack() const override { return false; }

protected:
    void begin() override;

private:
    Color3 from_, to_;
};

/// Fades to a given opacity; fade in and fade out are its two common cases.
class FadeTo : public IntervalAction {
public:
    FadeTo(double seconds, uint8_t to) : IntervalAction(framesFor(seconds)), to_(to) {}
    void update(double t) override;
    bool callsBack() const override { return false; }

protected:
    void begin() override;

private:
    uint8_t from_ = 255, to_;
};

class DelayTime : public IntervalAction {
public:
    explicit DelayTime(double seconds) : IntervalAction(framesFor(seconds)) {}
    void update(double) override {}
    bool callsBack() const override { return false; }
};

class CallFunc : public InstantAction {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void fire() override;

private:
    std::function<void()> fn_;
};

class Show : public InstantAction {
public:
    void fire() override;
    bool callsBack() const override { return false; }
};

class Hide : public InstantAction {
public:
    void fire() override;
    bool callsBack() const override { return false; }
};

/// Jumps the node to a position.
class Place : public InstantAction {
public:
    explicit Place(Vec2 p) : p_(p) {}
    void fire() override;
    bool callsBack() const override { return false; }

private:
    Vec2 p_;
};

// ---- Builders: short names for scene code ------------------------------------------------------

namespace act {
FinitePtr moveTo(double s, Vec2 p);
FinitePtr moveBy(double s, Vec2 d);
FinitePtr scaleTo(double s, float scale);
FinitePtr scaleTo(double s, float sx, float sy);
FinitePtr rotateBy(double s, float deg);
FinitePtr tintTo(double s, Color3 c);
FinitePtr fadeIn(double s);
FinitePtr fadeOut(double s);
FinitePtr fadeTo(double s, uint8_t o);
FinitePtr delay(double s);
FinitePtr call(std::function<void()> fn);
FinitePtr show();
FinitePtr hide();
FinitePtr place(Vec2 p);
FinitePtr sequence(std::vector<FinitePtr> steps);
FinitePtr spawn(std::vector<FinitePtr> actions);
FinitePtr repeat(FinitePtr a, int times);
ActionPtr forever(FinitePtr a);
FinitePtr ease(FinitePtr a, Ease::Curve c);
FinitePtr cubicInOut(FinitePtr a);
FinitePtr bounceInOut(FinitePtr a);
FinitePtr exponentialInOut(FinitePtr a);
}  // namespace act

}  // namespace engine
