#include "engine/core/progress.h"

#include <algorithm>

namespace engine {

namespace {
Vec2 clamp01(Vec2 v) { return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)}; }

/// The shown span [lo, hi] of one axis: a window of the given length around the midpoint,
/// shifted so that it stays inside 0..1.
void span(float mid, float length, float& lo, float& hi) {
    // With length 0.4, midpoint 0.5 gives 0.3..0.7, while midpoint 0 gives -0.2..0.2, shifted to
    // 0..0.4.
    lo = mid - length / 2;
    hi = mid + length / 2;
    if (lo < 0) {
        hi -= lo;
        lo = 0;
    }
    if (hi > 1) {
        lo -= hi - 1;
        hi = 1;
    }
    // Rounding in the shifts can leave lo slightly below 0 when the length is 1.
    lo = std::max(lo, 0.0f);
}
}  // namespace

ProgressTimer::ProgressTimer(Sprite::Ptr sprite) : sprite_(std::move(sprite)) {
    setAnchor({0.5f, 0.5f});
    if (sprite_) setContentSize(sprite_->contentSize());
}

ProgressTimer::Ptr ProgressTimer::create(Sprite::Ptr sprite) {
    if (!sprite) return nullptr;
    return std::make_shared<ProgressTimer>(std::move(sprite));
}

void ProgressTimer::setMidpoint(Vec2 m) { midpoint_ = clamp01(m); }
void ProgressTimer::setBarChangeRate(Vec2 r) { rate_ = clamp01(r); }
void ProgressTimer::setPercentage(float p) { percentage_ = std::clamp(p, 0.0f, 100.0f); }

Rect ProgressTimer::visibleRect() const {
    const Texture* tex = sprite_ ? sprite_->texture() : nullptr;
    const float w = tex ? float(tex->width) : contentSize().width;
    const float h = tex ? float(tex->height) : contentSize().height;
    const float alpha = percentage_ / 100.0f;
    if (type_ == Type::Radial) return alpha > 0 ? Rect{0, 0, w, h} : Rect{0, 0, 0, 0};
    // An axis that does not follow the percentage stays whole.
    float x0, x1, y0, y1;
    // The length runs from 1 - rate at 0 % to 1 at 100 %: rate 0.5 at 40 % gives 0.7.
    span(midpoint_.x, 1 - rate_.x + alpha * rate_.x, x0, x1);
    span(midpoint_.y, 1 - rate_.y + alpha * rate_.y, y0, y1);
    return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

Rect ProgressTimer::visibleSourceRect() const {
    const Rect r = visibleRect();
    const Texture* tex = sprite_ ? sprite_->texture() : nullptr;
    const float h = tex ? float(tex->height) : contentSize().height;
    // In a picture 100 high, a shown part from 0 to 40 starts at source row 60.
    return {r.origin.x, h - r.maxY(), r.size.width, r.size.height};
}

void ProgressTo::begin() {
    if (auto* p = dynamic_cast<ProgressTimer*>(target_)) from_ = p->percentage();
}

void ProgressTo::update(double t) {
    // The last step sets the target value itself, free of interpolation rounding.
    if (auto* p = dynamic_cast<ProgressTimer*>(target_)) p->setPercentage(t >= 1.0 ? to_ : float(from_ + (to_ - from_) * t));
}

namespace act {
FinitePtr progressTo(double seconds, float percent) { return std::make_shared<ProgressTo>(seconds, percent); }
}  // namespace act

}  // namespace engine
