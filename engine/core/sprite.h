#pragma once
// A node that shows a picture.

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/texture.h"

namespace engine {

class Sprite : public Node {
public:
    using Ptr = std::shared_ptr<Sprite>;
    /// A sprite of the picture, or nullptr when the picture is missing.
    static Ptr create(const std::string& picture);
    /// A sprite with no picture yet.
    static Ptr create();
    Sprite();
    const char* kind() const override { return "sprite"; }
    /// Shows another picture; the content size becomes the picture's. False (and nothing changes) when it is missing.
    bool setTexture(const std::string& picture);
    const std::string& picture() const { return picture_; }
    const Texture* texture() const { return texture_.get(); }
    bool flippedX() const { return flipX_; }
    void setFlippedX(bool f) { flipX_ = f; }

private:
    std::string picture_;
    std::shared_ptr<Texture> texture_;
    bool flipX_ = false;
};

}  // namespace engine
