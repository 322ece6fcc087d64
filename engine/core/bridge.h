#pragma once
// The native bridge to the app's Java part: named messages with string parameters out, JSON
// strings in, and named callbacks in groups that run on a target node.

#include <jansson.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;
class Trace;

class Bridge {
public:
    using Params = std::map<std::string, std::string>;
    /// Runs on the engine thread with the message's parameters (a JSON object, or nullptr).
    using Callback = std::function<void(Node* target, json_t* params)>;
    /// The game's handling of one incoming string.
    using IncomingHandler = std::function<void(const std::string& json)>;
    /// Where outgoing strings go (the Java part, or a test).
    using Transport = std::function<void(const std::string& json)>;

    explicit Bridge(Trace& trace) : trace_(trace) {}

    /// The compact JSON envelope of a message; "" for an empty name.
    static std::string envelope(const std::string& name, const Params* params);
    /// Sends a message; nothing is sent for an empty name.
    void send(const std::string& name);
    void send(const std::string& name, const Params& params);
    void setTransport(Transport t) { transport_ = std::move(t); }

    void addCallback(const std::string& group, const std::string& name, Node* target, Callback cb);
    void removeGroup(const std::string& group);
    struct Registration {
        std::string group, name;
        std::weak_ptr<Node> target;
        Callback callback;
    };
    /// The first registration of that name, or nullptr.
    const Registration* find(const std::string& name) const;
    /// Runs the callback on its target as a one-step action, only while the target is alive.
    void deliver(const Registration& r, json_t* params);

    void setIncomingHandler(IncomingHandler h) { incoming_ = std::move(h); }
    /// One string from the Java part: traced, then handed to the game.
    void receive(const std::string& json);

private:
    void sendEnvelope(const std::string& name, const Params* params);
    Trace& trace_;
    Transport transport_;
    IncomingHandler incoming_;
    std::vector<Registration> registrations_;
};

}  // namespace engine
