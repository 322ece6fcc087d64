#pragma once
// Image buttons and the menu that sends them taps.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"

namespace engine {

/// A button of two pictures: the normal one, and the selected one shown while a finger is on it.
/// It is a sprite of the picture shown, so it draws and dumps like one; its content size stays
/// the normal picture's. Anchor (0.5, 0.5).
class MenuItemImage : public Sprite {
public:
    using Ptr = std::shared_ptr<MenuItemImage>;
    using Callback = std::function<void(MenuItemImage* sender)>;

    /// nullptr when the normal picture is missing. A missing selected picture leaves it "" (the normal one shows).
    static Ptr create(const std::string& normal, const std::string& selected, Callback cb);
    const char* kind() const override { return "menuitem"; }

    /// False (and nothing changes) when the picture is missing.
    bool setNormalImage(const std::string& picture);
    bool setSelectedImage(const std::string& picture);
    const std::string& normalImage() const { return normal_; }
    const std::string& selectedImage() const { return selected_; }
    void setCallback(Callback cb) { cb_ = std::move(cb); }

    /// A disabled item takes no touches and ignores activate(); disabling unselects it.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    /// Shows the selected picture (menus call it as the finger comes and goes).
    void setSelected(bool on);
    bool isSelected() const { return isSelected_; }
    /// Runs the callback if enabled.
    void activate();

private:
    void showPicture();

    std::string normal_, selected_;
    Size normalSize_;
    Callback cb_;
    bool enabled_ = true;
    bool isSelected_ = false;
};

/// Sends taps to its item: a touch that begins on an enabled, visible item selects it and is
/// swallowed; lifting the finger over it activates the item. Listens only while in a running scene.
class Menu : public Layer {
public:
    using Ptr = std::shared_ptr<Menu>;
    /// A menu at (0, 0) holding the item as its child (no child when the item is nullptr).
    static Ptr create(MenuItemImage::Ptr item);
    const char* kind() const override { return "menu"; }
    const char* className() const override { return "Menu"; }

    /// A disabled menu claims no touch; disabling drops the touch it follows.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    void onEnter() override;
    void onExit() override;

private:
    bool began(Touch& t);
    void moved(Touch& t);
    void ended(Touch& t);
    void cancelled(Touch& t);
    /// The top-most enabled, visible item under a world point.
    MenuItemImage* itemAt(Vec2 world) const;
    /// Whether the menu takes input and the item is one of its enabled, visible items under the point.
    bool over(MenuItemImage* item, Vec2 world) const;
    MenuItemImage::Ptr tracked() const;
    void drop();

    bool enabled_ = true;
    EventDispatcher::Id listener_ = 0;
    std::weak_ptr<Node> tracked_;   // the item a claimed touch began on
};

}  // namespace engine
