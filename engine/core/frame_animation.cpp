#include "engine/core/frame_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/sprite.h"

namespace engine {

namespace {
int loopsOf(const FrameAnimation& a) { return std::max(1, a.loops); }
}  // namespace

Animate::Animate(FrameAnimation a)
    : IntervalAction(a.frames.empty() ? 0 : framesFor(double(a.frames.size()) * a.delayPerFrame * loopsOf(a))),
      anim_(std::move(a)) {}

void Animate::begin() {
    shown_ = -1;
}

void Animate::update(double t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || anim_.frames.empty()) return;
    const long count = long(anim_.frames.size()) * loopsOf(anim_);
    // The picture of the frame being shown: the k-th step shows what starts at frame k - 1, so
    // every picture stays for its whole slot, even a slot of one frame.
    // A repeat restarts it at progress 0 in the frame the last loop ended: that frame keeps its picture.
    if (t * frames_ < 1 - 1e-9) return;
    const double shownFrame = t * frames_ - 1;
    const double slot = anim_.delayPerFrame * kFramesPerSecond;      // engine frames per picture
    long index = slot > 0 ? long(std::floor(shownFrame / slot + 1e-6)) : count - 1;
    index = std::clamp(index, 0L, count - 1);
    if (index == shown_) return;
    shown_ = index;
    sprite->setTexture(anim_.frames[size_t(index) % anim_.frames.size()]);
}

namespace act {
FinitePtr animate(FrameAnimation a) { return std::make_shared<Animate>(std::move(a)); }
}  // namespace act

}  // namespace engine
