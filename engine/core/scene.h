#pragma once
// Scenes (the root of what is shown) and layers (the game's screens and popups).

#include <memory>

#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/core/physics.h"

namespace engine {

class Layer;

class Scene : public Node {
public:
    using Ptr = std::shared_ptr<Scene>;
    static Ptr create();
    /// A scene with a physics world (static bodies only; nothing is simulated).
    static Ptr createWithPhysics();
    Scene();
    const char* kind() const override { return "scene"; }
    PhysicsWorld* physicsWorld() const { return world_.get(); }
    /// The first layer child: it names the scene in traces.
    Layer* layer() const;
    /// Class name of that layer, or "Scene" without one.
    std::string className() const;

private:
    std::unique_ptr<PhysicsWorld> world_;
};

/// A full-screen node that receives input. Screens derive from it and override its handlers.
class Layer : public Node {
public:
    Layer();
    const char* kind() const override { return "layer"; }
    /// The screen's class name, as traces report it.
    virtual const char* className() const { return "Layer"; }
    /// Initialises the layer; false when it cannot be built.
    virtual bool init() { return true; }

    virtual bool onTouchBegan(Touch&) { return false; }
    virtual void onTouchMoved(Touch&) {}
    virtual void onTouchEnded(Touch&) {}
    virtual void onTouchCancelled(Touch&) {}
    virtual void onKeyPressed(KeyCode) {}
    virtual void onKeyReleased(KeyCode) {}
    virtual void onAcceleration(const Acceleration&) {}
    virtual bool onContactBegin(PhysicsContact&) { return true; }
    virtual bool onContactPreSolve(PhysicsContact&) { return true; }
    virtual void onContactPostSolve(PhysicsContact&) {}

    /// Registers a one-touch listener at this layer's scene-graph priority, wired to the handlers.
    EventDispatcher::Id listenForTouches(bool swallow);
    /// Registers a key listener wired to the key handlers: fixed priority, or scene graph.
    EventDispatcher::Id listenForKeys(int fixedPriority);
    EventDispatcher::Id listenForKeysSceneGraph();
    EventDispatcher::Id listenForAcceleration();
    EventDispatcher::Id listenForContacts();
};

/// Allocates T, runs its init(); nothing when init fails (the object is destroyed).
template <class T, class... A>
std::shared_ptr<T> createLayer(A&&... args) {
    auto layer = std::make_shared<T>();
    if (!layer->init(std::forward<A>(args)...)) return nullptr;
    return layer;
}

}  // namespace engine
