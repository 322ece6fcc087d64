/*
 * Keeps listeners in one list and offers input to them in a defined order. ordered() returns a
 * snapshot of shared pointers, and the loops recheck live() before a callback, so a listener
 * removed by an earlier one is skipped and one added meanwhile waits for the next event.
 * touchBegan() records who claimed the touch, and follow() reports the rest of it to them alone.
 * removeAll() raises generation_, which tells a running loop to stop.
 */
#include "engine/core/event_dispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/node.h"

namespace engine {

namespace {
// Drawing order of a tree: negative local z below the parent, the rest above; then by global z.
void collectDrawOrder(Node* n, std::vector<Node*>& out) {
    // Relies on children() being sorted by local z, as the first loop ends at the first child that
    // is not negative. Children at -1, 0 and 2 give: child -1, the node, child 0, child 2.
    const auto& kids = n->children();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZ() < 0; ++i) collectDrawOrder(kids[i].get(), out);
    out.push_back(n);
    for (; i < kids.size(); ++i) collectDrawOrder(kids[i].get(), out);
}
}  // namespace

std::vector<Node*> drawOrder(Node* root) {
    std::vector<Node*> out;
    if (!root) return out;
    collectDrawOrder(root, out);
    // Stable, so nodes with equal global z keep their tree order.
    std::stable_sort(out.begin(), out.end(), [](Node* a, Node* b) { return a->globalZ() < b->globalZ(); });
    return out;
}

EventDispatcher::Id EventDispatcher::add(Entry e, Node* node) {
    e.id = nextId_++;
    if (node) {
        // The node must already be owned by a shared_ptr, or the weak pointer is empty and live()
        // fails. hasNode tells an expired node from a listener that had none, which stays live
        // until removed.
        e.node = node->weak_from_this();
        e.raw = node;
        e.hasNode = true;
    }
    entries_.push_back(std::make_shared<Entry>(std::move(e)));
    return entries_.back()->id;
}

EventDispatcher::Entry EventDispatcher::entry(Kind kind, bool sceneGraph, int priority) {
    Entry e{};
    e.kind = kind;
    e.sceneGraph = sceneGraph;
    e.priority = priority;
    return e;
}

EventDispatcher::Id EventDispatcher::addTouch(TouchListener l, Node* node) {
    Entry e = entry(Kind::Touch, true, 0);
    e.touch = std::move(l);
    return add(std::move(e), node);
}

// With an owner the listener is live only while that node runs, but its place depends on priority
// alone.
EventDispatcher::Id EventDispatcher::addTouchFixed(TouchListener l, int priority, Node* owner) {
    Entry e = entry(Kind::Touch, false, priority);
    e.touch = std::move(l);
    return add(std::move(e), owner);
}

EventDispatcher::Id EventDispatcher::addKey(KeyListener l, Node* node) {
    Entry e = entry(Kind::Key, true, 0);
    e.key = std::move(l);
    return add(std::move(e), node);
}

EventDispatcher::Id EventDispatcher::addKeyFixed(KeyListener l, int priority, Node* owner) {
    Entry e = entry(Kind::Key, false, priority);
    e.key = std::move(l);
    return add(std::move(e), owner);
}

EventDispatcher::Id EventDispatcher::addAcceleration(AccelerationListener l, Node* node) {
    Entry e = entry(Kind::Acceleration, true, 0);
    e.accel = std::move(l);
    return add(std::move(e), node);
}

EventDispatcher::Id EventDispatcher::addContact(ContactListener l, Node* node) {
    Entry e = entry(Kind::Contact, true, 0);
    e.contact = std::move(l);
    return add(std::move(e), node);
}

// An unknown id is ignored. The dead mark is for snapshots that still hold the entry after the
// erase.
void EventDispatcher::remove(Id id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->id == id; });
    if (it == entries_.end()) return;
    (*it)->dead = true;
    entries_.erase(it);
}

// Compares raw pointers, since the weak pointer of a node being destroyed can no longer be locked.
void EventDispatcher::removeFor(const Node* node) {
    for (auto& e : entries_)
        if (e->raw == node) e->dead = true;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->dead; }),
                   entries_.end());
}

void EventDispatcher::removeAll() {
    for (auto& e : entries_) e->dead = true;
    entries_.clear();
    claimers_.clear();
    ++generation_;
}

size_t EventDispatcher::count() const { return entries_.size(); }

bool EventDispatcher::live(const Entry& e) const {
    if (e.dead) return false;
    if (!e.hasNode) return true;
    auto n = e.node.lock();
    return n && n->isRunning();
}

// Fixed priorities below 0 come first, then scene-graph listeners, then fixed priorities from 0
// up: -1, graph, 0, 5.
std::vector<std::shared_ptr<EventDispatcher::Entry>> EventDispatcher::ordered(Kind kind) const {
    std::vector<std::shared_ptr<Entry>> fixedBefore, graph, fixedAfter;
    for (const auto& e : entries_) {
        if (e->kind != kind || !live(*e)) continue;
        if (e->sceneGraph) graph.push_back(e);
        else if (e->priority < 0) fixedBefore.push_back(e);
        else fixedAfter.push_back(e);
    }
    auto byPriority = [](const auto& a, const auto& b) { return a->priority < b->priority; };
    std::stable_sort(fixedBefore.begin(), fixedBefore.end(), byPriority);
    std::stable_sort(fixedAfter.begin(), fixedAfter.end(), byPriority);
    if (!graph.empty() && Engine::exists()) {
        std::unordered_map<const Node*, size_t> rank;
        const auto order = drawOrder(Engine::current().director().runningScene());
        for (size_t i = 0; i < order.size(); ++i) rank[order[i]] = i + 1;
        // Listeners of nodes outside the running scene are not asked.
        graph.erase(std::remove_if(graph.begin(), graph.end(), [&](const auto& e) { return !rank.count(e->raw); }),
                    graph.end());
        // A node drawn later has a higher rank and is asked first, so the topmost one gets the
        // event before those beneath it.
        std::stable_sort(graph.begin(), graph.end(),
                         [&](const auto& a, const auto& b) { return rank[a->raw] > rank[b->raw]; });
    }
    std::vector<std::shared_ptr<Entry>> out = std::move(fixedBefore);
    out.insert(out.end(), graph.begin(), graph.end());
    out.insert(out.end(), fixedAfter.begin(), fixedAfter.end());
    return out;
}

bool EventDispatcher::touchBegan(Vec2 p) {
    claimers_.clear();
    if (!enabled_) return false;
    touch_ = Touch{0, p, p, p};
    const unsigned gen = generation_;
    bool claimed = false;
    for (const auto& e : ordered(Kind::Touch)) {
        if (!live(*e) || !e->touch.began) continue;
        // Holds the node through the callback, even if that drops the last other reference; null
        // for a listener without a node.
        auto keep = e->node.lock();
        Touch t = touch_;
        const bool took = e->touch.began(t);
        // removeAll() has cleared claimers_, so this listener must not be put back into it.
        if (generation_ != gen) return claimed;
        if (took) {
            claimed = true;
            claimers_.push_back(e);
            // Without swallow, listeners further down the order may claim the same touch too.
            if (e->touch.swallow) break;
        }
    }
    return claimed;
}

// phase is 0 for moved, 1 for ended and 2 for cancelled. While disabled, a move is dropped, and an
// end or cancel forgets the claimers without calling them.
void EventDispatcher::follow(Vec2 p, int phase) {
    if (!enabled_) {
        if (phase != 0) claimers_.clear();
        return;
    }
    // After a touch at (10, 10), a move to (12, 10) reports previous (10, 10) and location (12,
    // 10).
    touch_.previous = touch_.location;
    touch_.location = p;
    const unsigned gen = generation_;
    // Walks a copy and clears the member first, so a touch begun inside a callback can refill
    // claimers_ without disturbing this loop or being wiped by it.
    auto claimers = claimers_;
    if (phase != 0) claimers_.clear();
    for (const auto& w : claimers) {
        auto e = w.lock();
        if (!e || !live(*e)) continue;
        auto keep = e->node.lock();
        Touch t = touch_;
        const auto& fn = phase == 0 ? e->touch.moved : phase == 1 ? e->touch.ended : e->touch.cancelled;
        if (fn) fn(t);
        if (generation_ != gen) return;
    }
}

void EventDispatcher::touchMoved(Vec2 p) { follow(p, 0); }
void EventDispatcher::touchEnded(Vec2 p) { follow(p, 1); }
void EventDispatcher::touchCancelled(Vec2 p) { follow(p, 2); }

// Keys are not claimed or swallowed: a listener that handles one does not keep it from those after
// it.
void EventDispatcher::keyPressed(KeyCode k) {
    if (!enabled_) return;
    const unsigned gen = generation_;
    for (const auto& e : ordered(Kind::Key)) {
        if (!live(*e) || !e->key.pressed) continue;
        auto keep = e->node.lock();
        e->key.pressed(k);
        if (generation_ != gen) return;
    }
}

void EventDispatcher::keyReleased(KeyCode k) {
    if (!enabled_) return;
    const unsigned gen = generation_;
    // The order is rebuilt for the release, so the listeners called can differ from those that saw
    // the press.
    for (const auto& e : ordered(Kind::Key)) {
        if (!live(*e) || !e->key.released) continue;
        auto keep = e->node.lock();
        e->key.released(k);
        if (generation_ != gen) return;
    }
}

void EventDispatcher::acceleration(const Acceleration& a) {
    if (!enabled_ || !accelerometer_) return;
    const unsigned gen = generation_;
    for (const auto& e : ordered(Kind::Acceleration)) {
        if (!live(*e) || !e->accel.changed) continue;
        auto keep = e->node.lock();
        e->accel.changed(a);
        if (generation_ != gen) return;
    }
}

}  // namespace engine
