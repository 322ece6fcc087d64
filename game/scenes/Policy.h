#pragma once
// Boot scene: resets the stored flags of every launch, then moves on to the splash.

#include "engine/core/scene.h"
#include "game/base/loadAd.h"

namespace game {

class Policy : public loadAd {
public:
    static engine::Scene::Ptr createScene();
    const char* className() const override { return "Policy"; }
    bool init() override;
    void onEnterTransitionDidFinish() override;
};

}  // namespace game
