#include "engine/core/pixel_test.h"

#include <cmath>

#include "engine/core/sprite.h"

namespace engine {

bool hasOpaquePixelAt(const Sprite& sprite, Vec2 pointInParentSpace) {
    const Texture* tex = sprite.texture();
    if (!tex || tex->width <= 0 || tex->height <= 0) return false;
    const Size size = sprite.contentSize();
    if (size.width <= 0 || size.height <= 0) return false;
    const Vec2 local = sprite.nodeToParent().inverse().apply(pointInParentSpace);
    // Content space to picture pixels; the picture may be drawn stretched to the content size.
    double x = double(local.x) / size.width * tex->width;
    double y = double(local.y) / size.height * tex->height;
    if (!(x >= 0 && x <= tex->width && y >= 0 && y <= tex->height)) return false;
    if (sprite.flippedX()) x = tex->width - x;
    // The far edges belong to the last column and row.
    const int col = std::min(int(std::floor(x)), tex->width - 1);
    const int rowFromBottom = std::min(int(std::floor(y)), tex->height - 1);
    const auto& px = tex->pixels();
    if (px.size() != size_t(tex->width) * size_t(tex->height)) return false;
    const int row = tex->height - 1 - rowFromBottom;   // pixels are stored top row first
    return (px[size_t(row) * size_t(tex->width) + size_t(col)] >> 24) != 0;
}

}  // namespace engine
