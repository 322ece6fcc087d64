#include "game/base/SceneKit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "engine/core/layout.h"
#include "engine/core/particle.h"
#include "engine/core/scene.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "engine/core/timeline.h"
#include "game/base/loadAd.h"

namespace game {

using namespace engine;

void listenForPlay(Layer& layer) {
    layer.listenForContacts();
    Engine::current().events().setAccelerometerEnabled(true);
    layer.listenForAcceleration();
    layer.listenForTouches(true);
}

void addScreenEdges(Node& layer) {
    const Size visible = Engine::current().director().visibleSize();
    auto edges = Node::create();
    edges->setPosition(visible.width / 2, visible.height / 2);
    edges->setPhysicsBody(PhysicsBody::createEdgeBox(visible, PhysicsMaterial{}, 3));
    layer.addChild(edges);
}

std::shared_ptr<Timeline> runTimeline(Node* node, const std::string& file) {
    if (!node) return nullptr;
    auto timeline = layout::timeline(file);
    if (timeline) node->runAction(timeline);
    return timeline;
}

void runKittyTimelines(Node* kitty, const std::string& file, std::shared_ptr<Timeline>& action,
                       std::shared_ptr<Timeline>& breathing, bool heldFirst) {
    action = runTimeline(kitty, file);
    breathing = runTimeline(kitty, file);
    if (heldFirst) {
        pauseAt(action, 0);
        pauseAt(breathing, 0);
    }
    play(breathing, "breathing", true);
}

void play(const std::shared_ptr<Timeline>& timeline, const std::string& name, bool loop) {
    if (timeline) timeline->play(name, loop);
}

void play(const std::shared_ptr<Timeline>& timeline, const char* name, bool loop) {
    if (timeline && name) timeline->play(name, loop);
}

void pauseAt(const std::shared_ptr<Timeline>& timeline, int frame) {
    if (timeline) timeline->gotoFrameAndPause(frame);
}

bool isShown(const Node* node) {
    for (const Node* n = node; n; n = n->parent())
        if (!n->visible()) return false;
    return node != nullptr;
}

bool hit(const Node* node, Vec2 p) { return node && node->boundingBox().contains(p); }

bool hitIn(const Node* space, const Node* node, Vec2 p) {
    if (!space || !node) return false;
    const Rect w = node->worldBoundingBox();
    const Vec2 a = space->toNode(w.origin);
    const Vec2 b = space->toNode({w.maxX(), w.maxY()});
    const Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    return box.contains(p);
}

bool overlap(const Node* a, const Node* b) { return a && b && a->boundingBox().intersects(b->boundingBox()); }

void setShown(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

ParticleSystem* addParticles(Node& layer, const char* file, const char* name, int z) {
    auto particles = ParticleSystem::create(file);
    if (!particles) return nullptr;
    particles->setName(name);
    particles->setPosition(480, 320);
    layer.addChild(particles, z);
    particles->stopSystem();
    return particles.get();
}

ParticleSystem* addBurst(Node& layer) { return addParticles(layer, "particles/explosion.plist", "burstParticle", 5); }

ParticleSystem* addTrail(Node& layer) { return addParticles(layer, "particles/moveParticle.plist", "trailParticle", 6); }

Sprite* addHandPointer(loadAd& layer) {
    auto hand = Sprite::create("hand-XS.png");
    if (!hand) return nullptr;
    hand->setName("handPointer");
    layer.shakeNodeEase(hand.get(), 0, -5, 0.5f);
    hand->setVisible(false);
    layer.addChild(hand, 7);
    return hand.get();
}

void showAt(Node* node, Vec2 at) {
    if (!node) return;
    node->setPosition(at);
    node->setVisible(true);
}

Sprite* addBlackBand(Node& layer) {
    auto black = Sprite::create("black.png");
    if (!black) return nullptr;
    black->setAnchor({0, 0});
    black->setScale(9.8f, 10.0f);
    black->setPosition(0, 640);
    layer.addChild(black, 20);
    return black.get();
}

void playExpression(loadAd& layer) {
    layer.playEffect("sounds/expressions/" + std::to_string(lrand48() % 9) + ".mp3");
}

void runKittyIdleLoop(loadAd& layer, std::shared_ptr<Timeline> kitty, const char* sound) {
    layer.runAction(act::forever(act::sequence({
        act::delay(2.0),
        act::call([&layer, kitty, sound] {
            play(kitty, "ani1", false);
            if (sound) layer.playEffect(sound);
        }),
        act::delay(3.333),
    })));
}

void restartParticles(ParticleSystem* p) {
    if (p) p->resetSystem();
}

void stopParticles(ParticleSystem* p) {
    if (p) p->stopSystem();
}

}  // namespace game
