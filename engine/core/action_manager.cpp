#include "engine/core/action_manager.h"

#include <algorithm>

#include "engine/core/node.h"

namespace engine {

void ActionManager::add(Node* target, ActionPtr action) {
    if (!target || !action) return;
    action->attached(target);
    entries_.push_back({target, std::move(action)});
}

void ActionManager::removeAll(Node* target) {
    for (Entry& e : entries_) {
        if (e.target == target && !e.dead) {
            e.dead = true;
            e.action->stop();
        }
    }
    compact();
}

void ActionManager::remove(Action* action) {
    for (Entry& e : entries_) {
        if (e.action.get() == action && !e.dead) {
            e.dead = true;
            e.action->stop();
        }
    }
    compact();
}

void ActionManager::removeByTag(Node* target, int tag) {
    for (Entry& e : entries_) {
        if (e.target == target && !e.dead && e.action->tag() == tag) {
            e.dead = true;
            e.action->stop();
            // Ends at the first live match in insertion order; a second action with the same tag
            // keeps running.
            break;
        }
    }
    compact();
}

size_t ActionManager::count(const Node* target) const {
    return size_t(std::count_if(entries_.begin(), entries_.end(),
                                [&](const Entry& e) { return e.target == target && !e.dead; }));
}

size_t ActionManager::size() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

void ActionManager::compact() {
    if (ticking_) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
                   entries_.end());
}

void ActionManager::tick() {
    ++ticking_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        // Copies: a callback may add entries (reallocating) or stop this very action.
        if (entries_[i].dead || !entries_[i].target->isRunning()) continue;
        Node* target = entries_[i].target;
        // The entry holds the action until compact(), which waits for the tick to end.
        Action* action = entries_[i].action.get();
        // The node and everything above it stay alive while one of its callbacks runs.
        KeepAlive keep(keepAlive_);
        if (!entries_[i].started || action->callsBack())
            for (Node* p = target; p; p = p->parent()) keep.hold(p->self());
        if (!entries_[i].started) {
            entries_[i].started = true;
            action->start(target);
        }
        action->step();
        if (!entries_[i].dead && action->done()) {
            entries_[i].dead = true;
            action->stop();
        }
    }
    --ticking_;
    compact();
}

void Scheduler::add(Node* node) {
    // A node removed and added again within one tick is still listed as dead; clearing the flag
    // revives it in place instead of listing it twice.
    if (std::find(nodes_.begin(), nodes_.end(), node) != nodes_.end()) {
        dead_[size_t(std::find(nodes_.begin(), nodes_.end(), node) - nodes_.begin())] = false;
        return;
    }
    nodes_.push_back(node);
    dead_.push_back(false);
}

void Scheduler::remove(Node* node) {
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i] == node) dead_[i] = true;
    if (ticking_) return;
    // Backwards, so an erase does not shift the indices still to visit.
    for (size_t i = nodes_.size(); i-- > 0;)
        if (dead_[i]) {
            nodes_.erase(nodes_.begin() + long(i));
            dead_.erase(dead_.begin() + long(i));
        }
}

void Scheduler::tick() {
    ++ticking_;
    const size_t n = nodes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (dead_[i] || !nodes_[i]->isRunning()) continue;
        // The list holds raw pointers; this keeps the node alive if update() drops the last other
        // reference.
        Node::Ptr keep = nodes_[i]->self();
        keep->update();
    }
    --ticking_;
    // With nullptr this marks no node and just sweeps out those marked during the tick.
    remove(nullptr);
}

}  // namespace engine
