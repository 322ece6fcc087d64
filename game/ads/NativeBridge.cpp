#include "game/ads/NativeBridge.h"

#include <jansson.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/json_util.h"
#include "engine/core/printable.h"
#include "game/app/keys.h"

namespace game {

namespace {

// Anything larger is not a message the Java part sends; refuse it before parsing.
constexpr size_t kMaxIncomingBytes = 64 * 1024;

// A refused message is said on standard error, as the parse failure is, with the string itself.
void drop(const std::string& why, const std::string& json) {
    const std::string line = "incoming message dropped: " + why + " (in \"" + engine::printable(json) + "\")";
    std::fprintf(stderr, "bridge: %s\n", line.c_str());
    engine::Engine::current().log("bridge", line);
}

/// A decimal integer that fits an int: optional sign, digits, nothing else.
bool parseInt(const char* text, int& out) {
    const char* p = text;
    if (*p == '+' || *p == '-') ++p;
    // Refuses an empty string or a lone sign.
    if (*p == '\0') return false;
    for (const char* q = p; *q; ++q)
        if (*q < '0' || *q > '9') return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    // The wider type lets 2147483648 parse and then fail the INT_MAX test; out is untouched on
    // failure.
    if (errno == ERANGE || *end != '\0' || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

void NativeBridge::install() {
    engine::Engine::current().bridge().setIncomingHandler([](const std::string& json) { receive(json); });
}

void NativeBridge::receive(const std::string& json) {
    if (json.size() > kMaxIncomingBytes) return drop("too large (" + std::to_string(json.size()) + " bytes)", json);

    json_error_t error;
    engine::JsonPtr root(json_loadb(json.data(), json.size(), 0, &error));
    if (!root) {
        std::fprintf(stderr, "bridge: error: on line %d: %s (in \"%s\")\n", error.line, engine::printable(error.text).c_str(),
                     engine::printable(json).c_str());
        return;
    }
    if (!json_is_object(root.get())) return drop("not an object", json);
    json_t* name = json_object_get(root.get(), "calling_method_name");
    if (!json_is_string(name)) return drop("no calling_method_name string", json);
    json_t* params = json_object_get(root.get(), "calling_method_params");
    if (params && json_is_null(params)) params = nullptr;
    if (params && !json_is_object(params)) return drop("calling_method_params is not an object", json);

    auto& e = engine::Engine::current();
    const engine::Bridge::Registration* registration = e.bridge().find(json_string_value(name));
    if (!registration) return;

    if (json_t* bundle = params ? json_object_get(params, bundleid) : nullptr) {
        int value = 0;
        if (!json_is_string(bundle) || !parseInt(json_string_value(bundle), value))
            return drop("bundleid is not a decimal integer", json);
        // The Java part reports the banner height this way.
        e.store().setInt(keys::adData, value);
        e.store().setBool(keys::scaleY, true);
        e.log("bridge", "banner height reported: adData = " + std::to_string(e.store().getInt(keys::adData, 0)));
        return;
    }
    e.bridge().deliver(*registration, params);
}

}  // namespace game
