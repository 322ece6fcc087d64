#include "engine/core/action.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace engine {

namespace {
// Positions in frames are compared with a small slack: progress is a double ratio.
constexpr double kSlack = 1e-7;

float lerp(float a, float b, double t) { return float(a + (b - a) * t); }
uint8_t lerp8(uint8_t a, uint8_t b, double t) {
    return roundToByte(a + (double(b) - a) * t);
}
}  // namespace

// Rounds up: 0.51 s is 15.3 frames, so 16. Zero, negative and NaN give 0, and a positive length at
// least 1. The 1e-6 absorbs rounding error that would otherwise add a frame.
int framesFor(double seconds) {
    if (!(seconds > 0)) return 0;
    return std::max(1, int(std::ceil(seconds * kFramesPerSecond - 1e-6)));
}

void Action::start(Node* target) {
    target_ = target;
    stopped_ = false;
}

void Action::stop() {
    stopped_ = true;
    target_ = nullptr;
}

void FiniteAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    begin();
}

void FiniteAction::step() {
    if (stopped_) return;
    ++elapsed_;
    update(frames_ == 0 ? 1.0 : std::min(1.0, double(elapsed_) / frames_));
}

bool FiniteAction::done() const { return elapsed_ >= std::max(frames_, 1); }

void InstantAction::update(double t) {
    // Waits for full progress, so the update(0.0) sent on a restart does not fire it; fired_ then
    // limits it to once per start.
    if (fired_ || stopped_ || t < 1.0 - kSlack) return;
    fired_ = true;
    fire();
}

// ---- Sequence ----------------------------------------------------------------------------------

namespace {
int totalFrames(const std::vector<FinitePtr>& steps) {
    int n = 0;
    for (const FinitePtr& s : steps) n += s->frames();
    return n;
}
int longestFrames(const std::vector<FinitePtr>& steps) {
    int n = 0;
    for (const FinitePtr& s : steps) n = std::max(n, s->frames());
    return n;
}
}  // namespace

Sequence::Sequence(std::vector<FinitePtr> steps) : FiniteAction(totalFrames(steps)), steps_(std::move(steps)) {
    steps_.erase(std::remove(steps_.begin(), steps_.end(), nullptr), steps_.end());
    for (const FinitePtr& a : steps_) callsBack_ = callsBack_ || a->callsBack();
    int at = 0;
    for (const FinitePtr& s : steps_) {
        begin_.push_back(at);
        at += s->frames();
    }
}

void Sequence::begin() {
    next_ = 0;
    running_ = false;
}

void Sequence::stop() {
    if (running_ && next_ < steps_.size()) steps_[next_]->stop();
    running_ = false;
    FiniteAction::stop();
}

void Sequence::update(double t) {
    const double pos = t * frames_;
    // An eased sequence may move back: resume the step that holds the position.
    while (next_ > 0 && pos < begin_[next_ - 1] + steps_[next_ - 1]->frames() - kSlack &&
           steps_[next_ - 1]->frames() > 0) {
        // Reopens the finished step without a new start, so it goes back along its original path.
        // A zero-length step ends the rewind, so callbacks that have run do not run again.
        --next_;
        running_ = true;
    }
    while (next_ < steps_.size() && !stopped_) {
        FiniteAction& s = *steps_[next_];
        const int b = begin_[next_];
        const int e = b + s.frames();
        // Several steps may end in one frame; each gets exactly 1.0, so it lands on its final
        // value.
        if (e <= pos + kSlack) {
            if (!running_) s.start(target_);
            s.update(1.0);
            if (stopped_) return;   // the step stopped its own node's actions
            running_ = false;
            ++next_;
            continue;
        }
        // A step beginning exactly here waits a frame: with two 9-frame steps, frame 9 ends the
        // first and frame 10 starts the second at 1/9. Passing this test also means s.frames() is
        // not zero.
        if (b < pos - kSlack) {
            if (!running_) {
                s.start(target_);
                running_ = true;
            }
            s.update((pos - b) / s.frames());
        }
        break;
    }
}

// ---- Spawn -------------------------------------------------------------------------------------

Spawn::Spawn(std::vector<FinitePtr> actions) : FiniteAction(longestFrames(actions)), actions_(std::move(actions)) {
    actions_.erase(std::remove(actions_.begin(), actions_.end(), nullptr), actions_.end());
    for (const FinitePtr& a : actions_) callsBack_ = callsBack_ || a->callsBack();
}

void Spawn::begin() {
    finished_.assign(actions_.size(), false);
    for (const FinitePtr& a : actions_) a->start(target_);
}

void Spawn::stop() {
    for (const FinitePtr& a : actions_) a->stop();
    FiniteAction::stop();
}

void Spawn::update(double t) {
    const double pos = t * frames_;
    for (size_t i = 0; i < actions_.size() && !stopped_; ++i) {
        // A finished action is left alone, so a short one neither keeps rewriting the node until
        // the spawn ends nor moves back under easing.
        if (finished_[i]) continue;
        const int n = actions_[i]->frames();
        const double local = n == 0 ? 1.0 : std::min(1.0, pos / n);
        actions_[i]->update(local);
        if (local >= 1.0 - kSlack) finished_[i] = true;
    }
}

// ---- Repeat ------------------------------------------------------------------------------------

Repeat::Repeat(FinitePtr inner, int times)
    : FiniteAction(inner ? inner->frames() * std::max(times, 0) : 0), inner_(std::move(inner)), times_(std::max(times, 0)) {}

void Repeat::begin() {
    cycle_ = 0;
    if (inner_ && times_ > 0) inner_->start(target_);
}

void Repeat::stop() {
    if (inner_) inner_->stop();
    FiniteAction::stop();
}

void Repeat::update(double t) {
    if (!inner_) return;
    const double pos = t * times_;   // in cycles
    // With 3 runs of 10 frames, frame 15 gives pos 1.5, so the second run is at 0.5.
    while (cycle_ < times_ && !stopped_) {
        if (pos >= cycle_ + 1 - kSlack) {
            inner_->update(1.0);
            if (stopped_) return;
            ++cycle_;
            if (cycle_ < times_) {
                inner_->start(target_);
                // Progress 0 lets a sequence run its leading instant steps in the frame where the
                // previous run ended.
                inner_->update(0.0);
            }
            continue;
        }
        inner_->update(pos - cycle_);
        break;
    }
}

// ---- RepeatForever -----------------------------------------------------------------------------

RepeatForever::RepeatForever(FinitePtr inner) : inner_(std::move(inner)) {}

void RepeatForever::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    if (inner_) inner_->start(target);
}

void RepeatForever::stop() {
    if (inner_) inner_->stop();
    Action::stop();
}

void RepeatForever::step() {
    if (!inner_ || stopped_) return;
    const int n = inner_->frames();
    if (n == 0) {   // instant body: once per frame
        inner_->start(target_);
        inner_->update(1.0);
        return;
    }
    ++elapsed_;
    inner_->update(std::min(1.0, double(elapsed_) / n));
    // The body may have stopped this action, which clears target_; restarting would then hand a
    // null node to starts such as MoveTo's, which read it.
    if (stopped_) return;
    if (elapsed_ >= n) {
        // Restart in this frame: its leading instant steps run now, its first interval next frame.
        elapsed_ = 0;
        inner_->start(target_);
        inner_->update(0.0);
    }
}

// ---- Ease --------------------------------------------------------------------------------------

Ease::Ease(FinitePtr inner, Curve curve) : FiniteAction(inner ? inner->frames() : 0), inner_(std::move(inner)), curve_(curve) {}

void Ease::begin() {
    if (inner_) inner_->start(target_);
}

void Ease::stop() {
    if (inner_) inner_->stop();
    FiniteAction::stop();
}

void Ease::update(double t) {
    // Both ends bypass the curve, so the inner action gets exactly 0 or 1 whatever the curve
    // returns there.
    if (inner_) inner_->update(t >= 1.0 ? 1.0 : t <= 0.0 ? 0.0 : curve_(t));
}

namespace easing {
double cubicInOut(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t * t;
    t -= 2;
    return 0.5 * (t * t * t + 2);
}

static double bounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

// Plays bounceOut mirrored, then plain: 0.25 gives 0.1171875 and 0.75 gives 0.8828125. The result
// sometimes falls as t rises, which Sequence::update handles by stepping back.
double bounceInOut(double t) {
    if (t < 0.5) return (1 - bounceOut(1 - t * 2)) * 0.5;
    return bounceOut(t * 2 - 1) * 0.5 + 0.5;
}

// The ends are set by hand because the power never reaches 0: just above t = 0 the formula gives
// about 0.0005.
double exponentialInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    t *= 2;
    if (t < 1) return 0.5 * std::pow(2.0, 10 * (t - 1));
    return 0.5 * (2 - std::pow(2.0, -10 * (t - 1)));
}
}  // namespace easing

// ---- Node actions ------------------------------------------------------------------------------

void MoveTo::begin() {
    from_ = target_->position();
}
void MoveTo::update(double t) {
    if (target_) target_->setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t));
}

void MoveBy::begin() {
    from_ = last_ = target_->position();
}
void MoveBy::update(double t) {
    if (!target_) return;
    from_ += target_->position() - last_;
    last_ = {float(from_.x + delta_.x * t), float(from_.y + delta_.y * t)};
    target_->setPosition(last_);
}

void ScaleTo::begin() {
    fromX_ = target_->scaleX();
    fromY_ = target_->scaleY();
}
void ScaleTo::update(double t) {
    if (target_) target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t));
}

void RotateBy::begin() {
    from_ = target_->rotation();
}
void RotateBy::update(double t) {
    if (target_) target_->setRotation(float(from_ + delta_ * t));
}

void TintTo::begin() {
    from_ = target_->color();
}
void TintTo::update(double t) {
    if (target_) target_->setColor({lerp8(from_.r, to_.r, t), lerp8(from_.g, to_.g, t), lerp8(from_.b, to_.b, t)});
}

void FadeTo::begin() {
    from_ = target_->opacity();
}
void FadeTo::update(double t) {
    if (target_) target_->setOpacity(lerp8(from_, to_, t));
}

void CallFunc::fire() {
    if (fn_) {
        auto fn = fn_;   // the call may release this action
        fn();
    }
}
void Show::fire() {
    if (target_) target_->setVisible(true);
}
void Hide::fire() {
    if (target_) target_->setVisible(false);
}
void Place::fire() {
    if (target_) target_->setPosition(p_);
}

namespace act {
// Each action object holds its own target and run state, so one object must not run on two nodes
// at once.
FinitePtr moveTo(double s, Vec2 p) { return std::make_shared<MoveTo>(s, p); }
FinitePtr moveBy(double s, Vec2 d) { return std::make_shared<MoveBy>(s, d); }
FinitePtr scaleTo(double s, float scale) { return std::make_shared<ScaleTo>(s, scale); }
FinitePtr scaleTo(double s, float sx, float sy) { return std::make_shared<ScaleTo>(s, sx, sy); }
FinitePtr rotateBy(double s, float deg) { return std::make_shared<RotateBy>(s, deg); }
FinitePtr tintTo(double s, Color3 c) { return std::make_shared<TintTo>(s, c); }
FinitePtr fadeIn(double s) { return std::make_shared<FadeTo>(s, 255); }
FinitePtr fadeOut(double s) { return std::make_shared<FadeTo>(s, 0); }
FinitePtr fadeTo(double s, uint8_t o) { return std::make_shared<FadeTo>(s, o); }
FinitePtr delay(double s) { return std::make_shared<DelayTime>(s); }
FinitePtr call(std::function<void()> fn) { return std::make_shared<CallFunc>(std::move(fn)); }
FinitePtr show() { return std::make_shared<Show>(); }
FinitePtr hide() { return std::make_shared<Hide>(); }
FinitePtr place(Vec2 p) { return std::make_shared<Place>(p); }
FinitePtr sequence(std::vector<FinitePtr> steps) { return std::make_shared<Sequence>(std::move(steps)); }
FinitePtr spawn(std::vector<FinitePtr> actions) { return std::make_shared<Spawn>(std::move(actions)); }
FinitePtr repeat(FinitePtr a, int times) { return std::make_shared<Repeat>(std::move(a), times); }
// Returns an ActionPtr because an endless action has no length, so it cannot be a step of a
// sequence or spawn.
ActionPtr forever(FinitePtr a) { return std::make_shared<RepeatForever>(std::move(a)); }
FinitePtr ease(FinitePtr a, Ease::Curve c) { return std::make_shared<Ease>(std::move(a), c); }
FinitePtr cubicInOut(FinitePtr a) { return ease(std::move(a), easing::cubicInOut); }
FinitePtr bounceInOut(FinitePtr a) { return ease(std::move(a), easing::bounceInOut); }
FinitePtr exponentialInOut(FinitePtr a) { return ease(std::move(a), easing::exponentialInOut); }
}  // namespace act

}  // namespace engine
