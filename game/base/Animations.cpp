#include "game/base/Animations.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "engine/core/frame_animation.h"
#include "engine/core/pixel_test.h"
#include "engine/core/shader.h"
#include "engine/core/sprite.h"
#include "game/app/keys.h"
#include "game/base/TouchGate.h"

namespace game {

using namespace engine;

// Creating an instance reopens the shared gate, even one shut through another instance, so code
// that wants it shut must call disableSceneTouch() after construction.
Animations::Animations() {
    if (Engine::exists()) enableSceneTouch();
}

Animations::~Animations() = default;

void Animations::enableSceneTouch() { gate::request(true); }

void Animations::disableSceneTouch() { gate::request(false); }

bool Animations::isSceneTouchEnable() const { return Engine::current().store().getBool(keys::touchState, true); }

void Animations::runScene(Scene::Ptr scene) { Engine::current().director().replaceScene(std::move(scene), 0.5); }

void Animations::runWithInterScene(Scene::Ptr scene) { runScene(std::move(scene)); }

// Each of the four steps lasts t, so a cycle takes 4t: with t = 0.5 the node pulses every 2
// seconds. The bounce curve is applied over the whole cycle.
void Animations::scaleUpDown(Node* node, float t, float s1, float s2) {
    if (!node) return;
    node->runAction(act::forever(act::bounceInOut(
        act::sequence({act::delay(t), act::scaleTo(t, s1), act::delay(t), act::scaleTo(t, s2)}))));
}

// The two moves cancel out, bringing the node back to its start after 2t. Stopping it halfway
// leaves it displaced.
void Animations::shakeNode(Node* node, float dx, float dy, float t) {
    if (!node) return;
    node->runAction(act::forever(act::sequence({act::moveBy(t, {dx, dy}), act::moveBy(t, {-dx, -dy})})));
}

// The easing spans the pair of moves as one, not each move on its own.
void Animations::shakeNodeEase(Node* node, float dx, float dy, float t) {
    if (!node) return;
    node->runAction(
        act::forever(act::exponentialInOut(act::sequence({act::moveBy(t, {dx, dy}), act::moveBy(t, {-dx, -dy})}))));
}

void Animations::changeTexture(Sprite* sprite, const std::string& image) {
    if (sprite) sprite->setTexture(image);
}

// Stopping comes first, otherwise a running tint or scale action would overwrite the reset.
// Position, rotation and opacity keep whatever value they had.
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
    // Slides right while fading, then parks the node far left of the screen. It stays in the tree,
    // fully transparent, so reusing it means restoring both opacity and position.
    node->runAction(act::sequence({act::delay(d), act::spawn({act::moveBy(0.5, {500, 0}), act::fadeOut(0.5)}),
                                   act::place({-1000, 960})}));
}

bool Animations::checkCollosion(Node* a, Node* b) {
    if (!a || !b) return false;
    // Each box is in its own parent's coordinates, so the result is meaningful when both nodes
    // share a parent or an equivalent space.
    return a->boundingBox().intersects(b->boundingBox());
}

// Tells where q lies as seen from p, counting anticlockwise from upper right: p = (0, 0), q = (-3,
// 4) gives 2. Equality on either axis gives 0.
int Animations::getQuardent(Vec2 p, Vec2 q) {
    if (q.x > p.x && q.y > p.y) return 1;
    if (q.x < p.x && q.y > p.y) return 2;
    if (q.x < p.x && q.y < p.y) return 3;
    if (q.x > p.x && q.y < p.y) return 4;
    return 0;
}

// Shifts the node from rest point a towards b by up to f, scaled by the distance left to the right
// and top screen edges. With f = 100, the node at world (480, 320) and b = (720, 480), dx is 100 *
// 240 / 480 = 50 and dy is 100 * 160 / 320 = 50, so it lands at a + (50, 50).
void Animations::iMover(float f, Node* node, Vec2 a, Vec2 b) {
    if (!node) return;
    node->stopAllActions();
    const Vec2 w = node->parent() ? node->parent()->toWorld(node->position()) : node->position();
    auto& e = Engine::current();
    e.log("Animations", "iMover world position " + std::to_string(w.x) + ", " + std::to_string(w.y));
    const int q = getQuardent(w, b);
    if (q == 0) {
        node->setPosition(w);
    } else {
        // At the screen's right or top edge the reach is zero: stay at rest on that axis.
        const float dx = 960 - w.x == 0 ? 0 : f * (b.x - w.x) / (960 - w.x);
        const float dy = 640 - w.y == 0 ? 0 : f * (b.y - w.y) / (640 - w.y);
        node->setPosition(a.x + dx, a.y + dy);
    }
    e.log("Animations", "iMover quadrant " + std::to_string(q));
}

bool Animations::isPixelTransparentAtLocation(Vec2 point, Sprite* sprite) const {
    return !sprite || !hasOpaquePixelAt(*sprite, point);
}

// Draws points until one hits an opaque pixel, and falls back to the centre of the box, which may
// itself be transparent. Offsets run from -2 to size - 3: a width of 100 gives -2 to 97 from the
// left edge.
Vec2 Animations::randomPoint(Sprite* sprite) const {
    if (!sprite) return {};
    const Rect box = sprite->boundingBox();
    const int w = int(sprite->contentSize().width);
    const int h = int(sprite->contentSize().height);
    // A sprite with no opaque pixel would keep us drawing forever.
    constexpr int kAttempts = 100;
    // The size tests also keep the remainders below from dividing by zero on an empty sprite.
    for (int i = 0; w > 0 && h > 0 && i < kAttempts; ++i) {
        const float x = box.origin.x + 3 + float(int(lrand48() % w) - 5);
        const float y = box.origin.y + 3 + float(int(lrand48() % h) - 5);
        if (!isPixelTransparentAtLocation({x, y}, sprite)) return {x, y};
    }
    return box.center();
}

// Angle of p around the screen centre, anticlockwise from straight up, but not normalised. Around
// (480, 320), the point (580, 420) gives 45 + 90 + 180 = 315, (380, 420) gives 540 - 135 = 405,
// (380, 220) gives 135 and (580, 220) gives -135. A point level with the centre on either axis
// returns 0, which also avoids dividing by zero.
float Animations::getAngle(Vec2 p) {
    const Size win = Engine::current().director().winSize();
    const Vec2 c{float(int(win.width / 2)), float(int(win.height / 2))};
    if (p.x == c.x || p.y == c.y) return 0;
    const float a = float(std::fabs(std::atan((p.y - c.y) / (p.x - c.x))) * 180.0 / M_PI) + 90;
    if (p.x > c.x && p.y > c.y) return a + 180;
    if (p.x < c.x && p.y > c.y) return 540 - a;
    if (p.x < c.x && p.y < c.y) return a;
    return -a;
}

Rect Animations::getChildRect(Node* parent, Node* child) {
    if (!child) return {};
    Rect r = child->boundingBox();
    // Just the origin is mapped through the parent; width and height stay as they were in the
    // parent's space.
    if (parent) r.origin = parent->nodeToParent().apply(r.origin);
    return r;
}

namespace {
/// One sparkle pop, then `again`.
FinitePtr sparklePop(std::function<void()> again) {
    // A pop takes 0.6 seconds and ends at scale 0, so the jump to a new position happens while the
    // sparkle is invisible.
    return act::sequence({act::spawn({act::scaleTo(0.2, 1.1f), act::rotateBy(0.2, 180)}), act::scaleTo(0.2, 0.0f),
                          act::delay(0.2), act::call(std::move(again))});
}
}  // namespace

void Animations::randomSparkle(Node* sprite) {
    if (!sprite) return;
    const Size win = Engine::current().director().winSize();
    // Keeps a margin from the edges: on a 960 by 640 screen x falls in 50 to 909 and y in 75 to
    // 614. The window must be larger than 100 each way, or the remainder has a zero or negative
    // divisor.
    const float x = 50 + float(lrand48() % long(win.width - 100));
    const float y = 75 + float(lrand48() % long(win.height - 100));
    sprite->setPosition(x, y);
    std::weak_ptr<Node> self = weak_from_this();
    // The raw sprite pointer is usable here because the sprite itself runs this action; this
    // object has no such tie, hence the weak reference.
    sprite->runAction(sparklePop([self, sprite] {
        if (auto me = self.lock()) static_cast<Animations*>(me.get())->randomSparkle(sprite);
    }));
}

void Animations::randomSparkleOnSprite(Node* sparkle, Sprite* area) {
    if (!sparkle || !area) return;
    sparkle->setPosition(randomPoint(area));
    // The area is held weakly too, since it can be removed while the sparkle lives on; the loop
    // then stops. The point is in the coordinates of the area's parent, so the sparkle should
    // share that space.
    std::weak_ptr<Node> self = weak_from_this(), areaRef = area->weak_from_this();
    sparkle->runAction(sparklePop([self, sparkle, areaRef] {
        auto me = self.lock();
        auto a = areaRef.lock();
        if (me && a) static_cast<Animations*>(me.get())->randomSparkleOnSprite(sparkle, static_cast<Sprite*>(a.get()));
    }));
}

void Animations::playRandomExpression(Node* layer) {
    if (!layer) return;
    std::weak_ptr<Node> self = weak_from_this();
    // Waits 0 or 1 second, then plays one of four sounds, ex_0 to ex_3, with a chance of one in
    // three. It happens once per call.
    layer->runAction(act::sequence({act::delay(double(lrand48() % 2)), act::call([self] {
                                        auto me = self.lock();
                                        if (!me) return;
                                        const long n = lrand48() % 4;
                                        if (lrand48() % 3 == 0)
                                            static_cast<Animations*>(me.get())
                                                ->animationsMusic_.playEffect("sounds/ex_" + std::to_string(n) + ".mp3");
                                    })}));
}

// Forward play runs from 1 to count - 1, reverse from count - 1 down to 0. With prefix "a" and
// count 4 that is a1, a2, a3, or a3, a2, a1, a0. Forward play with a count of 1 or less has no
// frames.
void Animations::playAnimation(Node* node, int count, const std::string& prefix, float delay, int repeats,
                               bool reverse) {
    if (!node) return;
    FrameAnimation animation;
    animation.delayPerFrame = delay;
    animation.loops = 1;
    auto frame = [&](int n) {
        char name[512];
        std::snprintf(name, sizeof name, "%s%d.png", prefix.c_str(), n);
        animation.frames.emplace_back(name);
    };
    if (reverse)
        for (int n = count - 1; n >= 0; --n) frame(n);
    else
        for (int n = 1; n < count; ++n) frame(n);
    node->runAction(act::repeat(act::animate(std::move(animation)), repeats));
}

// If the shader cannot be created, the node keeps the program it had. The resolution is taken from
// the content size at this moment, so a later resize needs another call.
void Animations::initGLProgram(Node* node) {
    if (!node) return;
    auto program = ShaderProgram::create("position_texture_color_noMVP", "Shaders/Blur.fsh");
    if (!program) return;
    node->setShaderProgram(program);
    program->setUniform("resolution", Vec2{node->contentSize().width, node->contentSize().height});
    program->setUniform("blurRadius", 1.0f);
    program->setUniform("sampleNum", 7.0f);
}

void Animations::makeNodeBlur(Node* node, float) {
    initGLProgram(node);
    // Checked again because initGLProgram() reports no failure; the stronger radius must follow
    // it, as it sets blurRadius to 1.
    if (node && node->shaderProgram()) node->shaderProgram()->setUniform("blurRadius", 10.0f);
}

}  // namespace game
