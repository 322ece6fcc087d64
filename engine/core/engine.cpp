#include "engine/core/engine.h"

#include <stdexcept>

#include "engine/core/json_util.h"
#include "engine/core/layout.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

const PictureDecoder* checkedDecoder(const EngineServices& s) {
    if (!s.pictures) throw std::invalid_argument("engine: every platform service must be given");
    return s.pictures.get();
}
}

Engine::Engine(std::string assetRoot, std::string dataDir, EngineServices services)
    : files_(std::move(assetRoot), std::move(dataDir)),
      services_(std::move(services)),
      textures_(files_, *checkedDecoder(services_)),
      bridge_(trace_),
      director_(*this) {
    if (!services_.store || !services_.audio || !services_.capture || !services_.platform ||
        !services_.pictures)
        throw std::invalid_argument("engine: every platform service must be given");
    if (g_current) throw std::logic_error("engine: only one engine may run at a time");
    g_current = this;
    trace_.setFrameSource([this] { return director_.frame(); });
    services_.store->setWriteObserver([this](const std::string& key, const SettingValue& v) {
        if (!trace_.enabled()) return;
        json_t* o = json_object();
        json_object_set_new(o, "key", jsonString(key));
        if (const bool* b = std::get_if<bool>(&v)) {
            json_object_set_new(o, "type", json_string("bool"));
            json_object_set_new(o, "value", json_boolean(*b));
        } else if (const int* i = std::get_if<int>(&v)) {
            json_object_set_new(o, "type", json_string("int"));
            json_object_set_new(o, "value", json_integer(*i));
        } else {
            json_object_set_new(o, "type", json_string("string"));
            json_object_set_new(o, "value", jsonString(std::get<std::string>(v)));
        }
        trace_.emit("store", o);
    });
}

Engine::~Engine() {
    // Scenes go first: their nodes unregister from the managers below while those still exist.
    director_.shutdown();
    events_.removeAll();
    layout::clearCache();
    // Cleared after shutdown(), so scene callbacks run there can still reach current().
    g_current = nullptr;
}

Engine& Engine::current() {
    if (!g_current) throw std::logic_error("engine: none is running");
    return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

void Engine::log(const std::string& tag, const std::string& text) {
    services_.platform->log(tag, text);
    if (trace_.enabled()) {
        json_t* o = json_object();
        json_object_set_new(o, "tag", jsonString(tag));
        json_object_set_new(o, "text", jsonString(text));
        trace_.emit("log", o);
    }
}

}  // namespace engine
