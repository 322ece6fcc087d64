/*
 * Emits one trace event naming the layer's class, an empty string for null, and nothing without an
 * engine.
 */
#include "game/base/create.h"

#include <jansson.h>

#include "engine/core/engine.h"

namespace game {

void traceLayerCreated(const char* className) {
    if (!engine::Engine::exists()) return;
    json_t* o = json_object();
    json_object_set_new(o, "class", json_string(className ? className : ""));
    engine::Engine::current().trace().emit("layer", o);
}

}  // namespace game
