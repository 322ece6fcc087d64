#pragma once
// Whether a sprite's picture covers a point.

#include "engine/core/math.h"

namespace engine {

class Sprite;

/// Whether the sprite's picture has an opaque pixel (alpha > 0) at a point given in the coordinates
/// of its bounding box (its parent's space, as boundingBox() gives it). Follows the sprite's own
/// transform and flip; ignores visibility and opacity. False outside the picture or when the
/// picture cannot be decoded.
bool hasOpaquePixelAt(const Sprite& sprite, Vec2 pointInParentSpace);

}  // namespace engine
