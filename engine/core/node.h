#pragma once
// The node tree: every visible thing of a scene is a node with a transform, children and actions.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Action;
class PhysicsBody;
class ShaderProgram;

class Node : public std::enable_shared_from_this<Node> {
public:
    using Ptr = std::shared_ptr<Node>;

    static Ptr create();
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Nodes alive in this process now (a census for leak checks).
    static size_t liveCount();

    /// What kind of node this is, for dumps ("node", "sprite", "layer", ...).
    virtual const char* kind() const { return "node"; }

    // Identity
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

    // Tree. Children are kept sorted by local z-order; equal z keeps the order of addition.
    void addChild(const Ptr& child);
    void addChild(const Ptr& child, int localZ);
    void addChild(const Ptr& child, int localZ, std::string name);
    void removeChild(Node* child);
    void removeAllChildren();
    void removeFromParent();
    Node* parent() const { return parent_; }
    const std::vector<Ptr>& children() const { return children_; }
    /// Direct child by name, or nullptr.
    Node* child(std::string_view name) const;
    /// First node of that name below this one, breadth first (shallowest, then child order).
    Node* find(std::string_view name) const;
    /// Follows "a/b/c": each segment is found breadth first below the one before.
    Node* findPath(std::string_view path) const;
    /// The top of the tree this node is in (the scene when it is in one).
    Node* root();
    Ptr self() { return shared_from_this(); }

    // Transform and look
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; moved(); }
    void setPosition(float x, float y) { position_ = {x, y}; moved(); }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a) { anchor_ = a; moved(); }
    /// When set, the position places the bottom-left corner rather than the anchor (layers, scenes).
    void setIgnoreAnchorForPosition(bool on) { ignoreAnchor_ = on; moved(); }
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
    Size contentSize() const { return size_; }
    virtual void setContentSize(Size s) { size_ = s; moved(); }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    /// The uniform scale (scale x; meaningful when both are equal).
    float scale() const { return scaleX_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; moved(); }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; moved(); }
    void setScaleX(float s) { scaleX_ = s; moved(); }
    void setScaleY(float s) { scaleY_ = s; moved(); }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float deg) { rotation_ = deg; moved(); }
    uint8_t opacity() const { return opacity_; }
    void setOpacity(uint8_t o) { opacity_ = o; }
    Color3 color() const { return color_; }
    void setColor(Color3 c) { color_ = c; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    int localZ() const { return localZ_; }
    void setLocalZOrder(int z);
    float globalZ() const { return globalZ_; }
    void setGlobalZOrder(float z) { globalZ_ = z; }
    /// Order of addition among siblings; breaks ties of equal local z.
    uint64_t arrival() const { return arrival_; }

    Affine nodeToParent() const;
    Affine nodeToWorld() const;
    Affine worldToNode() const { return nodeToWorld().inverse(); }
    Vec2 toWorld(Vec2 local) const { return nodeToWorld().apply(local); }
    Vec2 toNode(Vec2 world) const { return worldToNode().apply(world); }
    /// The content rectangle in the parent's space.
    Rect boundingBox() const;
    /// The content rectangle in world space.
    Rect worldBoundingBox() const;

    // Actions: they run while the node is in a running scene and wait otherwise.
    Action* runAction(std::shared_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    size_t runningActions() const;

    /// Called every frame while running, after actions, once scheduleUpdate() was asked.
    virtual void update() {}
    void scheduleUpdate();
    void unscheduleUpdate();

    // Lifecycle: the engine enters and leaves whole subtrees and tells each node through the
    // hooks below. No hook needs to call its base: a node's children are told regardless.
    bool isRunning() const { return running_; }
    /// Stops actions, updates and listeners of this node and every node below.
    void cleanup();

    // Engine records the game attaches to nodes.
    void setPhysicsBody(std::shared_ptr<PhysicsBody> b);
    PhysicsBody* physicsBody() const { return physicsBody_.get(); }
    void setShaderProgram(std::shared_ptr<ShaderProgram> p);
    ShaderProgram* shaderProgram() const { return shader_.get(); }

protected:
    /// The node starts entering a running scene (not yet running); its children enter after this.
    virtual void onEnter() {}
    /// The scene's entry fade is over; told after the node's children.
    virtual void onEnterTransitionDidFinish() {}
    /// The scene starts leaving; told before the node's children.
    virtual void onExitTransitionDidStart() {}
    /// The node leaves the running scene (still running); its children leave after this.
    virtual void onExit() {}

    Size size_;
    Vec2 anchor_;

private:
    friend class Director;
    // Each tells this node, then (or first) every child still attached, whatever the hooks do.
    void enter();
    void finishEnterTransition();
    void startExitTransition();
    void exit();
    void insertSorted(const Ptr& child);
    /// Called whenever what nodeToParent() is made from, or the parent, changes.
    void moved() { ++transformVersion_; }
    Affine computeNodeToWorld() const;

    std::string name_;
    int tag_ = -1;
    Node* parent_ = nullptr;
    std::vector<Ptr> children_;
    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    uint8_t opacity_ = 255;
    Color3 color_;
    bool visible_ = true;
    int localZ_ = 0;
    float globalZ_ = 0;
    uint64_t arrival_ = 0;
    bool ignoreAnchor_ = false;
    bool running_ = false;
    bool transitionFinished_ = false;
    bool updateScheduled_ = false;
    std::shared_ptr<PhysicsBody> physicsBody_;
    std::shared_ptr<ShaderProgram> shader_;
    // The last nodeToParent() and what it was made from.
    static constexpr int kTransformInputs = 10;
    mutable float transformInputs_[kTransformInputs] = {};
    mutable Affine transform_;
    mutable bool transformKnown_ = false;
    // The last nodeToWorld() and the version of each node it was made from, this one first: the
    // particles of a deep node ask every frame while the nodes above it mostly stand still.
    uint64_t transformVersion_ = 0;
    struct WorldCache {
        Affine world;
        std::vector<std::pair<const Node*, uint64_t>> chain;
    };
    mutable std::unique_ptr<WorldCache> worldCache_;
};

/// Makes a node of type T held by the engine's reference counting.
template <class T, class... A>
std::shared_ptr<T> make(A&&... args) {
    return std::make_shared<T>(std::forward<A>(args)...);
}

}  // namespace engine
