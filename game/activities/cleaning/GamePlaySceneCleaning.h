#pragma once
// Activity 3: the kitty's room is tidied in eleven stages (collect, rub, sew).

#include <array>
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
// Names are enough here because the header holds these types only by pointer or shared_ptr. A
// source file that calls their methods needs the full definitions.
class ParticleSystem;
class Timeline;
class PhysicsWorld;
}  // namespace engine

namespace game {

class GamePlaySceneCleaning : public loadAd {
public:
    /// The five drag-and-drop stages, in table order.
    enum Collection { Trash, Clothes, Flowers, Bulbs, Cotton, CollectionCount };
    /// The four rubbing stages, in table order.
    enum Tool { BrushDust, Wiper, BrushSpider, Sponge, ToolCount };

    static engine::Scene::Ptr createScene();
    const char* className() const override { return "GamePlaySceneCleaning"; }

    /// Builds the room inside a scene that carries the given physics world.
    using loadAd::init;
    /// Builds the room inside a scene that carries the given physics world.
    bool init(engine::PhysicsWorld* world);
    void setPhyWorld(engine::PhysicsWorld* world);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    // Contact and acceleration callbacks have fixed, empty answers, so physics events change no
    // stage state through them.
    bool onContactBegin(engine::PhysicsContact&) override { return false; }
    bool onContactPreSolve(engine::PhysicsContact&) override { return false; }
    void onContactPostSolve(engine::PhysicsContact&) override {}
    void onAcceleration(const engine::Acceleration&) override {}

    // Stage state, readable by tests.
    bool taskEnabled(int k) const { return k >= 1 && k <= 5 && stages_.*kTasks[k - 1]; }
    bool spongeEnabled() const { return stages_.sponge; }
    bool sewingEnabled(int step) const { return step == 1 ? stages_.sewing1 : step == 2 && stages_.sewing2; }

    /// Which step the room waits for: a task button of the strip, the sponge, a needle pass.
    struct Stages {
        bool task1 = false, task2 = false, task3 = false, task4 = false, task5 = false;
        bool sponge = false, sewing1 = false, sewing2 = false;
    };
    using RoomCue = Cue<Stages>;
    using RoomCues = CueList<Stages>;
    bool itemAvailable(Collection c, int k) const;
    bool itemDragging(Collection c, int k) const;
    engine::Vec2 homePosition(Collection c, int k) const;
    int restFrame(Collection c, int k) const;
    bool toolActive(Tool t) const { return tools_[t].active; }

private:
    // The nodes are raw pointers, so this state does not keep them alive. The vector<bool> members
    // hand out proxy objects: a bool& cannot bind to an element, and auto copies a proxy that
    // still refers to the vector.
    struct CollectionState {
        std::vector<engine::Node*> items;
        std::vector<engine::Vec2> home;
        std::vector<int> rest;
        std::vector<bool> available, dragging;
        engine::Node* target = nullptr;
        int selected = 0;  // 1-based; 0 = none picked yet
    };
    struct ToolState {
        engine::Node* tool = nullptr;
        engine::Node* target = nullptr;
        engine::Node* faded = nullptr;
        engine::ParticleSystem* particle = nullptr;
        bool active = false;
    };

    // Set-up.
    void resetState();
    void addParticles();
    void startLayoutTimelines();
    void findNodes();
    void addSideControls();

    // Stage chain.
    void runEntrySequence();
    void openCollectionStage(Collection c);
    void startCollection(Collection c);
    void collectionEnding(Collection c);
    void toolEnding(Tool t);
    void sewingSequence(int step);
    void finish();
    void playExpression();
    void burst();
    void runCues(engine::Node* runner, const RoomCues& cues);
    void applyCue(const RoomCue& c);

    // Touch steps.
    bool pickItem(Collection c, engine::Vec2 p);
    void pickTool(Tool t);
    void dragItem(Collection c, engine::Vec2 p);
    void dragTool(Tool t, engine::Vec2 p);
    void completeTool(Tool t);
    void releaseItem(Collection c);
    void releaseTool(Tool t);
    bool& stageFlag(Tool t);

    // Timeline helpers that tolerate a missing layout.
    void playScene(const std::string& name, bool loop = false);
    void pauseScene(int frame);
    void playStrip(const std::string& name, bool loop = false);
    void pauseStrip(int frame);

    // Screen furniture.
    SideControls sideControls_;
    engine::Node* handPointer_ = nullptr;
    engine::Layer* exitLayer_ = nullptr;
    engine::ParticleSystem* burst_ = nullptr;
    engine::ParticleSystem* trail_ = nullptr;

    // Layout.
    engine::Node* root_ = nullptr;
    std::shared_ptr<engine::Timeline> sceneTimeline_;
    engine::Node* kitty_ = nullptr;
    std::shared_ptr<engine::Timeline> kittyAction_, kittyBreathing_;
    engine::Node* curtains_ = nullptr;
    std::shared_ptr<engine::Timeline> curtainsTimeline_;
    engine::Node* btns_ = nullptr;
    std::shared_ptr<engine::Timeline> btnsTimeline_;
    std::array<engine::Node*, 5> btn_{};
    std::array<engine::Node*, 5> btnItem_{};
    engine::Node* moreGames_ = nullptr;
    engine::Node* needle_ = nullptr;

    std::array<CollectionState, CollectionCount> collections_;
    std::array<ToolState, ToolCount> tools_;
    bool rubbingSound_ = false;
    Rubbing rubbing_{*this, rubbingSound_};

    static constexpr bool Stages::*kTasks[5] = {&Stages::task1, &Stages::task2, &Stages::task3, &Stages::task4,
                                                &Stages::task5};
    Stages stages_;
    /// Task button k (1–5) is ready.
    bool& task(int k) { return stages_.*kTasks[k - 1]; }

    // Null until a world is given, and a raw pointer after that: nothing here extends the world's
    // life, so it must outlast its use.
    engine::PhysicsWorld* world_ = nullptr;
};

}  // namespace game
