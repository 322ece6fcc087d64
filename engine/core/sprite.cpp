/*
 * Ties a node's content size to the picture it shows, looked up in the engine's texture cache,
 * with the anchor at the centre by default.
 */
#include "engine/core/sprite.h"

#include "engine/core/engine.h"

namespace engine {

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }

Sprite::Ptr Sprite::create() { return std::make_shared<Sprite>(); }

Sprite::Ptr Sprite::create(const std::string& picture) {
    auto s = std::make_shared<Sprite>();
    if (!s->setTexture(picture)) return nullptr;
    return s;
}

bool Sprite::setTexture(const std::string& picture) {
    if (!Engine::exists()) return false;
    auto tex = Engine::current().textures().get(picture);
    if (!tex) return false;
    // Members change only after the lookup succeeded, so a failure keeps the old picture.
    texture_ = std::move(tex);
    picture_ = picture;
    setContentSize({float(texture_->width), float(texture_->height)});
    return true;
}

}  // namespace engine
