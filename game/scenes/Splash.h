#pragma once
// Loading splash: resets the cross-promotion state, plays the loading animation, opens the main menu.

#include <memory>

#include "engine/core/scene.h"
#include "game/base/loadAd.h"

namespace engine {
class Timeline;
}

namespace game {

class Splash : public loadAd {
public:
    static engine::Scene::Ptr createScene();
    const char* className() const override { return "Splash"; }
    bool init() override;

private:
    void showLoading();
    /// Plays an animation of the loading timeline, when the layout is there.
    void play(const char* animation, bool loop);

    engine::Node* loading_ = nullptr;
    std::shared_ptr<engine::Timeline> timeline_;
};

}  // namespace game
