#include "engine/core/menu.h"

#include "engine/core/engine.h"

namespace engine {

// ---- MenuItemImage -----------------------------------------------------------------------------

MenuItemImage::Ptr MenuItemImage::create(const std::string& normal, const std::string& selected, Callback cb) {
    auto item = std::make_shared<MenuItemImage>();
    if (!item->setNormalImage(normal)) return nullptr;
    if (!selected.empty()) item->setSelectedImage(selected);
    item->cb_ = std::move(cb);
    return item;
}

bool MenuItemImage::setNormalImage(const std::string& picture) {
    if (!Engine::exists()) return false;
    auto tex = Engine::current().textures().get(picture);
    if (!tex) return false;
    normal_ = picture;
    // Kept apart from the texture so that showPicture can restore this size whichever picture is
    // up.
    normalSize_ = {float(tex->width), float(tex->height)};
    showPicture();
    return true;
}

bool MenuItemImage::setSelectedImage(const std::string& picture) {
    if (!Engine::exists() || !Engine::current().textures().get(picture)) return false;
    selected_ = picture;
    showPicture();
    return true;
}

void MenuItemImage::showPicture() {
    const std::string& want = isSelected_ && !selected_.empty() ? selected_ : normal_;
    if (!want.empty() && want != picture()) setTexture(want);
    // Set after any change of texture, so the area that Menu::over tests stays the same when the
    // selected picture has another size.
    setContentSize(normalSize_);
}

void MenuItemImage::setEnabled(bool on) {
    enabled_ = on;
    if (!on) setSelected(false);
}

void MenuItemImage::setSelected(bool on) {
    if (on == isSelected_) return;
    isSelected_ = on;
    showPicture();
}

void MenuItemImage::activate() {
    if (!enabled_ || !cb_) return;
    auto keep = self();   // the callback may remove this item
    // Runs a copy, since the callback may call setCallback and replace the function while it is
    // still executing.
    auto cb = cb_;
    cb(this);
}

// ---- Menu --------------------------------------------------------------------------------------

Menu::Ptr Menu::create(MenuItemImage::Ptr item) {
    auto m = std::make_shared<Menu>();
    m->setPosition(0, 0);
    if (item) m->addChild(item);
    return m;
}

void Menu::setEnabled(bool on) {
    enabled_ = on;
    if (!on) drop();
}

void Menu::onEnter() {
    if (listener_) Engine::current().events().remove(listener_);
    TouchListener l;
    l.swallow = true;
    l.began = [this](Touch& t) { return began(t); };
    l.moved = [this](Touch& t) { moved(t); };
    l.ended = [this](Touch& t) { ended(t); };
    l.cancelled = [this](Touch& t) { cancelled(t); };
    listener_ = Engine::current().events().addTouch(std::move(l), this);
}

void Menu::onExit() {
    if (listener_ && Engine::exists()) Engine::current().events().remove(listener_);
    listener_ = 0;
    drop();
}

namespace {
bool shownWithAncestors(const Node* n) {
    for (; n; n = n->parent())
        if (!n->visible()) return false;
    return true;
}
}  // namespace

MenuItemImage* Menu::itemAt(Vec2 world) const {
    const auto& kids = children();
    // Later children lie on top, so the search runs backwards and the first hit wins.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(it->get());
        if (item && over(item, world)) return item;
    }
    return nullptr;
}

bool Menu::over(MenuItemImage* item, Vec2 world) const {
    if (!enabled_ || !shownWithAncestors(this)) return false;
    // The parent check also covers an item that was removed from the menu while the finger was
    // still down.
    if (!item || item->parent() != this || !item->isEnabled() || !item->visible()) return false;
    // The item's bounding box is in the menu's space, so the world point is brought there first.
    return item->boundingBox().contains(toNode(world));
}

MenuItemImage::Ptr Menu::tracked() const {
    // The static cast holds because began stores only what itemAt found by dynamic_cast.
    return std::static_pointer_cast<MenuItemImage>(tracked_.lock());
}

void Menu::drop() {
    if (auto item = tracked()) item->setSelected(false);
    tracked_.reset();
}

bool Menu::began(Touch& t) {
    // One touch is followed at a time; a second finger is left for other listeners.
    if (tracked()) return false;
    MenuItemImage* item = itemAt(t.location);
    if (!item) return false;
    tracked_ = item->self();
    item->setSelected(true);
    return true;
}

void Menu::moved(Touch& t) {
    if (auto item = tracked()) item->setSelected(over(item.get(), t.location));
}

void Menu::ended(Touch& t) {
    auto item = tracked();
    // Cleared before the callback runs, so a new touch can be claimed from then on. The local
    // reference keeps the item alive.
    tracked_.reset();
    if (!item) return;
    const bool hit = over(item.get(), t.location);
    item->setSelected(false);
    if (hit) item->activate();
}

void Menu::cancelled(Touch&) { drop(); }

}  // namespace engine
