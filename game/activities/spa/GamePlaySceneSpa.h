#pragma once
// Activity 2: the kitty's spa, fifteen steps of tapping and rubbing.

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "game/activities/spa/SpaSteps.h"
#include "game/base/Rubbing.h"
#include "game/base/SideControls.h"
#include "game/base/loadAd.h"

namespace engine {
class ParticleSystem;
class PhysicsWorld;
class Sprite;
class Timeline;
}  // namespace engine

namespace game {

class GamePlaySceneSpa : public loadAd {
public:
    /// A scene with a physics world holding a new spa.
    static engine::Scene::Ptr createScene();
    /// The layer, or nullptr when it cannot be built.
    static std::shared_ptr<GamePlaySceneSpa> create(engine::PhysicsWorld* world);
    const char* className() const override { return "GamePlaySceneSpa"; }

    using loadAd::init;
    /// Builds the spa inside a scene that carries the given physics world.
    bool init(engine::PhysicsWorld* world);
    /// Keeps the world and walls the visible area in with a static edge box.
    void setPhyWorld(engine::PhysicsWorld* world);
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

    /// Blocks touches until the stored "BigBannerCross" is set, checking every 2 s.
    void loadBigBanner();
    /// Unblocks touches once the stored "MoreAppClick" is set, checking every 2 s.
    void moreappCheck();

    const spa::Flags& flags() const { return flags_; }

private:
    struct ToolNodes {
        engine::Node* test = nullptr;
        engine::Node* dragged = nullptr;
        engine::Node* target = nullptr;
        engine::ParticleSystem* emitter = nullptr;
        engine::ParticleSystem* partner = nullptr;
    };

    // Steps
    bool tapStep(const spa::TapStep& step, engine::Vec2 p, engine::Vec2 g);
    void pickUp(const spa::RubTool& tool, const ToolNodes& nodes, engine::Vec2 p);
    void rub(const spa::RubTool& tool, const ToolNodes& nodes, engine::Vec2 p);
    void complete(const spa::RubTool& tool, const ToolNodes& nodes);
    void release(const spa::RubTool& tool, const ToolNodes& nodes);
    void finish();

    // Cues
    /// The cues as one timed sequence run on the node.
    void runCues(engine::Node* node, const spa::Cues& cues);
    /// Does an instant cue now (a wait, slide or fade does nothing here).
    void applyCue(const spa::Cue& c);
    void showHand(engine::Vec2 at);

    engine::Node* node(const char* name) const;
    engine::ParticleSystem* particle(const char* name) const;
    engine::Node* layer(spa::Layer l) const { return layers_[static_cast<int>(l)]; }
    void changeOpacity(spa::Layer l, int delta);
    const ToolNodes& nodesOf(const spa::RubTool& tool) const;

    spa::Flags flags_;
    engine::PhysicsWorld* world_ = nullptr;

    engine::Node* root_ = nullptr;
    std::shared_ptr<engine::Node> rootHolder_;  // the layout until entry adds it
    std::shared_ptr<engine::Timeline> sceneTimeline_;
    std::shared_ptr<engine::Timeline> kittyAction_;
    std::shared_ptr<engine::Timeline> kittyBreathing_;
    std::shared_ptr<engine::Timeline> kitty2Action_;
    std::shared_ptr<engine::Timeline> kitty2Breathing_;

    std::map<std::string, engine::Node*, std::less<>> nodes_;
    std::array<engine::Node*, spa::kLayerCount> layers_{};
    std::array<ToolNodes, 12> tools_{};

    Rubbing rubbing_{*this, flags_.toolSoundOn};
    engine::Node* moreGames_ = nullptr;
    engine::Node* kitty1_ = nullptr;
    engine::Node* kitty2_ = nullptr;
    engine::ParticleSystem* shineStars_ = nullptr;

    engine::ParticleSystem* burst_ = nullptr;
    engine::ParticleSystem* trail_ = nullptr;
    SideControls sideControls_;
    engine::Sprite* handPointer_ = nullptr;
};

}  // namespace game
