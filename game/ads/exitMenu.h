#pragma once
// The exit dialog: the back key opens it over its scene; "yes" ends the game, "no" or back closes it.

#include <memory>

#include "engine/core/scene.h"
#include "game/base/TouchGate.h"
#include "game/base/loadAd.h"

namespace engine {
class Menu;
class Timeline;
}  // namespace engine

namespace game {

class exitMenu : public loadAd {
public:
    /// A new dialog over coveredLayer, disabling menu (may be null) while open; null when it cannot be built.
    static std::shared_ptr<exitMenu> createExitMenu(engine::Menu* menu, engine::Layer* coveredLayer);

    /// A dialog destroyed while open ends its hold of the touch gate.
    const char* className() const override { return "exitMenu"; }
    using engine::Layer::init;
    bool init(engine::Menu* menu, engine::Layer* coveredLayer);

    /// Builds the dialog content, closed.
    void loadDefault();
    void exitEventHandler();

    bool onTouchBegan(engine::Touch& touch) override;
    void onKeyReleased(engine::KeyCode key) override;

    /// Whether the dialog is open.
    bool shown() const { return shown_; }
    /// The dialog's panel, or null when its layout is missing.
    engine::Node* panel() const { return text_; }

private:
    void open();
    void close(bool fromKey);

    engine::Menu* menu_ = nullptr;
    engine::Layer* coveredLayer_ = nullptr;
    engine::Node* root_ = nullptr;
    std::shared_ptr<engine::Timeline> timeline_;
    engine::Node* text_ = nullptr;
    engine::Node* yes_ = nullptr;
    engine::Node* no_ = nullptr;
    bool shown_ = false;
    bool busy_ = false;
    gate::Hold gateHold_;
};

}  // namespace game
