#include "game/base/Rubbing.h"

#include <algorithm>

#include "engine/core/particle.h"
#include "game/base/SceneKit.h"
#include "game/base/loadAd.h"

namespace game {

using namespace engine;

uint8_t stepOpacity(uint8_t opacity, int delta, OpacityEnds ends) {
    const int next = int(opacity) + delta;
    switch (ends) {
        case OpacityEnds::wrap: return uint8_t(next & 0xFF);
        case OpacityEnds::clamp: return uint8_t(std::clamp(next, 0, 255));
        case OpacityEnds::stopAtZero: return opacity == 0 ? 0 : uint8_t(std::clamp(next, 0, 255));
    }
    return opacity;
}

void ProgressBar::attach(Node* bar, Node* fill) {
    bar_ = bar;
    fill_ = fill;
    spare_ = 0;
}

float ProgressBar::fill() const { return fill_ ? fill_->scaleX() : spare_; }

void ProgressBar::setFill(float f) {
    spare_ = f;
    if (fill_) fill_->setScaleX(f);
}

void ProgressBar::advance() {
    setFill(float(double(fill()) + kStep));
    setShown(bar_, true);
}

void ProgressBar::reset() {
    setFill(0);
    setShown(bar_, false);
}

void Rubbing::takeUp(const std::shared_ptr<Timeline>& timeline, int restFrame) {
    layer_.playEffect("sounds/selection.mp3");
    pauseAt(timeline, restFrame);
}

RubMove Rubbing::move(const RubbingDef& def, Vec2 p, ParticleSystem* trail) {
    if (!def.dragged) return RubMove::away;
    def.dragged->setPosition(p);
    if (trail && !def.trailFollows) trail->stopSystem();
    if (!overlap(def.dragged, def.target)) return RubMove::away;

    setShown(def.hint, false);
    if (!soundOn_) {
        soundOn_ = true;
        if (def.workSound) layer_.playEffect(def.workSound, true);
        play(def.kitty, def.kittyLoop, true);
    }
    if (!def.particles.empty() && def.particles.front() && !def.particles.front()->isActive())
        for (ParticleSystem* ps : def.particles)
            if (ps) ps->resetSystem();
    if (bar_.full()) return RubMove::full;
    for (const OpacityStep& s : def.perMove)
        if (s.layer) s.layer->setOpacity(stepOpacity(s.layer->opacity(), s.delta, def.ends));
    bar_.advance();
    return RubMove::counted;
}

void Rubbing::finish() {
    stopSound();
    bar_.reset();
}

void Rubbing::letGo(Node* hint, const std::shared_ptr<Timeline>& pauseKitty,
                    std::initializer_list<ParticleSystem*> stopped) {
    closeGateAndQuiet(hint, pauseKitty);
    for (ParticleSystem* p : stopped) stopParticles(p);
}

void Rubbing::closeGateAndQuiet(Node* hint, const std::shared_ptr<Timeline>& pauseKitty) {
    layer_.disableSceneTouch();
    pauseAt(pauseKitty, 0);
    stopSound();
    setShown(hint, false);
}

void Rubbing::stopParticles(ParticleSystem* p) {
    if (p) p->stopSystem();
}

void Rubbing::stopSound() {
    layer_.stopAllEffect();
    soundOn_ = false;
}

}  // namespace game
