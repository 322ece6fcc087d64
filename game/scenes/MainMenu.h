#pragma once
// The main menu: kitties, title, play and rate-us over a curtain, with the cross-promotion popup.

#include "engine/core/scene.h"
#include "game/base/loadAd.h"

namespace game {

class MainMenu : public loadAd {
public:
    /// A plain scene holding a new main menu.
    static engine::Scene::Ptr createScene();

    const char* className() const override { return "MainMenu"; }
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void onAcceleration(const engine::Acceleration& acc) override;
};

}  // namespace game
