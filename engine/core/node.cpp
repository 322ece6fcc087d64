#include "engine/core/node.h"

#include <cassert>

#include <cstring>

#include <algorithm>
#include <atomic>
#include <deque>

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"

namespace engine {

namespace {
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}
// Relaxed order is enough, because the number is only a count and guards no other data.
std::atomic<size_t> liveNodes{0};
}  // namespace

size_t Node::liveCount() { return liveNodes.load(std::memory_order_relaxed); }

Node::Ptr Node::create() { return std::make_shared<Node>(); }

Node::Node() { liveNodes.fetch_add(1, std::memory_order_relaxed); }

Node::~Node() {
    liveNodes.fetch_sub(1, std::memory_order_relaxed);
    for (const Ptr& c : children_) {
        c->parent_ = nullptr;
        c->moved();
    }
    if (Engine::exists()) {
        Engine& e = Engine::current();
        e.actions().removeAll(this);
        e.scheduler().remove(this);
        e.events().removeFor(this);
    }
}

void Node::addChild(const Ptr& child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(const Ptr& child, int localZ) {
    if (!child || child.get() == this || child->parent_) return;
    child->localZ_ = localZ;
    child->arrival_ = nextArrival();
    child->parent_ = this;
    child->moved();
    insertSorted(child);
    if (running_) {
        child->enter();
        if (transitionFinished_) child->finishEnterTransition();
    }
}

void Node::addChild(const Ptr& child, int localZ, std::string name) {
    if (!child) return;
    child->setName(std::move(name));
    addChild(child, localZ);
}

void Node::insertSorted(const Ptr& child) {
    // Finds the first sibling that sorts after the child. With z values 0, 0, 2, a new child of z
    // 0 goes in at index 2, before the last one.
    auto pos = std::upper_bound(children_.begin(), children_.end(), child, [](const Ptr& a, const Ptr& b) {
        return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
    });
    children_.insert(pos, child);
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    if (!parent_) return;
    Node* p = parent_;
    auto it = std::find_if(p->children_.begin(), p->children_.end(), [&](const Ptr& c) { return c.get() == this; });
    if (it == p->children_.end()) return;
    // Holds the node while it is out of the list, where the only reference may have been. It must
    // be out before insertSorted, whose binary search needs the others in order. Its arrival
    // number is kept, so going from z 0 to 5 and back restores its old place among equals.
    Ptr keep = *it;
    p->children_.erase(it);
    p->insertSorted(keep);
}

void Node::removeChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const Ptr& c) { return c.get() == child; });
    if (it == children_.end()) return;
    Ptr keep = *it;   // stays alive until the exit callbacks have run
    children_.erase(it);
    if (keep->running_) {
        keep->startExitTransition();
        keep->exit();
    }
    keep->cleanup();
    keep->parent_ = nullptr;
    keep->moved();
}

void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back().get());
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

Node* Node::child(std::string_view name) const {
    for (const Ptr& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Node* Node::find(std::string_view name) const {
    std::deque<const Node*> queue{this};
    while (!queue.empty()) {
        const Node* n = queue.front();
        queue.pop_front();
        for (const Ptr& c : n->children_) {
            // Names are tested as children are queued, which keeps the order breadth first. The
            // starting node itself is not tested.
            if (c->name_ == name) return c.get();
            queue.push_back(c.get());
        }
    }
    return nullptr;
}

Node* Node::findPath(std::string_view path) const {
    const Node* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view seg = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // An empty segment fails the whole path: "", "/a", "a//b" and "a/" all give nullptr. The
        // <= in the loop condition lets the empty end of "a/" reach this test.
        if (seg.empty()) return nullptr;
        at = at->find(seg);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<Node*>(at);
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

Affine Node::nodeToParent() const {
    // Most nodes stand still most frames while their transform is asked for many times (particles,
    // hit tests, world boxes): keep the last one while its inputs are bit for bit the same.
    const float inputs[kTransformInputs] = {position_.x, position_.y, anchor_.x, anchor_.y, size_.width, size_.height,
                                            scaleX_, scaleY_, rotation_, ignoreAnchor_ ? 1.0f : 0.0f};
    if (transformKnown_ && std::memcmp(inputs, transformInputs_, sizeof inputs) == 0) return transform_;
    const Vec2 anchorPts{anchor_.x * size_.width, anchor_.y * size_.height};
    Vec2 origin = position_;
    if (ignoreAnchor_) origin += anchorPts;
    transform_ = Affine::translation(origin) * Affine::rotationClockwise(rotation_) * Affine::scaling(scaleX_, scaleY_) *
                 Affine::translation(-anchorPts);
    std::memcpy(transformInputs_, inputs, sizeof inputs);
    transformKnown_ = true;
    return transform_;
}

Affine Node::computeNodeToWorld() const {
    Affine t = nodeToParent();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParent() * t;
    return t;
}

Affine Node::nodeToWorld() const {
    if (worldCache_) {
        const auto& chain = worldCache_->chain;
        const Node* p = this;
        size_t i = 0;
        for (; p && i < chain.size() && chain[i].first == p && chain[i].second == p->transformVersion_; ++i) p = p->parent_;
        if (!p && i == chain.size()) {
#ifndef NDEBUG
            const Affine fresh = computeNodeToWorld();
            assert(std::memcmp(&fresh, &worldCache_->world, sizeof fresh) == 0 && "a transform changed without moved()");
#endif
            return worldCache_->world;
        }
    } else {
        worldCache_ = std::make_unique<WorldCache>();
    }
    worldCache_->world = computeNodeToWorld();
    worldCache_->chain.clear();
    for (const Node* p = this; p; p = p->parent_) worldCache_->chain.emplace_back(p, p->transformVersion_);
    return worldCache_->world;
}

Rect Node::boundingBox() const { return nodeToParent().applyToRect({0, 0, size_.width, size_.height}); }

Rect Node::worldBoundingBox() const { return nodeToWorld().applyToRect({0, 0, size_.width, size_.height}); }

Action* Node::runAction(std::shared_ptr<Action> action) {
    if (!action || !Engine::exists()) return nullptr;
    Action* raw = action.get();
    Engine::current().actions().add(this, std::move(action));
    return raw;
}

void Node::stopAllActions() {
    if (Engine::exists()) Engine::current().actions().removeAll(this);
}

void Node::stopAction(Action* action) {
    if (Engine::exists()) Engine::current().actions().remove(action);
}

void Node::stopActionByTag(int tag) {
    if (Engine::exists()) Engine::current().actions().removeByTag(this, tag);
}

size_t Node::runningActions() const { return Engine::exists() ? Engine::current().actions().count(this) : 0; }

void Node::scheduleUpdate() {
    // The flag keeps the node from being added twice. Without an engine it stays false, so a later
    // call can still succeed.
    if (!Engine::exists() || updateScheduled_) return;
    updateScheduled_ = true;
    Engine::current().scheduler().add(this);
}

void Node::unscheduleUpdate() {
    if (!Engine::exists() || !updateScheduled_) return;
    updateScheduled_ = false;
    Engine::current().scheduler().remove(this);
}

void Node::enter() {
    onEnter();
    running_ = true;
    transitionFinished_ = false;
    // Copy: an entry hook may add or remove children.
    auto kids = children_;
    for (const Ptr& c : kids)
        if (c->parent_ == this) c->enter();
}

void Node::finishEnterTransition() {
    transitionFinished_ = true;
    auto kids = children_;
    for (const Ptr& c : kids)
        if (c->parent_ == this) c->finishEnterTransition();
    onEnterTransitionDidFinish();
}

void Node::startExitTransition() {
    onExitTransitionDidStart();
    auto kids = children_;
    for (const Ptr& c : kids)
        if (c->parent_ == this) c->startExitTransition();
}

void Node::exit() {
    onExit();
    running_ = false;
    transitionFinished_ = false;
    auto kids = children_;
    for (const Ptr& c : kids)
        if (c->parent_ == this) c->exit();
}

void Node::cleanup() {
    stopAllActions();
    // Also clears the scheduled flag, so a node that is added again must call scheduleUpdate()
    // again to get updates.
    unscheduleUpdate();
    if (Engine::exists()) Engine::current().events().removeFor(this);
    auto kids = children_;
    for (const Ptr& c : kids) c->cleanup();
}

void Node::setPhysicsBody(std::shared_ptr<PhysicsBody> b) { physicsBody_ = std::move(b); }

void Node::setShaderProgram(std::shared_ptr<ShaderProgram> p) { shader_ = std::move(p); }

}  // namespace engine
