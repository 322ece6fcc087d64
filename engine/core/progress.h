#pragma once
// A progress display that shows part of a sprite's picture, and the action that fills it.

#include <memory>

#include "engine/core/action.h"
#include "engine/core/sprite.h"

namespace engine {

/// Shows the part of its sprite's picture that the percentage asks for. The sprite is an owned
/// member, not a child: only its picture (and flip) is used, drawn in this node's content box.
class ProgressTimer : public Node {
public:
    using Ptr = std::shared_ptr<ProgressTimer>;
    enum class Type { Radial, Bar };

    /// nullptr when the sprite is nullptr.
    static Ptr create(Sprite::Ptr sprite);
    explicit ProgressTimer(Sprite::Ptr sprite);
    const char* kind() const override { return "progress"; }

    void setType(Type t) { type_ = t; }
    Type type() const { return type_; }
    /// Where the bar grows from (or the centre of a radial sweep), each 0..1 of the content.
    void setMidpoint(Vec2 m);
    Vec2 midpoint() const { return midpoint_; }
    /// How much each axis follows the percentage (0: always full, 1: grows with it), each 0..1.
    void setBarChangeRate(Vec2 r);
    Vec2 barChangeRate() const { return rate_; }
    /// Clamped to 0..100.
    void setPercentage(float p);
    float percentage() const { return percentage_; }
    Sprite* sprite() const { return sprite_.get(); }

    /// The part of the picture shown, in picture pixels with the origin at its bottom-left corner
    /// (this node's content space). A bar at 40 % with midpoint (0, 0.5) and rate (1, 0) shows the
    /// left 40 %. A radial timer reports the whole picture while above 0 % (the sweep is drawn inside it).
    Rect visibleRect() const;
    /// The same part with rows counted from the picture's top, as a blit source.
    Rect visibleSourceRect() const;

private:
    Sprite::Ptr sprite_;
    Type type_ = Type::Radial;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    float percentage_ = 0;
};

/// Moves a progress display's percentage to a value; reads the start at its first step.
class ProgressTo : public IntervalAction {
public:
    ProgressTo(double seconds, float percent) : IntervalAction(framesFor(seconds)), to_(percent) {}
    void update(double t) override;
    bool callsBack() const override { return false; }

protected:
    void begin() override;

private:
    float from_ = 0, to_;
};

namespace act {
FinitePtr progressTo(double seconds, float percent);
}  // namespace act

}  // namespace engine
