#include "game/activities/cleaning/GamePlaySceneCleaning.h"

#include <cstdlib>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/layout.h"
#include "engine/core/particle.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "engine/core/timeline.h"
#include "game/ads/NativeBridge.h"
#include "game/ads/exitMenu.h"
#include "game/app/keys.h"
#include "game/base/Cues.h"
#include "game/base/Rubbing.h"
#include "game/base/SceneKit.h"
#include "game/base/create.h"

namespace game {

using namespace engine;

namespace {

// Handed to the level-up popup in finish().
constexpr unsigned kActivity = 3;

/// One row per drag-and-drop stage.
struct CollectionSpec {
    const char* item = nullptr;           // node name prefix, k appended
    int count = 0;
    const char* target = nullptr;         // drop target
    Vec2 hand{};                          // hand pointer while an item is held
    const char* dropAnim = nullptr;       // scene timeline, once, k appended
    const char* dropSound = nullptr;
    const char* highlightAnim = nullptr;  // scene timeline, looped, k appended
    std::array<int, 6> rest{};            // scene-timeline frame held while item k is dragged
};

constexpr CollectionSpec kCollections[GamePlaySceneCleaning::CollectionCount] = {
    {
        .item = "trash",
        .count = 6,
        .target = "dustBin",
        .hand = {811, 257},
        .dropAnim = "itemMove",
        .dropSound = "sounds/level3/put-in-basket.mp3",
        .highlightAnim = "itemAni",
        .rest = {70, 170, 270, 370, 470, 570},
    },
    {
        .item = "cloth",
        .count = 5,
        .target = "basket",
        .hand = {752, 193},
        .dropAnim = "clothMove",
        .dropSound = "sounds/level3/pieces-move.mp3",
        .highlightAnim = "clothAni",
        .rest = {770, 870, 970, 1070, 1170},
    },
    {
        .item = "flower",
        .count = 4,
        .target = "dummyFlower",
        .hand = {597, 392},
        .dropAnim = "flowerMove",
        .dropSound = "sounds/level3/pieces-move.mp3",
        .highlightAnim = "flowerAni",
        .rest = {1620, 1720, 1820, 1920},
    },
    {
        .item = "blub",
        .count = 5,
        .target = "dummyBlub",
        .hand = {590, 346},
        .dropAnim = "blubMove",
        .dropSound = "sounds/level3/bulb-fit.mp3",
        .highlightAnim = "blubAni",
        .rest = {2120, 2220, 2320, 2420, 2520},
    },
    {
        .item = "coton",
        .count = 4,
        .target = "dummyPillow",
        .hand = {590, 436},
        .dropAnim = "cottonMove",
        .dropSound = "sounds/level3/movesound.mp3",
        .highlightAnim = "cottonAni",
        .rest = {2720, 2820, 2920, 3020},
    },
};

/// One row per rubbing stage.
struct ToolSpec {
    const char* tool = nullptr;
    int button = 0;               // task button that picks it; 0: the tool itself is tapped
    Vec2 hand{};                  // hand pointer while held
    const char* target = nullptr;
    const char* faded = nullptr;  // path below the root
    const char* particle = nullptr;
    const char* sound = nullptr;  // looped while rubbing
    Vec2 home{};
};

constexpr ToolSpec kTools[GamePlaySceneCleaning::ToolCount] = {
    {
        .tool = "brushDust",
        .button = 3,
        .hand = {482, 111},
        .target = "dust",
        .faded = "dust",
        .particle = "dustFloor",
        .sound = "sounds/level3/dust-clean.mp3",
        .home = {905, 337},
    },
    {
        .tool = "wiper",
        .button = 4,
        .hand = {228, 120},
        .target = "water",
        .faded = "water",
        .particle = "bubblesFloor",
        .sound = "sounds/level3/dust-clean.mp3",
        .home = {833, 342},
    },
    {
        .tool = "brushSpider",
        .button = 5,
        .hand = {858, 474},
        .target = "spider",
        .faded = "spider",
        .particle = "spiderParticle",
        .sound = "sounds/level3/dust-clean.mp3",
        .home = {898, 111},
    },
    {
        .tool = "sponge",
        .hand = {727, 289},
        .target = "dummyMirror",
        .faded = "zoomIn/mirror/dirt",
        .particle = "bubblesMirror",
        .sound = "sounds/level3/colour-rubing.mp3",
        .home = {540, 120},
    },
};

/// Frame of the scene timeline held while the sponge is rubbed.
constexpr int kSpongeRestFrame = 1470;
/// Still pose of the button strip while a task is under way.
constexpr int kStripStillFrame = 50;

/// Touch-moved order: collections and tools interleaved as the room's stages come.
struct MoveTarget {
    bool isTool;
    int index;
};
// onTouchMoved() offers the point to every entry; dragItem() and dragTool() return at once unless
// their own item or tool is in hand.
constexpr MoveTarget kMoveOrder[] = {
    {false, GamePlaySceneCleaning::Trash},      {false, GamePlaySceneCleaning::Clothes},
    {true, GamePlaySceneCleaning::BrushDust},   {true, GamePlaySceneCleaning::Wiper},
    {true, GamePlaySceneCleaning::BrushSpider}, {true, GamePlaySceneCleaning::Sponge},
    {false, GamePlaySceneCleaning::Flowers},    {false, GamePlaySceneCleaning::Bulbs},
    {false, GamePlaySceneCleaning::Cotton},
};

// numbered("btn", 3) gives "btn3".
std::string numbered(const char* prefix, int k) { return prefix + std::to_string(k); }

using cue = CueMaker<GamePlaySceneCleaning::Stages>;
using Stages = GamePlaySceneCleaning::Stages;
using RoomCues = GamePlaySceneCleaning::RoomCues;

constexpr const char* kCompletion = "sounds/completion.mp3";

const RoomCues kEntry{
    cue::sound("sounds/level3/speaking/start.mp3"), cue::strip("btnsCome"), cue::wait(1.3),
    cue::stripLoop("btnAni1"), cue::set(&Stages::task1), cue::sound("sounds/level3/speaking/dustBin.mp3"),
};

/// The two collection stages a task button opens (the others open from an ending).
const RoomCues kCollectionOpenings[GamePlaySceneCleaning::CollectionCount] = {
    {cue::scene("binCome"), cue::wait(1), cue::step(GamePlaySceneCleaning::Trash), cue::wait(1.3)},
    {cue::scene("basketCome"), cue::wait(1), cue::step(GamePlaySceneCleaning::Clothes), cue::wait(1.3)},
    {}, {}, {},
};

/// After the last item of a collection is in place.
const RoomCues kCollectionEndings[GamePlaySceneCleaning::CollectionCount] = {
    {cue::sound(kCompletion), cue::burst(), cue::expression(), cue::wait(0.7),
     cue::scene("shoesDone"), cue::wait(1.5), cue::scene("binGo"), cue::wait(1),
     cue::stripLoop("btnAni2"), cue::set(&Stages::task2)},
    {cue::sound(kCompletion), cue::burst(), cue::expression(), cue::wait(0.7),
     cue::scene("basketGo"), cue::wait(1), cue::scene("kittyMove"), cue::stripLoop("btnAni3"), cue::set(&Stages::task3)},
    {cue::sound(kCompletion), cue::burst(), cue::expression(), cue::wait(0.7),
     cue::scene("flowerDone"), cue::wait(1.5), cue::scene("bulbGridcome"), cue::step(GamePlaySceneCleaning::Bulbs)},
    {cue::sound(kCompletion), cue::burst(), cue::expression(), cue::wait(0.7),
     cue::scene("blubDone"), cue::wait(1), cue::scene("pillowGridcome"), cue::wait(1),
     cue::step(GamePlaySceneCleaning::Cotton)},
    {cue::sound(kCompletion), cue::burst(), cue::expression(), cue::wait(0.7),
     cue::scene("needleCome"), cue::wait(1), cue::sceneLoop("needleAni1"), cue::set(&Stages::sewing1)},
};

/// After a rubbing is complete, once the tool has slid home (run on the tool).
const RoomCues kToolEndings[GamePlaySceneCleaning::ToolCount] = {
    {cue::wait(0.2), cue::show("btns/btn3/item"), cue::hide("brushDust"), cue::expression(),
     cue::wait(1), cue::stripLoop("btnAni4"), cue::set(&Stages::task4)},
    {cue::wait(0.2), cue::show("btns/btn4/item"), cue::hide("wiper"), cue::wait(0.2),
     cue::expression(), cue::wait(1), cue::stripLoop("btnAni5"), cue::set(&Stages::task5)},
    {cue::wait(0.2), cue::show("btns/btn5/item"), cue::hide("brushSpider"), cue::wait(0.2),
     cue::expression(), cue::stripPause(0), cue::scene("kittyMoveBack"), cue::wait(1), cue::scene("mirrorZoomInCome"),
     cue::wait(1), cue::sceneLoop("spongeAni"), cue::set(&Stages::sponge), cue::place("bar", {554, 504})},
    {cue::wait(0.2), cue::show("btns/btn3/item"), cue::hide("sponge"), cue::wait(0.2),
     cue::expression(), cue::scene("mirrorZoomInGo"), cue::wait(1), cue::scene("vaseZoominCome"), cue::wait(1),
     cue::step(GamePlaySceneCleaning::Flowers)},
};

/// The two needle passes.
const RoomCues kSewings[2] = {
    {cue::scene("needlemove1"), cue::soundLoop("sounds/level3/needle.mp3"), cue::wait(5), cue::stopSounds(),
     cue::burst(), cue::sound(kCompletion), cue::expression(), cue::wait(1.3), cue::sceneLoop("needleAni2"),
     cue::set(&Stages::sewing2), cue::sound("sounds/level3/speaking/wiper.mp3")},
    {cue::scene("needlemove2"), cue::soundLoop("sounds/level3/needle.mp3"), cue::wait(5), cue::stopSounds(),
     cue::burst(), cue::sound(kCompletion), cue::expression(), cue::wait(1.3), cue::scene("pillowDone"),
     cue::wait(1.8), cue::finish()},
};

}  // namespace

// ---- Creation -----------------------------------------------------------------------------------

Scene::Ptr GamePlaySceneCleaning::createScene() { return physicsSceneOf<GamePlaySceneCleaning>(); }

bool GamePlaySceneCleaning::init(PhysicsWorld* world) {
    if (!loadAd::init()) return false;
    Engine& engine = Engine::current();
    engine.textures().removeAll();

    addBlackBand(*this);
    resetState();
    setPhyWorld(world);
    listenForPlay(*this);

    if (auto root = layout::load("level3.csb")) {
        root_ = root.get();
        addChild(root, 0);
    }
    addParticles();
    if (root_) {
        startLayoutTimelines();
        findNodes();
    }
    addSideControls();
    return true;
}

void GamePlaySceneCleaning::resetState() {
    for (int c = 0; c < CollectionCount; ++c) {
        CollectionState& state = collections_[c];
        const CollectionSpec& spec = kCollections[c];
        state = {};
        state.items.assign(spec.count, nullptr);
        state.home.assign(spec.count, Vec2{});
        state.rest.assign(spec.rest.begin(), spec.rest.begin() + spec.count);
        state.available.assign(spec.count, false);
        state.dragging.assign(spec.count, false);
    }
    tools_ = {};
    rubbingSound_ = false;
    stages_ = {};
}

void GamePlaySceneCleaning::addParticles() {
    burst_ = addBurst(*this);
    trail_ = addTrail(*this);
    for (int t = 0; t < ToolCount; ++t) {
        if (!root_) break;
        tools_[t].particle = dynamic_cast<ParticleSystem*>(root_->find(kTools[t].particle));
        if (tools_[t].particle) tools_[t].particle->stopSystem();
    }
}

void GamePlaySceneCleaning::startLayoutTimelines() {
    sceneTimeline_ = runTimeline(root_, "level3.csb");
    pauseAt(sceneTimeline_, 0);
    kitty_ = root_->find("kitty");
    runKittyTimelines(kitty_, "level3_Kitty.csb", kittyAction_, kittyBreathing_);
    btns_ = root_->find("btns");
    btnsTimeline_ = runTimeline(btns_, "level3_btns.csb");
    pauseAt(btnsTimeline_, 0);
    curtains_ = root_->find("curtains");
    curtainsTimeline_ = runTimeline(curtains_, "level3_Curtains.csb");
    pauseAt(curtainsTimeline_, 0);
    play(curtainsTimeline_, "curtainsAni", true);
}

void GamePlaySceneCleaning::findNodes() {
    if (Node* bar = root_->find("bar")) {
        rubbing_.bar().attach(bar, bar->child("bar1"));
        bar->setVisible(false);
    }

    for (int k = 1; k <= 5 && btns_; ++k) {
        btn_[k - 1] = btns_->find(numbered("btn", k));
        if (btn_[k - 1]) btnItem_[k - 1] = btn_[k - 1]->child("item");
    }

    for (int c = 0; c < CollectionCount; ++c)
        for (int k = 1; k <= kCollections[c].count; ++k)
            collections_[c].items[k - 1] = root_->find(numbered(kCollections[c].item, k));

    for (int c = 0; c < CollectionCount; ++c) collections_[c].target = root_->find(kCollections[c].target);
    for (int t = 0; t < ToolCount; ++t) {
        tools_[t].tool = root_->find(kTools[t].tool);
        tools_[t].target = root_->find(kTools[t].target);
        tools_[t].faded = root_->findPath(kTools[t].faded);
    }
    needle_ = root_->find("needle");

    moreGames_ = root_->find("moreGames");
    if (moreGames_) {
        moreGames_->setVisible(false);
        moreGames_->setLocalZOrder(5);
        moreGames_->setScale(0);
    }
}

void GamePlaySceneCleaning::addSideControls() {
    sideControls_.add(*this, {.home = {50, 50},
                              .next = {50, 170},
                              .camera = {50, 230},
                              .sound = {50, 110},
                              .cameraHidden = true,
                              .nextActivity = 4});
    sideControls_.onCapture = [this] {
        if (burst_) burst_->stopSystem();
    };
}

void GamePlaySceneCleaning::setPhyWorld(PhysicsWorld* world) {
    world_ = world;
    addScreenEdges(*this);
}

// ---- Entry --------------------------------------------------------------------------------------

void GamePlaySceneCleaning::onEnter() {
    loadInterAd(this, nullptr);
    handPointer_ = addHandPointer(*this);
    if (auto dialog = exitMenu::createExitMenu(nullptr, this)) {
        exitLayer_ = dialog.get();
        dialog->setGlobalZOrder(10);
        addChild(dialog, 30);
    }
}

void GamePlaySceneCleaning::onEnterTransitionDidFinish() {
    runEntrySequence();
}

void GamePlaySceneCleaning::runEntrySequence() {
    stopAllEffect();
    runKittyIdleLoop(*this, kittyAction_, nullptr);
    runCues(this, kEntry);
}

// ---- Stage chain --------------------------------------------------------------------------------

void GamePlaySceneCleaning::playExpression() { game::playExpression(*this); }

void GamePlaySceneCleaning::burst() {
    if (burst_) burst_->resetSystem();
}

/// Item 1 becomes available and every item's current place becomes its home.
void GamePlaySceneCleaning::startCollection(Collection c) {
    CollectionState& state = collections_[c];
    playScene(numbered(kCollections[c].highlightAnim, 1), true);
    // The other items are opened one by one in dragItem(), each after the drop of the one before.
    state.available[0] = true;
    for (size_t i = 0; i < state.items.size(); ++i)
        if (state.items[i]) state.home[i] = state.items[i]->position();
}

void GamePlaySceneCleaning::openCollectionStage(Collection c) { runCues(this, kCollectionOpenings[c]); }

void GamePlaySceneCleaning::collectionEnding(Collection c) { runCues(this, kCollectionEndings[c]); }

void GamePlaySceneCleaning::toolEnding(Tool t) {
    Node* tool = tools_[t].tool;
    if (!tool) return;
    RoomCues cues{cue::slide(kTools[t].home)};
    cues.insert(cues.end(), kToolEndings[t].begin(), kToolEndings[t].end());
    runCues(tool, cues);
}

void GamePlaySceneCleaning::sewingSequence(int step) { runCues(this, kSewings[step - 1]); }

void GamePlaySceneCleaning::runCues(Node* runner, const RoomCues& cues) {
    game::runCues<Stages>(*runner, runner == this, cues, [this](const RoomCue& c) { applyCue(c); });
}

void GamePlaySceneCleaning::applyCue(const RoomCue& c) {
    const CueStage<Stages> stage{.layer = *this,
                                 .flags = stages_,
                                 .scene = sceneTimeline_,
                                 .kitty = kittyAction_,
                                 .breath = kittyBreathing_,
                                 .strip = btnsTimeline_,
                                 .burst = burst_};
    if (applyStageCue(stage, c)) return;
    using K = RoomCue::Kind;
    switch (c.kind) {
        case K::show: setShown(root_ ? root_->findPath(c.name) : nullptr, true); break;
        case K::hide: setShown(root_ ? root_->findPath(c.name) : nullptr, false); break;
        case K::place:
            if (Node* n = root_ ? root_->findPath(c.name) : nullptr) n->setPosition(c.point);
            break;
        case K::step: startCollection(Collection(int(c.value))); break;
        case K::finish: finish(); break;
        default: break;
    }
}

void GamePlaySceneCleaning::finish() {
    sideControls_.finish(kActivity, burst_);
}

// ---- Touch began --------------------------------------------------------------------------------

bool GamePlaySceneCleaning::onTouchBegan(Touch& touch) {
    const auto at = sideControls_.began(touch, trail_);
    if (!at) return false;
    const Vec2 p = at->local;

    if (task(1) && hit(btn_[0], p)) {
        playEffect("sounds/selection.mp3");
        pauseStrip(kStripStillFrame);
        setShown(handPointer_, false);
        task(1) = false;
        openCollectionStage(Trash);
    }
    if (pickItem(Trash, p)) return true;

    if (task(2) && hit(btn_[1], p)) {
        playEffect("sounds/selection.mp3");
        pauseStrip(kStripStillFrame);
        setShown(handPointer_, false);
        task(2) = false;
        openCollectionStage(Clothes);
    }
    if (pickItem(Clothes, p)) return true;

    for (Tool t : {BrushDust, Wiper, BrushSpider})
        if (stageFlag(t) && hit(btn_[kTools[t].button - 1], p)) pickTool(t);

    if (stages_.sponge && hit(tools_[Sponge].tool, p)) pickTool(Sponge);

    for (Collection c : {Flowers, Bulbs, Cotton})
        if (pickItem(c, p)) return true;

    if (stages_.sewing1 && hit(needle_, p)) {
        playEffect("sounds/selection.mp3");
        setShown(handPointer_, false);
        stages_.sewing1 = false;
        sewingSequence(1);
    }
    if (stages_.sewing2 && hit(needle_, p)) {
        playEffect("sounds/selection.mp3");
        setShown(handPointer_, false);
        stages_.sewing2 = false;
        sewingSequence(2);
    }
    return true;
}

bool GamePlaySceneCleaning::pickItem(Collection c, Vec2 p) {
    CollectionState& state = collections_[c];
    for (size_t i = 0; i < state.items.size(); ++i) {
        Node* item = state.items[i];
        if (!state.available[i] || !hit(item, p)) continue;
        playEffect("sounds/selection.mp3");
        if (c == Trash) item->setVisible(true);
        pauseScene(state.rest[i]);
        state.selected = int(i) + 1;
        state.dragging[i] = true;
        showAt(handPointer_, kCollections[c].hand);
        return true;
    }
    return false;
}

void GamePlaySceneCleaning::pickTool(Tool t) {
    // The sponge is taken from the room, the other tools from the button strip.
    rubbing_.takeUp(t == Sponge ? sceneTimeline_ : btnsTimeline_, t == Sponge ? kSpongeRestFrame : kStripStillFrame);
    tools_[t].active = true;
    if (t != Sponge) {
        setShown(btnItem_[kTools[t].button - 1], false);
        setShown(tools_[t].tool, true);
    }
    showAt(handPointer_, kTools[t].hand);
}

bool& GamePlaySceneCleaning::stageFlag(Tool t) {
    return t == Sponge ? stages_.sponge : task(kTools[t].button);
}

// ---- Touch moved --------------------------------------------------------------------------------

void GamePlaySceneCleaning::onTouchMoved(Touch& touch) {
    const Vec2 p = toNode(touch.location);
    if (trail_) trail_->setPosition(p);
    for (const MoveTarget& m : kMoveOrder) {
        if (m.isTool)
            dragTool(Tool(m.index), p);
        else
            dragItem(Collection(m.index), p);
    }
}

void GamePlaySceneCleaning::dragItem(Collection c, Vec2 p) {
    CollectionState& state = collections_[c];
    if (state.selected < 1) return;
    const size_t i = size_t(state.selected - 1);
    Node* item = state.items[i];
    if (!item || !state.available[i] || !state.dragging[i]) return;

    item->setPosition(p);
    if (trail_) trail_->stopSystem();
    if (!overlap(item, state.target)) return;

    setShown(handPointer_, false);
    state.dragging[i] = false;
    state.available[i] = false;
    const CollectionSpec& spec = kCollections[c];
    const int s = state.selected;
    std::vector<FinitePtr> steps = {
        act::call([this, &spec, s] {
            playScene(numbered(spec.dropAnim, s));
            playEffect(spec.dropSound);
        }),
        act::delay(1),
    };
    if (s == spec.count) {
        steps.push_back(act::call([this, c] { collectionEnding(c); }));
    } else {
        steps.push_back(act::call([this, c, s] {
            playExpression();
            burst();
            collections_[c].available[size_t(s)] = true;
            playScene(numbered(kCollections[c].highlightAnim, s + 1), true);
        }));
    }
    runAction(act::sequence(std::move(steps)));
}

void GamePlaySceneCleaning::dragTool(Tool t, Vec2 p) {
    ToolState& tool = tools_[t];
    if (!stageFlag(t) || !tool.active || !tool.tool) return;
    const RubbingDef def{.dragged = tool.tool,
                         .target = tool.target,
                         .trailFollows = false,
                         .hint = handPointer_,
                         .workSound = kTools[t].sound,
                         .kitty = nullptr,
                         .kittyLoop = nullptr,
                         .particles = {tool.particle},
                         .perMove = {{tool.faded, -1}},
                         .ends = OpacityEnds::stopAtZero};
    switch (rubbing_.move(def, p, trail_)) {
        case RubMove::away: return;
        case RubMove::full: completeTool(t); return;
        case RubMove::counted: break;
    }
    if (t == BrushDust && rubbing_.bar().fill() > 0.8f) setShown(tools_[BrushDust].faded, false);
}

void GamePlaySceneCleaning::completeTool(Tool t) {
    ToolState& tool = tools_[t];
    rubbing_.finish();
    if (t == BrushDust) setShown(tools_[BrushDust].faded, false);
    if (tool.faded) tool.faded->setOpacity(0);
    if (tool.particle) tool.particle->stopSystem();
    playEffect("sounds/completion.mp3");
    burst();
    tool.active = false;
    stageFlag(t) = false;
    toolEnding(t);
}

// ---- Touch ended --------------------------------------------------------------------------------

void GamePlaySceneCleaning::onTouchEnded(Touch&) {
    if (trail_) trail_->stopSystem();
    for (Collection c : {Trash, Clothes, Flowers, Bulbs, Cotton}) releaseItem(c);
    for (Tool t : {BrushDust, Wiper, BrushSpider, Sponge}) releaseTool(t);
}

// A touch taken away counts as a lifted finger; otherwise the item or tool would stay in hand and
// a rubbing loop would play on.
void GamePlaySceneCleaning::onTouchCancelled(Touch& touch) { onTouchEnded(touch); }

void GamePlaySceneCleaning::releaseItem(Collection c) {
    CollectionState& state = collections_[c];
    if (state.selected < 1) return;
    const size_t i = size_t(state.selected - 1);
    if (!state.dragging[i]) return;
    state.dragging[i] = false;
    disableSceneTouch();
    setShown(handPointer_, false);
    if (state.items[i]) state.items[i]->runAction(act::moveTo(0.2, state.home[i]));
    const std::string highlight = numbered(kCollections[c].highlightAnim, state.selected);
    runAction(act::sequence({
        act::delay(0.2),
        act::call([this, highlight] {
            playScene(highlight, true);
            enableSceneTouch();
        }),
    }));
}

void GamePlaySceneCleaning::releaseTool(Tool t) {
    ToolState& tool = tools_[t];
    if (!tool.active) return;
    rubbing_.letGo(handPointer_, nullptr, {tool.particle});
    tool.active = false;
    if (!tool.tool) {
        enableSceneTouch();
        return;
    }
    FinitePtr afterRelease;
    if (t == Sponge) {
        afterRelease = act::call([this] { playScene("spongeAni", true); });
    } else {
        const int k = kTools[t].button;
        Node* node = tool.tool;
        afterRelease = act::call([this, node, k] {
            setShown(btnItem_[k - 1], true);
            node->setVisible(false);
            playStrip(numbered("btnAni", k), true);
        });
    }
    tool.tool->runAction(act::sequence({
        act::moveTo(0.2, kTools[t].home),
        act::delay(0.2),
        afterRelease,
        act::call([this] { enableSceneTouch(); }),
    }));
}

// ---- Timelines ----------------------------------------------------------------------------------

void GamePlaySceneCleaning::playScene(const std::string& name, bool loop) {
    // Without a timeline nothing is played, but the stages still advance, since they are timed by
    // delays and not by the end of a clip.
    if (sceneTimeline_) sceneTimeline_->play(name, loop);
}

void GamePlaySceneCleaning::pauseScene(int frame) {
    if (sceneTimeline_) sceneTimeline_->gotoFrameAndPause(frame);
}

void GamePlaySceneCleaning::playStrip(const std::string& name, bool loop) {
    if (btnsTimeline_) btnsTimeline_->play(name, loop);
}

void GamePlaySceneCleaning::pauseStrip(int frame) {
    if (btnsTimeline_) btnsTimeline_->gotoFrameAndPause(frame);
}

// ---- State for tests ----------------------------------------------------------------------------

bool GamePlaySceneCleaning::itemAvailable(Collection c, int k) const {
    const auto& s = collections_[c];
    // k counts from 1. Zero would pass the size test and then wrap to a huge index, so the lower
    // bound is tested first; a number outside the collection gives false.
    return k >= 1 && size_t(k) <= s.available.size() && s.available[size_t(k - 1)];
}

bool GamePlaySceneCleaning::itemDragging(Collection c, int k) const {
    const auto& s = collections_[c];
    return k >= 1 && size_t(k) <= s.dragging.size() && s.dragging[size_t(k - 1)];
}

Vec2 GamePlaySceneCleaning::homePosition(Collection c, int k) const {
    const auto& s = collections_[c];
    // Holds the default position until startCollection() has recorded the homes, and gives the
    // same for a number out of range.
    return k >= 1 && size_t(k) <= s.home.size() ? s.home[size_t(k - 1)] : Vec2{};
}

int GamePlaySceneCleaning::restFrame(Collection c, int k) const {
    const auto& s = collections_[c];
    // restFrame(Cotton, 2) is 2820; a number outside the collection gives 0.
    return k >= 1 && size_t(k) <= s.rest.size() ? s.rest[size_t(k - 1)] : 0;
}

}  // namespace game
