#pragma once
// The one way the game builds its layers: construct, trace, initialise.

#include <memory>
#include <utility>

#include "engine/core/scene.h"

namespace game {

/// Emits the trace event "layer" {"class": className}.
void traceLayerCreated(const char* className);

/// Constructs T (its base constructors open the touch gate), traces it, runs init(args...);
/// nullptr when init fails. Inside a layer write game::create<T>(...): Node::create hides it.
template <class T, class... A>
std::shared_ptr<T> create(A&&... args) {
    auto obj = std::make_shared<T>();
    traceLayerCreated(obj->className());
    if (!obj->init(std::forward<A>(args)...)) return nullptr;
    return obj;
}

/// A scene holding a new T (the scene alone when T fails to initialise).
template <class T>
engine::Scene::Ptr sceneOf() {
    auto scene = engine::Scene::create();
    if (auto layer = create<T>()) scene->addChild(layer);
    return scene;
}

/// A scene with a physics world holding a new T, which is given the world.
template <class T>
engine::Scene::Ptr physicsSceneOf() {
    auto scene = engine::Scene::createWithPhysics();
    if (auto layer = create<T>(scene->physicsWorld())) scene->addChild(layer);
    return scene;
}

}  // namespace game
