#pragma once
// Activity 1: the kitty's hair is washed, rinsed, dried, combed, cut, styled, coloured, decorated
// and curled, one step after another; the level-complete popup closes it.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "game/base/Cues.h"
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

class exitMenu;

class GamePlaySceneHairStyle : public loadAd {
public:
    /// A scene with a physics world holding a new hair-styling layer (the scene alone if it fails).
    static engine::Scene::Ptr createScene();
    const char* className() const override { return "GamePlaySceneHairStyle"; }

    using loadAd::init;
    /// Builds the whole activity inside the scene that owns the physics world.
    virtual bool init(engine::PhysicsWorld* world);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void onAcceleration(const engine::Acceleration&) override {}

    /// Keeps the world and puts a static edge box the size of the screen on the layer.
    void setPhyWorld(engine::PhysicsWorld* world);
    bool onContactBegin(engine::PhysicsContact&) override { return false; }
    bool onContactPreSolve(engine::PhysicsContact&) override { return false; }
    void onContactPostSolve(engine::PhysicsContact&) override {}

private:
    struct Tool;
    struct RubStep;
    struct Grid;
    using TimelinePtr = std::shared_ptr<engine::Timeline>;
    using NodeField = engine::Node* GamePlaySceneHairStyle::*;
    using ParticleField = engine::ParticleSystem* GamePlaySceneHairStyle::*;
    using Flag = bool GamePlaySceneHairStyle::*;
    using HairCue = Cue<GamePlaySceneHairStyle>;
    using HairCues = CueList<GamePlaySceneHairStyle>;

    static const RubStep kRubbings[5];
    static const Tool kTools[7];
    static const Grid kGrids[3];
    static const HairCues kOpening, kScissorCut, kRollerComing, kRollerCurl;

    // Set-up
    void findNodes();
    void startLayoutTimelines();
    void addSideControls();

    // Touch began, in the order it is examined
    void pickUp(const Tool& tool, engine::Vec2 p);
    void undoLook(const Tool& tool);
    void gridTouched(const Grid& grid, engine::Vec2 p, engine::Vec2 w);
    void tickTouched(engine::Vec2 p);

    // Drags
    void drag(const Tool& tool, engine::Vec2 p);
    void completeRubbing(const Tool& tool);
    void release(const Tool& tool);
    /// The cues on the tool's dragged node, its pick-up look undone at the step that says so.
    void goHome(const Tool& tool, engine::Node& dragged, const HairCues& cues);
    void startScissorEffect();
    void startRollerEffect();
    void finish();

    // Choices
    void showPage(const Grid& grid, int page);
    void chooseHair(int i, engine::Vec2 p);
    void chooseColor(int i, engine::Vec2 p);
    void chooseStone(int i, engine::Vec2 p);
    /// The chosen item, shown at p, flies to the kitty in 0.3 s (its pictures set as it leaves),
    /// waits `settle`, hides and lands, then the rest runs; all on the flight host.
    void flyChosen(engine::Vec2 p, std::function<void()> pictures, double settle, std::function<void()> landed,
                   const HairCues& then);
    /// The kitty's delight: "ani1", the burst, the completion and an expression sound.
    void cheer();

    /// Runs the cues on the node (on the layer itself a fade only waits).
    void runCues(engine::Node& runner, const HairCues& cues);
    /// Applies a cue: the shared kinds, the screen's steps and the finish.
    void applyCue(const HairCue& c);

    // Small shared steps
    void playExpression();
    void playScene(const char* animation, bool loop);
    void pauseScene(int frame);
    void playKitty(const char* animation, bool loop);
    /// The node the flight of a chosen item runs on (the layer when "selecItem" is absent).
    engine::Node* flightHost();
    engine::Node* node(NodeField f) const { return this->*f; }

    // Layout and timelines
    engine::Node::Ptr rootHolder_;   // the layout tree until entry adds it
    engine::Node* root_ = nullptr;
    TimelinePtr sceneTimeline_;
    engine::Node* kitty1_ = nullptr;
    TimelinePtr kittyAction_, kittyBreathing_;
    engine::Node* kitty2_ = nullptr;
    TimelinePtr kitty2Action_, kitty2Breathing_;
    engine::Node* kitty1_0_ = nullptr;
    TimelinePtr kitty1_0Breathing_;
    engine::Node* curtains_ = nullptr;
    TimelinePtr curtainsTimeline_;

    // Tools, targets and controls of the layout
    engine::Node* shampoo_ = nullptr;
    engine::Node* shower_ = nullptr;
    engine::Node* shower1_ = nullptr;
    engine::Node* towel_ = nullptr;
    engine::Node* towel1_ = nullptr;
    engine::Node* comb_ = nullptr;
    engine::Node* scissor_ = nullptr;
    engine::Node* paintBrush_ = nullptr;
    engine::Node* rollerMachine_ = nullptr;
    engine::Node* bowl_ = nullptr;
    engine::Node* dummyHead_ = nullptr;
    engine::Node* selecItem_ = nullptr;
    std::array<engine::Node*, 3> btns_{};
    engine::Node* grid2_ = nullptr;
    engine::Node* upBtn_ = nullptr;
    engine::Node* downBtn_ = nullptr;
    std::array<engine::Node*, 6> hairItems_{};
    std::array<engine::Node*, 6> colorItems_{};
    std::array<engine::Node*, 6> stoneItems_{};
    engine::Node* tickBtn_ = nullptr;
    engine::Node* moreGames_ = nullptr;

    // Kitty layers
    engine::Node* hairFront_ = nullptr;
    engine::Node* hairCut_ = nullptr;
    engine::Node* hairColor_ = nullptr;
    engine::Node* hairColor_0_ = nullptr;
    engine::Node* stone_ = nullptr;
    engine::Node* hairback_ = nullptr;
    engine::Node* hairFront_0_ = nullptr;
    engine::Node* waterDrops_ = nullptr;
    engine::Node* foam_ = nullptr;
    engine::Node* hairStraight_ = nullptr;
    engine::Node* hairCurl_ = nullptr;

    // Particle systems
    engine::ParticleSystem* burst_ = nullptr;
    engine::ParticleSystem* trail_ = nullptr;
    engine::ParticleSystem* shineStars_ = nullptr;
    engine::ParticleSystem* paintStar_ = nullptr;
    engine::ParticleSystem* hairFallC_ = nullptr;
    engine::ParticleSystem* bubbles_ = nullptr;
    engine::ParticleSystem* showerDrop_ = nullptr;
    engine::ParticleSystem* shampooDrop_ = nullptr;

    // Side controls and overlays
    SideControls sideControls_;
    engine::Node* handPointer_ = nullptr;
    std::shared_ptr<exitMenu> exitMenu_;
    engine::PhysicsWorld* world_ = nullptr;
    /// Where "hairColor" and "hairColor_0" sit for each hair style.
    std::array<engine::Vec2, 6> styleAnchors{};

    // Step state: the ready and held flags are the state machine
    bool shampooReady = false, showerReady = false, towelReady = false, combReady = false,
         scissorReady = false, brushReady = false, rollerReady = false;
    bool shampooHeld = false, showerHeld = false, towelHeld = false, combHeld = false,
         scissorHeld = false, brushHeld = false, rollerHeld = false;
    bool toolSoundOn = false;
    game::Rubbing rubbing_{*this, toolSoundOn};
    bool btn1Ready = false, btn2Ready = false, btn3Ready = false;
    bool hairPage1 = false, hairPage2 = false, colorPage1 = false, colorPage2 = false,
         stonePage1 = false, stonePage2 = false;
    bool colorPickOpen = false;
    bool tickReady = false;
    int selectedIndex = 0;
    int selectedHair = 0;
};

}  // namespace game
