#pragma once
// The main menu's cross-promotion popup with its default content; it owns the exit dialog and the back key there.

#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "game/base/TouchGate.h"
#include "game/base/loadAd.h"

namespace engine {
class Menu;
class Timeline;
}  // namespace engine

namespace game {

class mainAd : public loadAd {
public:
    /// A new popup over coveredLayer, disabling menu (may be null) while the exit dialog is open; null on failure.
    static std::shared_ptr<mainAd> createmainAd(engine::Menu* menu, engine::Layer* coveredLayer);

    /// Destroyed with its exit dialog open, it ends its hold of the touch gate.
    const char* className() const override { return "mainAd"; }
    using engine::Layer::init;
    bool init(engine::Menu* menu, engine::Layer* coveredLayer);

    /// Builds the exit dialog content, closed.
    void loadDefault2();
    void animateNewApps();
    void loadDefault();
    void exitEventHandler();

    bool onTouchBegan(engine::Touch& touch) override;
    void onKeyReleased(engine::KeyCode key) override;

    /// Whether the exit dialog is open.
    bool exitShown() const { return exitShown_; }
    bool busy() const { return busy_; }
    /// The exit dialog's panel, or null when its layout is missing.
    engine::Node* exitPanel() const { return text_; }

private:
    void closeExit();

    engine::Menu* menu_ = nullptr;
    engine::Layer* coveredLayer_ = nullptr;

    // The popup.
    engine::Node* root_ = nullptr;
    std::shared_ptr<engine::Timeline> timeline_;
    engine::Node* ad_ = nullptr;
    engine::Node* adCross_ = nullptr;
    engine::Node* newImg_ = nullptr;
    engine::Node* newAppImages_ = nullptr;
    engine::Node* privacyBtn_ = nullptr;
    engine::Node* modal_ = nullptr;
    engine::Node* modalCross_ = nullptr;
    engine::Node* link_ = nullptr;
    engine::Node* btnOk_ = nullptr;

    // The exit dialog.
    engine::Node* exitRoot_ = nullptr;
    std::shared_ptr<engine::Timeline> exitTimeline_;
    engine::Node* text_ = nullptr;
    engine::Node* yes_ = nullptr;
    engine::Node* no_ = nullptr;

    bool exitShown_ = false;
    gate::Hold gateHold_;
    bool busy_ = false;
    bool isOnMain_ = false;
    bool downloadExitImageComplete_ = false;
    bool downloadAdImageComplete_ = false;
    bool downloadThumbImageComplete_ = false;
    std::string rulesMetaResponce_;
    std::string rulesExitMetaResponce_;
};

}  // namespace game
