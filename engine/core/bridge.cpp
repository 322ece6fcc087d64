/*
 * Turns named messages into compact JSON for the transport and passes incoming strings to one
 * handler. receive() does not look up callbacks itself: that takes find() and then deliver(),
 * which queues the callback as an action on its target node. Tracing comes before the transport or
 * handler is called.
 */
#include "engine/core/bridge.h"

#include <algorithm>

#include "engine/core/action.h"
#include "engine/core/json_util.h"
#include "engine/core/node.h"
#include "engine/core/trace.h"

namespace engine {

namespace {
json_t* paramsObject(const Bridge::Params& params) {
    json_t* o = json_object();
    for (const auto& [k, v] : params) json_object_set_new(o, validUtf8(k).c_str(), jsonString(v));
    return o;
}
}  // namespace

std::string Bridge::envelope(const std::string& name, const Params* params) {
    if (name.empty()) return "";
    json_t* o = json_object();
    json_object_set_new(o, "calling_method_name", jsonString(name));
    // Null params leave the member out, while an empty map gives {}. Name "save" with a = "1"
    // yields {"calling_method_name":"save","calling_method_params":{"a":"1"}}.
    if (params) json_object_set_new(o, "calling_method_params", paramsObject(*params));
    char* text = json_dumps(o, JSON_COMPACT);
    json_decref(o);
    // json_dumps returns null on failure; that becomes "", and sendEnvelope() then sends nothing.
    std::string out = text ? text : "";
    free(text);
    return out;
}

void Bridge::send(const std::string& name) { sendEnvelope(name, nullptr); }

void Bridge::send(const std::string& name, const Params& params) { sendEnvelope(name, &params); }

void Bridge::sendEnvelope(const std::string& name, const Params* params) {
    const std::string json = envelope(name, params);
    if (json.empty()) return;
    if (trace_.enabled()) {
        json_t* o = json_object();
        json_object_set_new(o, "name", jsonString(name));
        json_object_set_new(o, "params", params ? paramsObject(*params) : json_null());
        json_object_set_new(o, "json", jsonString(json));
        trace_.emit("bridge_out", o);
    }
    if (transport_) transport_(json);
}

void Bridge::addCallback(const std::string& group, const std::string& name, Node* target, Callback cb) {
    Registration r;
    r.group = group;
    r.name = name;
    // A null target leaves the weak pointer empty, and deliver() then returns without running the
    // callback.
    if (target) r.target = target->weak_from_this();
    r.callback = std::move(cb);
    registrations_.push_back(std::move(r));
}

void Bridge::removeGroup(const std::string& group) {
    registrations_.erase(std::remove_if(registrations_.begin(), registrations_.end(),
                                        [&](const Registration& r) { return r.group == group; }),
                         registrations_.end());
}

// Names may repeat and the earliest wins. The result points into registrations_, so addCallback()
// or removeGroup() can invalidate it.
const Bridge::Registration* Bridge::find(const std::string& name) const {
    for (const Registration& r : registrations_)
        if (r.name == name) return &r;
    return nullptr;
}

void Bridge::deliver(const Registration& r, json_t* params) {
    auto target = r.target.lock();
    if (!target || !r.callback) return;
    // The extra reference lets the caller release params before the action runs; it is dropped
    // with the last copy of the lambda.
    std::shared_ptr<json_t> held(params ? json_incref(params) : nullptr, [](json_t* j) {
        if (j) json_decref(j);
    });
    // The action holds a copy of the callback, as the registration may be gone by then, and a weak
    // pointer, so it does not keep the node alive.
    std::weak_ptr<Node> weak = target;
    Callback cb = r.callback;
    target->runAction(act::call([weak, cb, held] {
        if (auto n = weak.lock()) cb(n.get(), held.get());
    }));
}

void Bridge::receive(const std::string& json) {
    if (trace_.enabled()) {
        json_t* o = json_object();
        json_object_set_new(o, "json", jsonString(json));
        trace_.emit("bridge_in", o);
    }
    if (incoming_) incoming_(json);
}

}  // namespace engine
