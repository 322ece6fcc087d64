#pragma once
// Activity 3: the kitty's room is tidied in eleven stages (collect, rub, sew).

#include <memory>

#include "engine/core/scene.h"
#include "game/base/loadAd.h"

namespace game {

class GamePlaySceneCleaning : public loadAd {
public:
    static engine::Scene::Ptr createScene();
    const char* className() const override { return "GamePlaySceneCleaning"; }

    /// Builds the room inside a scene that carries the given physics world.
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
