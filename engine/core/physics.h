#pragma once
// A physics world that holds static bodies. Nothing in the game moves by physics, so nothing is
// simulated; the records keep what the scenes set up.

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Node;

struct PhysicsMaterial {
    float density = 0.0f, restitution = 0.5f, friction = 0.5f;
};

class PhysicsBody {
public:
    /// A static box of edges of the given size, centred on its node.
    static std::shared_ptr<PhysicsBody> createEdgeBox(Size size, PhysicsMaterial m = {}, float border = 1.0f);
    Size size() const { return size_; }
    float border() const { return border_; }
    const PhysicsMaterial& material() const { return material_; }
    bool isDynamic() const { return false; }

private:
    Size size_;
    PhysicsMaterial material_;
    float border_ = 1.0f;
};

/// Two bodies touching; never produced while nothing moves.
class PhysicsContact {};

class PhysicsWorld {
public:
    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 g) { gravity_ = g; }

private:
    Vec2 gravity_{0, -98};
};

}  // namespace engine
