/*
 * Builds scenes and layers and connects input events to a layer's virtual handlers. Both take the
 * visible size when an engine exists. Each listenFor method fills a listener with lambdas that
 * call back into the layer, then registers it with the current engine's dispatcher and returns the
 * id, so an engine must exist by then.
 */
#include "engine/core/scene.h"

#include "engine/core/engine.h"

namespace engine {

Scene::Scene() {
    setAnchor({0.5f, 0.5f});
    setIgnoreAnchorForPosition(true);
    // Without an engine the size stays as Node left it.
    if (Engine::exists()) setContentSize(Engine::current().director().visibleSize());
}

Scene::Ptr Scene::create() { return std::make_shared<Scene>(); }

Scene::Ptr Scene::createWithPhysics() {
    // Only this factory sets world_; physicsWorld() returns null for scenes made by create().
    auto s = std::make_shared<Scene>();
    s->world_ = std::make_unique<PhysicsWorld>();
    return s;
}

Layer* Scene::layer() const {
    // Looks at direct children only, in their stored order; a layer nested deeper is not found.
    for (const auto& c : children())
        if (auto* l = dynamic_cast<Layer*>(c.get())) return l;
    return nullptr;
}

std::string Scene::className() const {
    const Layer* l = layer();
    return l ? l->className() : "Scene";
}

Layer::Layer() {
    setAnchor({0.5f, 0.5f});
    setIgnoreAnchorForPosition(true);
    if (Engine::exists()) setContentSize(Engine::current().director().visibleSize());
}

EventDispatcher::Id Layer::listenForTouches(bool swallow) {
    TouchListener l;
    l.swallow = swallow;
    // The lambdas hold a plain this, so the layer must outlive the registration; the virtual call
    // reaches a derived screen's override.
    l.began = [this](Touch& t) { return onTouchBegan(t); };
    l.moved = [this](Touch& t) { onTouchMoved(t); };
    l.ended = [this](Touch& t) { onTouchEnded(t); };
    l.cancelled = [this](Touch& t) { onTouchCancelled(t); };
    return Engine::current().events().addTouch(std::move(l), this);
}

namespace {
KeyListener keysOf(Layer* layer) {
    KeyListener l;
    l.pressed = [layer](KeyCode k) { layer->onKeyPressed(k); };
    l.released = [layer](KeyCode k) { layer->onKeyReleased(k); };
    return l;
}
}  // namespace

EventDispatcher::Id Layer::listenForKeys(int fixedPriority) {
    return Engine::current().events().addKeyFixed(keysOf(this), fixedPriority, this);
}

EventDispatcher::Id Layer::listenForKeysSceneGraph() { return Engine::current().events().addKey(keysOf(this), this); }

EventDispatcher::Id Layer::listenForAcceleration() {
    AccelerationListener l;
    l.changed = [this](const Acceleration& a) { onAcceleration(a); };
    return Engine::current().events().addAcceleration(std::move(l), this);
}

EventDispatcher::Id Layer::listenForContacts() {
    ContactListener l;
    l.begin = [this](PhysicsContact& c) { return onContactBegin(c); };
    l.preSolve = [this](PhysicsContact& c) { return onContactPreSolve(c); };
    l.postSolve = [this](PhysicsContact& c) { onContactPostSolve(c); };
    return Engine::current().events().addContact(std::move(l), this);
}

}  // namespace engine
