#pragma once
// Activity 1: the kitty's hair is washed, dried, cut, styled and coloured in eleven steps.

#include <memory>

#include "engine/core/scene.h"
#include "game/base/loadAd.h"

namespace game {

class GamePlaySceneHairStyle : public loadAd {
public:
    static engine::Scene::Ptr createScene();
    const char* className() const override { return "GamePlaySceneHairStyle"; }

    bool init();
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
};

}  // namespace game
