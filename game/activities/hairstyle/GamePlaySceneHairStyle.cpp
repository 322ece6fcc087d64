#include "game/activities/hairstyle/GamePlaySceneHairStyle.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "engine/core/layout.h"
#include "engine/core/particle.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "engine/core/timeline.h"
#include "game/ads/exitMenu.h"
#include "game/app/keys.h"
#include "game/base/Rubbing.h"
#include "game/base/SceneKit.h"
#include "game/base/create.h"

namespace game {

using namespace engine;
using Self = GamePlaySceneHairStyle;

namespace {

constexpr const char* kLayout = "level1.csb";
constexpr const char* kKitty1 = "level1_kitty1.csb";
constexpr const char* kKitty2 = "level1_kitty2.csb";
constexpr const char* kKitty1_0 = "level1_kitty1_0.csb";
constexpr const char* kCurtains = "level1_Curtains.csb";

constexpr const char* kSelection = "sounds/selection.mp3";
constexpr const char* kCompletion = "sounds/completion.mp3";

constexpr Vec2 kHandPoint{561, 439};
constexpr Vec2 kFlightEnd{500, 363};
constexpr Vec2 kBrushBar{296, 504.7f};

// A node that is not a sprite is left as it is, because the cast then gives null.
void setPicture(Node* node, const std::string& picture) {
    if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setTexture(picture);
}

void fadeNode(Node* n, uint8_t o) {
    if (n) n->setOpacity(o);
}

void scaleNode(Node* n, float s) {
    if (n) n->setScale(s);
}

/// "<prefix><n>.png" with n counted from 1.
std::string numbered(const std::string& prefix, int i) { return prefix + std::to_string(i + 1) + ".png"; }

// Gives null for a null parent, a missing child or a child of another type, so callers can store
// the result unchecked and rely on the null tests in stop and restart.
ParticleSystem* particleBelow(Node* parent, const char* name) {
    return parent ? dynamic_cast<ParticleSystem*>(parent->child(name)) : nullptr;
}

}  // namespace

// ---- The tools ---------------------------------------------------------------------------------

/// What a tool's pick-up changes, undone when it goes home.
enum class Look { None, Tilt, SwapShower, SwapTowel, HideStones };

using cue = CueMaker<Self>;

/// The screen's own cue steps.
enum HairStep : int {
    kLookUndone,    // the running tool's pick-up look is undone
    kHairCurled,    // the straight hair gives way to the curls
    kCurlsBreathe,  // the curled kitty breathes once
};

struct Self::RubStep {
    struct Step {
        NodeField layer;
        // Signed opacity change on the 0 to 255 scale; rub clamps the sum.
        int delta;
    };
    struct Final {
        NodeField layer;
        // Exact opacity set at the end. It closes the gap left by the counted moves, which stop a
        // little short of the full 255 range.
        uint8_t value;
    };
    const char* workSound = nullptr;       // looped while the tool works
    const char* kittyLoop = nullptr;       // looped on the kitty action timeline, or nullptr
    std::vector<Step> perMove{};           // applied on every counted move
    std::vector<Final> atCompletion{};
    const char* extraSound = nullptr;      // at completion, or nullptr
    const char* speech = nullptr;          // said as the tool leaves, or nullptr
    HairCues closing{};                    // after the 0.2 s slide home
};

struct Self::Tool {
    NodeField touched = nullptr;
    Flag ready = nullptr, held = nullptr;
    int restFrame = 0;
    Look look = Look::None;
    NodeField dragged = nullptr;
    Vec2 home{};
    const char* prompt = nullptr;
    std::vector<ParticleField> particles{};  // kept running while it works; the first is watched
    bool leavesTrail = false;                // the trail particle keeps running during the drag
    bool pausesKitty = false;                // the release holds the kitty action timeline at 0
    const RubStep* rubbing = nullptr;        // nullptr: a contact tool
    void (Self::*effect)() = nullptr;        // a contact tool's timed effect
};

// RubStep tools, in the order shampoo, shower, towel, comb, paint brush.
const Self::RubStep Self::kRubbings[5] = {
    {
        .workSound = "sounds/spa/drop.mp3",
        .kittyLoop = "ani2",
        .perMove = {{&Self::foam_, +1}},
        .atCompletion = {{&Self::foam_, 255}},
        .extraSound = "sounds/makeup/1.mp3",
        .closing = {cue::wait(0.2), cue::step(kLookUndone), cue::kitty("ani1"), cue::expression(), cue::wait(1),
            cue::sceneLoop("showerAni"), cue::set(&Self::showerReady)},
    },
    {
        .workSound = "sounds/spa/shower.mp3",
        .kittyLoop = "ani2",
        .perMove = {{&Self::waterDrops_, +1}, {&Self::foam_, -1}},
        .atCompletion = {{&Self::foam_, 0}, {&Self::waterDrops_, 255}},
        .extraSound = "sounds/makeup/1.mp3",
        .closing = {cue::wait(0.2), cue::step(kLookUndone), cue::kitty("ani1"), cue::expression(), cue::wait(1),
            cue::sceneLoop("towelAni"), cue::set(&Self::towelReady), cue::sound("sounds/spa/speaking/towel.mp3")},
    },
    {
        .workSound = "sounds/spa/towel.mp3",
        .perMove = {{&Self::waterDrops_, -1}},
        .atCompletion = {{&Self::waterDrops_, 0}},
        .extraSound = "sounds/makeup/1.mp3",
        .closing = {cue::wait(0.2), cue::step(kLookUndone), cue::expression(), cue::wait(1), cue::sceneLoop("combAni"),
            cue::set(&Self::combReady)},
    },
    {
        .workSound = "sounds/spa/combing.mp3",
        .kittyLoop = "ani3",
        .perMove = {{&Self::hairFront_, +1}, {&Self::hairCut_, +1}, {&Self::hairFront_0_, -1},
            {&Self::hairback_, -1}},
        .atCompletion = {{&Self::hairback_, 0}, {&Self::hairFront_0_, 0}, {&Self::hairFront_, 255},
            {&Self::hairCut_, 255}},
        .speech = "sounds/spa/speaking/hairDone.mp3",
        .closing = {cue::wait(0.4), cue::step(kLookUndone), cue::kitty("ani1"), cue::expression(), cue::wait(1),
            cue::scene("scissorCome"), cue::wait(1), cue::sceneLoop("scissorAni"), cue::set(&Self::scissorReady)},
    },
    {
        .workSound = "sounds/spa/brush_hair.mp3",
        .kittyLoop = "ani3",
        .perMove = {{&Self::hairColor_0_, +1}},
        .atCompletion = {{&Self::hairColor_0_, 255}},
        .speech = "sounds/spa/speaking/hairDone.mp3",
        .closing = {cue::wait(0.2), cue::step(kLookUndone), cue::scene("paintBrushGo"), cue::kitty("ani1"),
            cue::expression(), cue::wait(1), cue::sceneLoop("btnAni3"), cue::set(&Self::btn3Ready)},
    },
};

// Every drag tool, in the order touches examine them.
const Self::Tool Self::kTools[7] = {
    {
        .touched = &Self::shampoo_,
        .ready = &Self::shampooReady,
        .held = &Self::shampooHeld,
        .restFrame = 70,
        .look = Look::Tilt,
        .dragged = &Self::shampoo_,
        .home = {94, 164},
        .prompt = "shampooAni",
        .particles = {&Self::shampooDrop_, &Self::bubbles_},
        .pausesKitty = true,
        .rubbing = &kRubbings[0],
    },
    {
        .touched = &Self::shower_,
        .ready = &Self::showerReady,
        .held = &Self::showerHeld,
        .restFrame = 120,
        .look = Look::SwapShower,
        .dragged = &Self::shower1_,
        .home = {504, 87},
        .prompt = "showerAni",
        .particles = {&Self::showerDrop_},
        .pausesKitty = true,
        .rubbing = &kRubbings[1],
    },
    {
        .touched = &Self::towel_,
        .ready = &Self::towelReady,
        .held = &Self::towelHeld,
        .restFrame = 170,
        .look = Look::SwapTowel,
        .dragged = &Self::towel1_,
        .home = {302.23f, 171.53f},
        .prompt = "towelAni",
        .leavesTrail = true,
        .pausesKitty = true,
        .rubbing = &kRubbings[2],
    },
    {
        .touched = &Self::comb_,
        .ready = &Self::combReady,
        .held = &Self::combHeld,
        .restFrame = 220,
        .dragged = &Self::comb_,
        .home = {731.13f, 134.77f},
        .prompt = "combAni",
        .particles = {&Self::hairFallC_},
        .pausesKitty = true,
        .rubbing = &kRubbings[3],
    },
    {
        .touched = &Self::scissor_,
        .ready = &Self::scissorReady,
        .held = &Self::scissorHeld,
        .restFrame = 300,  // the first frame of its own prompt, where the finger found it
        .dragged = &Self::scissor_,
        .home = {740.98f, 129.56f},
        .prompt = "scissorAni",
        .pausesKitty = true,
        .effect = &Self::startScissorEffect,
    },
    {
        .touched = &Self::paintBrush_,
        .ready = &Self::brushReady,
        .held = &Self::brushHeld,
        .restFrame = 790,
        .dragged = &Self::paintBrush_,
        .home = {752.21f, 216.55f},
        .prompt = "paintBrushAni",
        .particles = {&Self::paintStar_},
        .pausesKitty = true,
        .rubbing = &kRubbings[4],
    },
    {
        .touched = &Self::rollerMachine_,
        .ready = &Self::rollerReady,
        .held = &Self::rollerHeld,
        .restFrame = 1040,
        .look = Look::HideStones,
        .dragged = &Self::rollerMachine_,
        .home = {519, 101},
        .prompt = "rollerAni",
        .effect = &Self::startRollerEffect,
    },
};

// ---- The grids ---------------------------------------------------------------------------------

struct Self::Grid {
    int button = 0;                          // index into btns_ (btn1 is 0)
    Flag buttonReady = nullptr;
    int restFrame = 0;
    Flag page1 = nullptr, page2 = nullptr;
    std::array<Node*, 6> Self::*items = nullptr;
    Flag pickOpen = nullptr;                 // an extra flag the choice needs, or nullptr
    void (Self::*choose)(int i, Vec2 p) = nullptr;
};

const Self::Grid Self::kGrids[3] = {
    {
        .button = 0,
        .buttonReady = &Self::btn1Ready,
        .restFrame = 640,
        .page1 = &Self::hairPage1,
        .page2 = &Self::hairPage2,
        .items = &Self::hairItems_,
        .choose = &Self::chooseHair,
    },
    {
        .button = 1,
        .buttonReady = &Self::btn2Ready,
        .restFrame = 690,
        .page1 = &Self::colorPage1,
        .page2 = &Self::colorPage2,
        .items = &Self::colorItems_,
        .pickOpen = &Self::colorPickOpen,
        .choose = &Self::chooseColor,
    },
    {
        .button = 2,
        .buttonReady = &Self::btn3Ready,
        .restFrame = 890,
        .page1 = &Self::stonePage1,
        .page2 = &Self::stonePage2,
        .items = &Self::stoneItems_,
        .choose = &Self::chooseStone,
    },
};

// ---- Timed sequences ---------------------------------------------------------------------------

/// Once the entry transition has finished.
const Self::HairCues Self::kOpening{
    cue::wait(0.7), cue::sound("sounds/spa/speaking/start.mp3"), cue::scene("toolsCome"), cue::wait(1.3),
    cue::sceneLoop("shampooAni"), cue::set(&Self::shampooReady), cue::sound("sounds/spa/speaking/shampoo.mp3"),
};

/// The scissors touched the head: the cut hair fades (on "hairCut"), then the first grid button.
const Self::HairCues Self::kScissorCut{
    cue::soundLoop("sounds/spa/scissor.mp3"), cue::scene("scissorMove"), cue::fadeOut(2.5), cue::wait(0.5),
    cue::stopSounds(), cue::kitty("ani1"), cue::expression(), cue::sparkle(),
    cue::wait(1), cue::sceneLoop("btnAni1"), cue::set(&Self::btn1Ready),
};

/// The stone is confirmed: the buttons leave and the roller comes.
const Self::HairCues Self::kRollerComing{
    cue::expression(), cue::wait(1), cue::scene("btngoo"), cue::wait(1), cue::scene("rolllerCome"), cue::wait(1),
    cue::sceneLoop("rollerAni"), cue::set(&Self::rollerReady),
};

/// The roller touched the head: it fades out twice, the hair curls between, then the finish.
const Self::HairCues Self::kRollerCurl{
    cue::soundLoop("sounds/spa/staitner.mp3"), cue::scene("rollerzMOve"), cue::fadeOut(2.5), cue::step(kHairCurled),
    cue::fadeOut(1.8), cue::stopSounds(), cue::step(kCurlsBreathe), cue::expression(), cue::sparkle(), cue::wait(2),
    cue::finish(),
};

// ---- Creation -----------------------------------------------------------------------------------

Scene::Ptr Self::createScene() { return physicsSceneOf<Self>(); }

bool Self::init(PhysicsWorld* world) {
    if (!loadAd::init()) return false;
    auto& engine = Engine::current();
    engine.textures().removeAll();
    setSceneScale(this);

    addBlackBand(*this);
    styleAnchors = {Vec2{-65.83f, 81.47f}, Vec2{20.36f, 64.7f},   Vec2{-138.33f, 89.4f},
                    Vec2{-156.71f, 48.86f}, Vec2{-91.39f, 96.01f}, Vec2{-115.21f, 86.14f}};

    setPhyWorld(world);
    listenForPlay(*this);

    burst_ = addBurst(*this);
    trail_ = addTrail(*this);
    rootHolder_ = layout::load(kLayout);
    root_ = rootHolder_.get();
    sceneTimeline_ = layout::timeline(kLayout);

    startLayoutTimelines();
    findNodes();
    addSideControls();
    return true;
}

void Self::setPhyWorld(PhysicsWorld* world) {
    world_ = world;
    addScreenEdges(*this);
}

void Self::addSideControls() {
    sideControls_.add(*this, {.home = {910, 50},
                              .next = {910, 230},
                              .camera = {910, 110},
                              .sound = {910, 170},
                              .nextActivity = 2});
    sideControls_.onCapture = [this] {
        stopParticles(burst_);
        stopParticles(shineStars_);
    };
}

void Self::findNodes() {
    if (!root_) return;
    Node* r = root_;

    shineStars_ = particleBelow(r, "shineStars");
    paintStar_ = particleBelow(r, "paintStar");
    hairFallC_ = particleBelow(r, "hairFallC");
    bubbles_ = particleBelow(r, "bubbles");

    shampoo_ = r->child("shampoo");
    shower_ = r->child("shower");
    shower1_ = r->child("shower1");
    towel_ = r->child("towel");
    towel1_ = r->child("towel1");
    comb_ = r->child("comb");
    scissor_ = r->child("scissor");
    paintBrush_ = r->child("paintBrush");
    rollerMachine_ = r->child("rollerMachine");
    bowl_ = r->child("bowl");
    dummyHead_ = r->child("dummyHead");
    selecItem_ = r->child("selecItem");
    showerDrop_ = particleBelow(shower1_, "showerDrop");
    shampooDrop_ = particleBelow(shampoo_, "shampooDrop");
    for (ParticleSystem* p : {shineStars_, paintStar_, hairFallC_, bubbles_, showerDrop_, shampooDrop_}) stopParticles(p);

    for (int i = 0; i < 3; ++i) btns_[size_t(i)] = r->child("btn" + std::to_string(i + 1));
    grid2_ = r->child("grid2");
    if (grid2_) {
        upBtn_ = grid2_->child("upBtn");
        downBtn_ = grid2_->child("downBtn");
        for (int i = 0; i < 6; ++i) {
            const std::string n = std::to_string(i + 1);
            hairItems_[size_t(i)] = grid2_->child("hair" + n);
            colorItems_[size_t(i)] = grid2_->child("color" + n);
            stoneItems_[size_t(i)] = grid2_->child("stone" + n);
        }
        for (auto* row : {&hairItems_, &colorItems_, &stoneItems_})
            for (Node* item : *row) scaleNode(item, 0);
        grid2_->setVisible(false);
    }
    tickBtn_ = r->child("tickBtn");
    Node* bar = r->child("bar");
    rubbing_.bar().attach(bar, bar ? bar->child("bar1") : nullptr);
    moreGames_ = r->child("moreGames");
    setShown(selecItem_, false);
    setShown(tickBtn_, false);
    setShown(bar, false);
    if (moreGames_) {
        moreGames_->setVisible(false);
        moreGames_->setLocalZOrder(5);
        moreGames_->setScale(0);
    }

    if (kitty1_) {
        Node* hair = kitty1_->findPath("centreBone/faceBone/hairBone");
        if (hair) {
            hairFront_ = hair->child("hairFront");
            hairCut_ = hair->child("hairCut");
            hairColor_ = hair->child("hairColor");
            hairColor_0_ = hair->child("hairColor_0");
            stone_ = hair->child("stone");
            hairback_ = hair->findPath("hairBackBone/hairback");
            hairFront_0_ = hair->findPath("foamBone/hairFront_0");
            waterDrops_ = hair->findPath("foamBone/waterDrops");
            foam_ = hair->findPath("foamBone/foam");
        }
    }
    for (Node* n : {hairFront_, hairCut_, hairColor_, hairColor_0_, waterDrops_, foam_}) fadeNode(n, 0);
    for (Node* n : {hairback_, hairFront_0_}) fadeNode(n, 255);
    setShown(stone_, false);
    if (kitty1_0_) {
        hairStraight_ = kitty1_0_->findPath("centreBone/faceBone/hairBone/hairStraight");
        hairCurl_ = kitty1_0_->findPath("centreBone/faceBone/hairBone/hairCurl");
    }
    fadeNode(hairStraight_, 255);
    fadeNode(hairCurl_, 0);
}

void Self::startLayoutTimelines() {
    if (!root_) return;
    kitty1_ = root_->child("kitty1");
    runKittyTimelines(kitty1_, kKitty1, kittyAction_, kittyBreathing_);

    kitty2_ = root_->child("kitty2");
    runKittyTimelines(kitty2_, kKitty2, kitty2Action_, kitty2Breathing_);

    kitty1_0_ = root_->child("kitty1_0");
    kitty1_0Breathing_ = runTimeline(kitty1_0_, kKitty1_0);
    play(kitty1_0Breathing_, "breathing", true);

    curtains_ = root_->child("curtains");
    curtainsTimeline_ = runTimeline(curtains_, kCurtains);
    pauseAt(curtainsTimeline_, 0);
    play(curtainsTimeline_, "curtainsAni", true);
}

// ---- Entry -------------------------------------------------------------------------------------

void Self::onEnter() {
    loadInterAd(this, nullptr);

    if (rootHolder_) addChild(rootHolder_, 0);

    if (root_ && sceneTimeline_) root_->runAction(sceneTimeline_);
    pauseScene(0);
    stopParticles(bubbles_);
    fadeNode(waterDrops_, 0);
    fadeNode(foam_, 0);

    handPointer_ = addHandPointer(*this);

    exitMenu_ = exitMenu::createExitMenu(nullptr, this);
    if (exitMenu_) {
        exitMenu_->setGlobalZOrder(10);
        addChild(exitMenu_, 30);
    }

}

void Self::onEnterTransitionDidFinish() {
    stopAllEffect();

    runKittyIdleLoop(*this, kitty2Action_, "sounds/cat.mp3");

    runCues(*this, kOpening);
}

// ---- Touch began -------------------------------------------------------------------------------

bool Self::onTouchBegan(Touch& touch) {
    const auto at = sideControls_.began(touch, trail_);
    if (!at) return false;
    const Vec2 w = at->world, p = at->local;

    for (int t = 0; t < 5; ++t) pickUp(kTools[t], p);
    gridTouched(kGrids[0], p, w);
    gridTouched(kGrids[1], p, w);
    pickUp(kTools[5], p);
    gridTouched(kGrids[2], p, w);
    tickTouched(p);
    pickUp(kTools[6], p);
    return true;
}

// ---- Drag tools --------------------------------------------------------------------------------

void Self::pickUp(const Tool& tool, Vec2 p) {
    Node* touched = node(tool.touched);
    if (!hit(touched, p) || !(this->*tool.ready)) return;
    rubbing_.takeUp(sceneTimeline_, tool.restFrame);
    this->*tool.held = true;
    switch (tool.look) {
        case Look::Tilt: touched->setRotation(-40); break;
        case Look::SwapShower:
            setShown(shower_, false);
            setShown(shower1_, true);
            break;
        case Look::SwapTowel:
            setShown(towel_, false);
            setShown(towel1_, true);
            break;
        case Look::HideStones:
            for (Node* item : stoneItems_) scaleNode(item, 0);
            break;
        case Look::None: break;
    }
    showAt(handPointer_, kHandPoint);
}

void Self::undoLook(const Tool& tool) {
    switch (tool.look) {
        case Look::Tilt:
            if (Node* n = node(tool.touched)) n->setRotation(0.1f);
            break;
        case Look::SwapShower:
            setShown(shower1_, false);
            setShown(shower_, true);
            break;
        case Look::SwapTowel:
            setShown(towel1_, false);
            setShown(towel_, true);
            break;
        case Look::HideStones:
        case Look::None: break;
    }
}

void Self::onTouchMoved(Touch& touch) {
    const Vec2 p = toNode(touch.location);
    if (trail_) trail_->setPosition(p);
    // Every row is tried, but only a tool that is both ready and held reacts.
    for (const Tool& tool : kTools) drag(tool, p);
}

void Self::drag(const Tool& tool, Vec2 p) {
    if (!(this->*tool.ready) || !(this->*tool.held)) return;
    Node* dragged = node(tool.dragged);
    if (!dragged) return;
    if (tool.rubbing) {
        game::RubbingDef def{.dragged = dragged,
                       .target = dummyHead_,
                       .trailFollows = tool.leavesTrail,
                       .hint = handPointer_,
                       .workSound = tool.rubbing->workSound,
                       .kitty = kittyAction_,
                       .kittyLoop = tool.rubbing->kittyLoop,
                       .particles = {},
                       .perMove = {},
                       .ends = OpacityEnds::clamp};
        for (ParticleField f : tool.particles) def.particles.push_back(this->*f);
        for (const RubStep::Step& s : tool.rubbing->perMove) def.perMove.push_back({node(s.layer), s.delta});
        if (rubbing_.move(def, p, trail_) == RubMove::full) completeRubbing(tool);
        return;
    }
    dragged->setPosition(p);
    if (!tool.leavesTrail) stopParticles(trail_);
    if (!overlap(dragged, dummyHead_)) return;
    setShown(handPointer_, false);
    this->*tool.held = false;
    this->*tool.ready = false;
    (this->*tool.effect)();
}

void Self::completeRubbing(const Tool& tool) {
    const RubStep& r = *tool.rubbing;
    rubbing_.finish();
    for (const RubStep::Final& f : r.atCompletion) fadeNode(node(f.layer), f.value);
    for (ParticleField f : tool.particles) stopParticles(this->*f);
    playEffect(kCompletion);
    if (r.extraSound) playEffect(r.extraSound);
    restartParticles(shineStars_);
    this->*tool.ready = false;
    this->*tool.held = false;

    Node* dragged = node(tool.dragged);
    if (!dragged) return;
    HairCues cues;
    if (r.speech) cues.push_back(cue::sound(r.speech));
    cues.push_back(cue::slide(tool.home));
    cues.insert(cues.end(), r.closing.begin(), r.closing.end());
    goHome(tool, *dragged, cues);
}

void Self::goHome(const Tool& tool, Node& dragged, const HairCues& cues) {
    game::runCues<Self>(dragged, false, cues, [this, &tool](const HairCue& c) {
        if (c.kind == HairCue::Kind::step && int(c.value) == kLookUndone) undoLook(tool);
        else applyCue(c);
    });
}

void Self::onTouchEnded(Touch&) {
    stopParticles(trail_);
    for (const Tool& tool : kTools)
        if (this->*tool.held) release(tool);
}

// A cancelled touch must also send the tool home, or it would stay held where the finger left it.
void Self::onTouchCancelled(Touch& touch) { onTouchEnded(touch); }

void Self::release(const Tool& tool) {
    std::vector<ParticleSystem*> stopped;
    for (ParticleField f : tool.particles) stopped.push_back(this->*f);
    rubbing_.letGo(handPointer_, tool.pausesKitty ? kittyAction_ : nullptr, stopped);
    this->*tool.held = false;

    Node* dragged = node(tool.dragged);
    if (!dragged) {
        enableSceneTouch();
        return;
    }
    goHome(tool, *dragged,
           {cue::slide(tool.home), cue::wait(0.2), cue::step(kLookUndone), cue::sceneLoop(tool.prompt), cue::openGate()});
}

void Self::startScissorEffect() { runCues(hairCut_ ? *hairCut_ : *static_cast<Node*>(this), kScissorCut); }

void Self::startRollerEffect() {
    pauseAt(kitty1_0Breathing_, 0);
    if (rollerMachine_) runCues(*rollerMachine_, kRollerCurl);
}

void Self::finish() {
    sideControls_.finish(1, burst_);
}

// ---- Choice grids ------------------------------------------------------------------------------

void Self::gridTouched(const Grid& grid, Vec2 p, Vec2 w) {
    if (!grid2_) return;
    std::array<Node*, 6>& items = this->*grid.items;
    Node* button = btns_[size_t(grid.button)];
    if (hit(button, p) && this->*grid.buttonReady) {
        playEffect(kSelection);
        pauseScene(grid.restFrame);
        this->*grid.buttonReady = false;
        grid2_->setScale(1);
        grid2_->setVisible(true);
        showPage(grid, 1);
        if (grid.pickOpen) this->*grid.pickOpen = true;
    }

    const Vec2 g = grid2_->toNode(w);
    if (hit(upBtn_, g) && this->*grid.page1) {
        playEffect(kSelection);
        pauseScene(grid.restFrame);
        showPage(grid, 2);
    }
    if (hit(downBtn_, g) && this->*grid.page2) {
        playEffect(kSelection);
        pauseScene(grid.restFrame);
        showPage(grid, 1);
    }
    for (int i = 0; i < 6; ++i) {
        Node* item = items[size_t(i)];
        const bool pageOpen = (this->*grid.page1 || this->*grid.page2) && (!grid.pickOpen || this->*grid.pickOpen);
        if (hit(item, g) && item->scaleX() == 1.0f && item->scaleY() == 1.0f && pageOpen) (this->*grid.choose)(i, p);
    }
}

void Self::showPage(const Grid& grid, int page) {
    std::array<Node*, 6>& items = this->*grid.items;
    // Items 0 to 2 belong to page 1 and items 3 to 5 to page 2. For page 2, item 4 compares false
    // with false and gets scale 1, while item 1 compares true with false and gets 0.
    for (int i = 0; i < 6; ++i) scaleNode(items[size_t(i)], (i < 3) == (page == 1) ? 1.0f : 0.0f);
    this->*grid.page1 = page == 1;
    this->*grid.page2 = page == 2;
}

void Self::chooseHair(int i, Vec2 p) {
    playEffect(kSelection);
    disableSceneTouch();
    setShown(grid2_, false);
    for (Node* item : hairItems_) scaleNode(item, 0);
    selectedIndex = i;
    selectedHair = i;
    hairPage1 = hairPage2 = false;
    const Vec2 anchor = styleAnchors[size_t(i)];
    if (hairColor_) hairColor_->setPosition(anchor);
    if (hairColor_0_) hairColor_0_->setPosition(anchor);

    const std::string picture = numbered("hairSelect/", i);
    flyChosen(
        p,
        [this, picture] {
            setPicture(selecItem_, picture);
            setPicture(hairColor_, picture);
            setPicture(hairColor_0_, picture);
        },
        0.3,
        [this] {
            setShown(hairFront_, false);
            if (hairColor_) {
                hairColor_->setOpacity(255);
                hairColor_->setVisible(true);
            }
            cheer();
        },
        {cue::wait(1), cue::sceneLoop("btnAni2"), cue::set(&Self::btn2Ready), cue::openGate()});
}

void Self::chooseColor(int i, Vec2 p) {
    playEffect(kSelection);
    disableSceneTouch();
    setShown(grid2_, false);
    for (Node* item : colorItems_) {
        scaleNode(item, 0);
        setShown(item, false);
    }
    colorPickOpen = colorPage1 = colorPage2 = false;
    selectedIndex = i;

    const std::string brush = numbered("brush/", i);
    const std::string bowl = numbered("bowl/", i);
    const std::string coloured = "hairs/" + std::to_string(selectedHair + 1) + "/" + std::to_string(i + 1) + ".png";
    flyChosen(
        p,
        [this, brush, bowl, coloured] {
            setPicture(paintBrush_, brush);
            setPicture(bowl_, bowl);
            setPicture(hairColor_0_, coloured);
            setPicture(selecItem_, coloured);
        },
        0.2, [this] { cheer(); },
        {cue::wait(1), cue::scene("paintBrushCome"), cue::wait(1), cue::sceneLoop("paintBrushAni"),
         cue::set(&Self::brushReady), cue::openGate(), cue::place("bar", kBrushBar)});
}

void Self::chooseStone(int i, Vec2 p) {
    playEffect(kSelection);
    disableSceneTouch();
    selectedIndex = i;
    tickReady = false;

    const std::string picture = numbered("stone/", i);
    flyChosen(
        p,
        [this, picture] {
            setPicture(selecItem_, picture);
            setPicture(stone_, picture);
        },
        0.2,
        [this] {
            setShown(stone_, true);
            setShown(tickBtn_, true);
            tickReady = true;
            enableSceneTouch();
            restartParticles(shineStars_);
            playEffect(kCompletion);
            playExpression();
        },
        {});
}

void Self::flyChosen(Vec2 p, std::function<void()> pictures, double settle, std::function<void()> landed,
                     const HairCues& then) {
    if (selecItem_) {
        selecItem_->setPosition(p);
        selecItem_->setVisible(true);
    }
    std::vector<FinitePtr> steps{
        act::call(std::move(pictures)),
        act::moveTo(0.3, kFlightEnd),
        act::delay(settle),
        act::call([this, landed = std::move(landed)] {
            setShown(selecItem_, false);
            landed();
        }),
    };
    Node* host = flightHost();
    std::vector<FinitePtr> rest = cueActions<Self>(host == this, then, [this](const HairCue& c) { applyCue(c); });
    steps.insert(steps.end(), rest.begin(), rest.end());
    host->runAction(act::sequence(std::move(steps)));
}

void Self::cheer() {
    playKitty("ani1", false);
    restartParticles(burst_);
    playEffect(kCompletion);
    playExpression();
}

void Self::tickTouched(Vec2 p) {
    if (!hit(tickBtn_, p) || !tickReady) return;
    playEffect(kSelection);
    tickReady = false;
    tickBtn_->setVisible(false);
    tickBtn_->setScale(0);
    setShown(grid2_, false);
    for (Node* item : stoneItems_) scaleNode(item, 0);
    stonePage1 = stonePage2 = false;
    runCues(*this, kRollerComing);
}

// ---- Cues --------------------------------------------------------------------------------------

void Self::runCues(Node& runner, const HairCues& cues) {
    game::runCues<Self>(runner, &runner == this, cues, [this](const HairCue& c) { applyCue(c); });
}

void Self::applyCue(const HairCue& c) {
    const CueStage<Self> stage{.layer = *this,
                               .flags = *this,
                               .scene = sceneTimeline_,
                               .kitty = kittyAction_,
                               .breath = kittyBreathing_,
                               .burst = burst_,
                               .sparkle = shineStars_};
    if (applyStageCue(stage, c)) return;
    using K = HairCue::Kind;
    switch (c.kind) {
        case K::step:
            if (int(c.value) == kHairCurled) {
                setShown(hairStraight_, false);
                if (hairCurl_) {
                    hairCurl_->setVisible(true);
                    hairCurl_->setOpacity(255);
                }
            } else if (int(c.value) == kCurlsBreathe) {
                play(kitty1_0Breathing_, "breathing", false);
            }
            break;
        case K::place:
            if (Node* n = root_ ? root_->findPath(c.name) : nullptr) n->setPosition(c.point);
            break;
        case K::finish: finish(); break;
        default: break;
    }
}

// ---- Small shared steps ------------------------------------------------------------------------

void Self::playExpression() { game::playExpression(*this); }

void Self::playScene(const char* animation, bool loop) { play(sceneTimeline_, animation, loop); }

void Self::pauseScene(int frame) { pauseAt(sceneTimeline_, frame); }

void Self::playKitty(const char* animation, bool loop) { play(kittyAction_, animation, loop); }

// Gives the choice sequences a node to run on. Without the flying item they run on the scene, so
// their callbacks still open the next step and switch touch back on.
Node* Self::flightHost() { return selecItem_ ? selecItem_ : static_cast<Node*>(this); }

}  // namespace game
