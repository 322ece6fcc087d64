#pragma once
// Activity 4: the kitty is dressed from six categories of items dragged onto it.

#include <memory>

#include "engine/core/scene.h"
#include "game/base/loadAd.h"

namespace game {

class GamePlaySceneDressUp : public loadAd {
public:
    static engine::Scene::Ptr createScene();
    const char* className() const override { return "GamePlaySceneDressUp"; }

    bool init();
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
};

}  // namespace game
