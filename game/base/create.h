#pragma once
// The one way the game builds its layers: construct, trace, initialise.

#include <memory>
#include <utility>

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

}  // namespace game
