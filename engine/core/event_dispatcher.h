#pragma once
// Touch, key, acceleration and physics-contact listeners, and the dispatch of input to them.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Node;

struct Touch {
    int id = 0;
    Vec2 location;    // world (design) point
    Vec2 previous;
    Vec2 start;
};

enum class KeyCode { Back, Escape, Backspace, Other };

struct Acceleration {
    double x = 0, y = 0, z = 0;
};

class PhysicsContact;

/// Nodes of a tree in the order they are drawn (global z, then local z, then addition).
std::vector<Node*> drawOrder(Node* root);

/// One touch at a time; the began handler claims the touch by answering true.
struct TouchListener {
    bool swallow = false;
    std::function<bool(Touch&)> began;
    std::function<void(Touch&)> moved;
    std::function<void(Touch&)> ended;
    std::function<void(Touch&)> cancelled;
};

struct KeyListener {
    std::function<void(KeyCode)> pressed;
    std::function<void(KeyCode)> released;
};

struct AccelerationListener {
    std::function<void(const Acceleration&)> changed;
};

struct ContactListener {
    std::function<bool(PhysicsContact&)> begin;
    std::function<bool(PhysicsContact&)> preSolve;
    std::function<void(PhysicsContact&)> postSolve;
};

class EventDispatcher {
public:
    using Id = unsigned;

    /// Scene-graph priority: the listener whose node draws on top is asked first.
    Id addTouch(TouchListener l, Node* node);
    /// Fixed priority: lower first; negatives before, positives after the scene-graph ones.
    Id addTouchFixed(TouchListener l, int priority, Node* owner = nullptr);
    Id addKey(KeyListener l, Node* node);
    Id addKeyFixed(KeyListener l, int priority, Node* owner = nullptr);
    Id addAcceleration(AccelerationListener l, Node* node);
    Id addContact(ContactListener l, Node* node);

    void remove(Id id);
    void removeFor(const Node* node);
    /// Removes every listener; a dispatch under way ends at once.
    void removeAll();
    size_t count() const;

    /// Input is dropped while disabled (scene transitions).
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    void setAccelerometerEnabled(bool on) { accelerometer_ = on; }
    bool accelerometerEnabled() const { return accelerometer_; }

    /// Delivers a touch phase; began answers whether a listener claimed it.
    bool touchBegan(Vec2 p);
    void touchMoved(Vec2 p);
    void touchEnded(Vec2 p);
    void touchCancelled(Vec2 p);
    /// Where the touch under way (or the last one) is.
    Vec2 touchLocation() const { return touch_.location; }
    void keyPressed(KeyCode k);
    void keyReleased(KeyCode k);
    void acceleration(const Acceleration& a);

private:
    enum class Kind { Touch, Key, Acceleration, Contact };
    struct Entry {
        Id id;
        Kind kind;
        bool sceneGraph;
        int priority;
        std::weak_ptr<Node> node;   // scene-graph node, or the owner of a fixed one
        const Node* raw = nullptr;
        bool hasNode = false;
        TouchListener touch;
        KeyListener key;
        AccelerationListener accel;
        ContactListener contact;
        bool dead = false;
    };
    static Entry entry(Kind kind, bool sceneGraph, int priority);
    Id add(Entry e, Node* node);
    /// Live listeners of a kind in the order they are asked.
    std::vector<std::shared_ptr<Entry>> ordered(Kind kind) const;
    bool live(const Entry& e) const;
    void follow(Vec2 p, int phase);

    std::vector<std::shared_ptr<Entry>> entries_;
    std::vector<std::weak_ptr<Entry>> claimers_;
    Touch touch_;
    Id nextId_ = 1;
    unsigned generation_ = 0;
    bool enabled_ = true;
    bool accelerometer_ = false;
};

}  // namespace engine
