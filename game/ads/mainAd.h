#pragma once
// The main menu's cross-promotion popup with its default content; it owns the exit dialog and the back key there.

#include <memory>

#include "engine/core/scene.h"
#include "game/base/loadAd.h"

namespace game {

class mainAd : public loadAd {
public:
    /// A new popup over coveredLayer, disabling menu (may be null) while the exit dialog is open; null on failure.
    static std::shared_ptr<mainAd> createmainAd(engine::Menu* menu, engine::Layer* coveredLayer);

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

private:
    engine::Menu* menu_ = nullptr;
    engine::Layer* coveredLayer_ = nullptr;
    bool exitShown_ = false;
    bool busy_ = false;
};

}  // namespace game
