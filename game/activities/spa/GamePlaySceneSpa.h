#pragma once
// Activity 2: the kitty's spa, fifteen steps of tapping and rubbing.

#include <memory>

#include "engine/core/scene.h"
#include "game/base/loadAd.h"

namespace game {

class GamePlaySceneSpa : public loadAd {
public:
    static engine::Scene::Ptr createScene();
    const char* className() const override { return "GamePlaySceneSpa"; }

    /// Builds the spa inside a scene that carries the given physics world.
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
};

}  // namespace game
