#pragma once
// Activity 4: the kitty is dressed from six categories of items dragged onto it.

#include <array>
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "game/activities/dressup/DressUpCatalogue.h"
#include "game/base/SideControls.h"
#include "game/base/loadAd.h"

namespace engine {
class ParticleSystem;
class Sprite;
class Timeline;
}  // namespace engine

namespace game {

class GamePlaySceneDressUp : public loadAd {
public:
    /// A plain scene holding a new dress-up layer (none when the layer cannot be built).
    static engine::Scene::Ptr createScene();
    const char* className() const override { return "GamePlaySceneDressUp"; }

    using loadAd::init;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void onAcceleration(const engine::Acceleration&) override {}

    /// Hides every thumbnail, then shows the current category's current page.
    void gridFun();
    /// Hides every thumbnail and the panel.
    void gridFunOut();

    int currentCategory() const { return currentCategory_; }
    int currentPage() const { return currentPage_; }
    /// Whether a category still waits for its first drop.
    bool pending(int category) const { return pending_[category]; }
    bool doneEnabled() const { return doneEnabled_; }
    bool held() const { return held_; }
    bool dragging() const { return dragging_; }

private:
    // Touch-began steps
    void doneTapped();
    /// Takes item n (1..12) of the current category from the panel.
    void pick(int n, engine::Vec2 p);
    // Touch-moved step
    void drop();
    /// A copy of "selecItem" where it is, which then rests hidden; nullptr without one.
    engine::Node* flyingCopy();
    // Touch-ended step
    void release();
    void finish();

    void playExpression();
    void setCategoryButtonsVisible(bool on);

    engine::Node* root_ = nullptr;
    std::shared_ptr<engine::Timeline> sceneTimeline_;
    engine::Node* kitty1_ = nullptr;
    std::shared_ptr<engine::Timeline> kittyAction_;
    std::shared_ptr<engine::Timeline> kittyBreathing_;
    engine::Node* kitty2_ = nullptr;
    std::shared_ptr<engine::Timeline> kitty2Action_;
    std::shared_ptr<engine::Timeline> kitty2Breathing_;
    engine::Node* curtains_ = nullptr;
    std::shared_ptr<engine::Timeline> curtainsTimeline_;

    std::array<engine::Node*, dressup::kCategoryButtons> btn_{};
    std::array<engine::Node*, dressup::kCategories> handP_{};
    std::array<engine::Sprite*, dressup::kCategories> parts_{};
    /// Thumbnails by category, page and slot.
    std::array<std::array<std::array<engine::Sprite*, dressup::kSlots>, dressup::kPages>, dressup::kCategories>
        thumbnails_{};
    engine::Node* buttonsgrid_ = nullptr;
    engine::Node* grid_ = nullptr;
    engine::Node* up_ = nullptr;
    engine::Node* down_ = nullptr;
    engine::Node* rect_ = nullptr;
    engine::Sprite* selecItem_ = nullptr;
    engine::Node* doneBtn_ = nullptr;
    engine::ParticleSystem* shineStars_ = nullptr;
    engine::Node* moreGames_ = nullptr;

    // Side controls, added to the layer when it enters the stage.
    SideControls sideControls_;
    engine::ParticleSystem* trail_ = nullptr;

    int currentCategory_ = 0;
    int currentPage_ = 0;
    int heldItem_ = 0;       // 0-based item number
    int heldCategory_ = 0;
    bool held_ = false;
    bool dragging_ = false;
    std::array<bool, dressup::kCategories> pending_{};
    bool doneEnabled_ = false;
};

}  // namespace game
