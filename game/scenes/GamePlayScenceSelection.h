#pragma once
// Activity selection: five animated kitties, a curtain and four buttons that start the activities.

#include <array>
#include <memory>

#include "engine/core/scene.h"
#include "game/base/loadAd.h"

namespace engine {
class ParticleSystem;
class PhysicsWorld;
class Sprite;
class Timeline;
}  // namespace engine

namespace game {

class GamePlayScenceSelection : public loadAd {
public:
    /// A scene with a physics world holding a new selection screen.
    static engine::Scene::Ptr createScene();
    const char* className() const override { return "GamePlayScenceSelection"; }

    using loadAd::init;
    /// Builds the screen inside the scene that owns the physics world.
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

    static constexpr int kKitties = 5;
    static constexpr int kActivities = 4;

private:
    struct Kitty {
        engine::Node* node = nullptr;
        std::shared_ptr<engine::Timeline> action;
        std::shared_ptr<engine::Timeline> breathing;
    };

    void goHome();
    void startActivity(unsigned activity);

    engine::PhysicsWorld* world_ = nullptr;
    bool busy_ = false;

    engine::Node* root_ = nullptr;
    std::shared_ptr<engine::Timeline> birdsTimeline_;
    std::shared_ptr<engine::Timeline> selectionTimeline_;
    std::shared_ptr<engine::Timeline> curtainsTimeline_;
    std::shared_ptr<engine::Timeline> btnsTimeline_;
    std::array<engine::Node*, kActivities> activityBtns_{};
    std::array<Kitty, kKitties> kitties_{};
    engine::ParticleSystem* showerParticle_ = nullptr;
    engine::Node* moreGames_ = nullptr;

    engine::Sprite* homeBtn_ = nullptr;
    engine::Sprite* nextBtn_ = nullptr;
    engine::Sprite* black_ = nullptr;
    engine::ParticleSystem* tinyExp_ = nullptr;
    engine::ParticleSystem* dressUpEnd_ = nullptr;
    engine::ParticleSystem* dressExp_ = nullptr;
};

}  // namespace game
