/*
 * Builds an edge box by storing its size, material and border unchanged in a shared body.
 */
#include "engine/core/physics.h"

namespace engine {

std::shared_ptr<PhysicsBody> PhysicsBody::createEdgeBox(Size size, PhysicsMaterial m, float border) {
    auto b = std::make_shared<PhysicsBody>();
    b->size_ = size;
    b->material_ = m;
    b->border_ = border;
    return b;
}

}  // namespace engine
