#pragma once
// What one frame shows, in drawing order: the only thing a renderer needs from the node tree.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/texture.h"

namespace engine {

class Node;

struct DrawItem {
    const Texture* texture = nullptr;
    /// Maps the quad's local space (0..size, y up) to design space.
    Affine transform;
    Size size;
    /// The part of the picture shown, in picture pixels from its top-left corner.
    Rect source;
    /// Tint in r, g, b and opacity in a.
    Color4 color;
    bool flipX = false;
};

/// The visible pictures below root in drawing order (global z, then local z, then addition);
/// invisible subtrees and fully transparent items are left out. Opacity cascades to children.
std::vector<DrawItem> buildDrawList(Node* root);

}  // namespace engine
