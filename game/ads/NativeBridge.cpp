#include "game/ads/NativeBridge.h"

#include <jansson.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/json_util.h"
#include "game/app/keys.h"

namespace game {

namespace {

// Anything larger is not a message the Java part sends; refuse it before parsing.
constexpr size_t kMaxIncomingBytes = 64 * 1024;

void drop(const std::string& why) { engine::Engine::current().log("bridge", "incoming message dropped: " + why); }

/// A decimal integer that fits an int: optional sign, digits, nothing else.
bool parseInt(const char* text, int& out) {
    const char* p = text;
    if (*p == '+' || *p == '-') ++p;
    if (*p == '\0') return false;
    for (const char* q = p; *q; ++q)
        if (*q < '0' || *q > '9') return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (errno == ERANGE || *end != '\0' || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

void NativeBridge::install() {
    engine::Engine::current().bridge().setIncomingHandler([](const std::string& json) { receive(json); });
}

void NativeBridge::receive(const std::string& json) {
    if (json.size() > kMaxIncomingBytes) return drop("too large (" + std::to_string(json.size()) + " bytes)");

    json_error_t error;
    engine::JsonPtr root(json_loadb(json.data(), json.size(), 0, &error));
    if (!root) {
        std::fprintf(stderr, "error: on line %d: %s\n", error.line, error.text);
        return;
    }
    if (!json_is_object(root.get())) return drop("not an object");
    json_t* name = json_object_get(root.get(), "calling_method_name");
    if (!json_is_string(name)) return drop("no calling_method_name string");
    json_t* params = json_object_get(root.get(), "calling_method_params");
    if (params && json_is_null(params)) params = nullptr;
    if (params && !json_is_object(params)) return drop("calling_method_params is not an object");

    auto& e = engine::Engine::current();
    const engine::Bridge::Registration* registration = e.bridge().find(json_string_value(name));
    if (!registration) return;

    if (json_t* bundle = params ? json_object_get(params, bundleid) : nullptr) {
        int value = 0;
        if (!json_is_string(bundle) || !parseInt(json_string_value(bundle), value))
            return drop("bundleid is not a decimal integer");
        // The Java part reports the banner height this way.
        e.store().setInt(keys::adData, value);
        e.store().setBool(keys::scaleY, true);
        e.log("bridge", "banner height reported: adData = " + std::to_string(e.store().getInt(keys::adData, 0)));
        return;
    }
    e.bridge().deliver(*registration, params);
}

}  // namespace game
