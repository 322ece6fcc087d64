#pragma once
// Steps every running action once per frame, in the order the actions were started.

#include <memory>
#include <vector>

#include "engine/core/action.h"

namespace engine {

class Node;

class ActionManager {
public:
    void add(Node* target, ActionPtr action);
    void removeAll(Node* target);
    void remove(Action* action);
    void removeByTag(Node* target, int tag);
    size_t count(const Node* target) const;
    size_t size() const;
    /// Advances every action whose node is running; actions added meanwhile start next frame.
    void tick();

private:
    struct Entry {
        Node* target;
        ActionPtr action;
        bool started = false;
        bool dead = false;
    };
    /// Holds nodes on a reused stack, so a frame allocates nothing once warm.
    class KeepAlive {
    public:
        explicit KeepAlive(std::vector<std::shared_ptr<Node>>& stack) : stack_(stack), base_(stack.size()) {}
        ~KeepAlive() { stack_.resize(base_); }
        void hold(std::shared_ptr<Node> n) { stack_.push_back(std::move(n)); }

    private:
        std::vector<std::shared_ptr<Node>>& stack_;
        size_t base_;
    };
    void compact();
    std::vector<Entry> entries_;
    std::vector<std::shared_ptr<Node>> keepAlive_;
    int ticking_ = 0;
};

/// Calls update() of scheduled nodes once per frame, after the actions.
class Scheduler {
public:
    void add(Node* node);
    void remove(Node* node);
    void tick();

private:
    std::vector<Node*> nodes_;
    std::vector<bool> dead_;
    int ticking_ = 0;
};

}  // namespace engine
