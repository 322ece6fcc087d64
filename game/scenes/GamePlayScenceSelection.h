#pragma once
// Activity selection: five animated kitties, a curtain and four buttons that start the activities.

#include <memory>

#include "engine/core/scene.h"
#include "game/base/loadAd.h"

namespace game {

class GamePlayScenceSelection : public loadAd {
public:
    static engine::Scene::Ptr createScene();
    const char* className() const override { return "GamePlayScenceSelection"; }

    /// Builds the screen inside a scene that carries the given physics world.
    bool init(engine::PhysicsWorld* world);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    bool onContactBegin(engine::PhysicsContact&) override { return false; }
    bool onContactPreSolve(engine::PhysicsContact&) override { return false; }
    void onContactPostSolve(engine::PhysicsContact&) override {}
    void onAcceleration(const engine::Acceleration&) override {}

    /// Side controls and the particle systems of the screen.
    void LoadButton();

    /// True until the activity buttons have come in; taps are ignored meanwhile.
    bool busy() const { return busy_; }

private:
    bool busy_ = false;
};

}  // namespace game
