#include "game/base/Animations.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "game/app/keys.h"

namespace game {

using namespace engine;

Animations::Animations() {
    if (Engine::exists()) enableSceneTouch();
}

Animations::~Animations() = default;

void Animations::enableSceneTouch() { Engine::current().store().setBool(keys::touchState, true); }

void Animations::disableSceneTouch() { Engine::current().store().setBool(keys::touchState, false); }

bool Animations::isSceneTouchEnable() const { return Engine::current().store().getBool(keys::touchState, true); }

void Animations::runScene(Scene::Ptr scene) { Engine::current().director().replaceScene(std::move(scene), 0.5); }

void Animations::runWithInterScene(Scene::Ptr scene) { runScene(std::move(scene)); }

void Animations::scaleUpDown(Node* node, float t, float s1, float s2) {
    if (!node) return;
    node->runAction(act::forever(act::bounceInOut(
        act::sequence({act::delay(t), act::scaleTo(t, s1), act::delay(t), act::scaleTo(t, s2)}))));
}

void Animations::shakeNode(Node* node, float dx, float dy, float t) {
    if (!node) return;
    node->runAction(act::forever(act::sequence({act::moveBy(t, {dx, dy}), act::moveBy(t, {-dx, -dy})})));
}

void Animations::shakeNodeEase(Node* node, float dx, float dy, float t) {
    if (!node) return;
    node->runAction(
        act::forever(act::exponentialInOut(act::sequence({act::moveBy(t, {dx, dy}), act::moveBy(t, {-dx, -dy})}))));
}

void Animations::changeTexture(Sprite* sprite, const std::string& image) {
    if (sprite) sprite->setTexture(image);
}

void Animations::reSetNode(Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(act::tintTo(0, Color3{255, 255, 255}));
    node->setScale(1.0f);
}

void Animations::eyeBlink(Node* node, float d) {
    if (!node) return;
    node->runAction(act::forever(act::sequence({act::fadeIn(0.05), act::delay(d), act::fadeOut(0.05), act::delay(5.0)})));
}

void Animations::removeNodeFromScreen(Node* node, float d) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(act::sequence({act::delay(d), act::spawn({act::moveBy(0.5, {500, 0}), act::fadeOut(0.5)}),
                                   act::place({-1000, 960})}));
}

bool Animations::checkCollosion(Node* a, Node* b) {
    if (!a || !b) return false;
    return a->boundingBox().intersects(b->boundingBox());
}

int Animations::getQuardent(Vec2 p, Vec2 q) {
    if (q.x > p.x && q.y > p.y) return 1;
    if (q.x < p.x && q.y > p.y) return 2;
    if (q.x < p.x && q.y < p.y) return 3;
    if (q.x > p.x && q.y < p.y) return 4;
    return 0;
}

void Animations::iMover(float, Node*, Vec2, Vec2) {}

bool Animations::isPixelTransparentAtLocation(Vec2, Sprite*) const { return true; }

Vec2 Animations::randomPoint(Sprite* sprite) const {
    if (!sprite) return {};
    return sprite->boundingBox().center();
}

float Animations::getAngle(Vec2) { return 0; }

Rect Animations::getChildRect(Node* parent, Node* child) {
    if (!child) return {};
    Rect r = child->boundingBox();
    if (parent) r.origin = parent->nodeToParent().apply(r.origin);
    return r;
}

void Animations::randomSparkle(Node*) {}

void Animations::randomSparkleOnSprite(Node*, Sprite*) {}

void Animations::playRandomExpression(Node*) {}

void Animations::playAnimation(Node*, int, const std::string&, float, int, bool) {}

void Animations::initGLProgram(Node*) {}

void Animations::makeNodeBlur(Node* node, float) { initGLProgram(node); }

}  // namespace game
