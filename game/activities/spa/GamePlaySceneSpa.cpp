#include "game/activities/spa/GamePlaySceneSpa.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "engine/core/layout.h"
#include "engine/core/particle.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "engine/core/timeline.h"
#include "game/ads/NativeBridge.h"
#include "game/ads/exitMenu.h"
#include "game/app/keys.h"
#include "game/base/Rubbing.h"
#include "game/base/SceneKit.h"
#include "game/base/create.h"

namespace game {

using namespace engine;
using spa::RubTool;

namespace {

constexpr const char* kLayout = "level2.csb";
constexpr const char* kSelectionSound = "sounds/selection.mp3";
constexpr const char* kCompletionSound = "sounds/completion.mp3";
constexpr unsigned kActivity = 2;

/// Nodes of "level2.csb" the scene works with, and where they sit below the layout root.
constexpr std::pair<const char*, const char*> kLayoutNodes[] = {
    {"paste", "paste"},
    {"dryer", "dryer"},
    {"dryerBtn", "dryer/dryerBtn"},
    {"dummyTab", "dummyTab"},
    {"brush", "brush"},
    {"shower", "shower"},
    {"shower1", "shower1"},
    {"towel", "towel"},
    {"towel1", "towel1"},
    {"shampoo", "shampoo"},
    {"shower2", "shower2"},
    {"towel2", "towel2"},
    {"towel22", "towel22"},
    {"steamer", "steamer"},
    {"oil", "oil"},
    {"handRub", "handRub"},
    {"conditioner", "conditioner"},
    {"soap", "soap"},
    {"dummyteeth", "dummyteeth"},
    {"dummyHead", "dummyHead"},
    {"dummyHead_0", "dummyHead_0"},
    {"dummyHands", "dummyHands"},
    {"shineStars", "shineStars"},
    {"paintStar", "paintStar"},
    {"shampooBubbles", "shampooBubbles"},
    {"bubbles", "bubbles"},
    {"bubblesSoap2", "bubblesSoap2"},
    {"showerDrop", "shower1/showerDrop"},
    {"showerDrop_0", "shower2/showerDrop_0"},
    {"shampooDrop", "shampoo/shampooDrop"},
    {"steamerparticle", "steamer/steamerparticle"},
    {"oilDrop", "oil/oilDrop"},
    {"conditionerDrop", "conditioner/conditionerDrop"},
};

/// The particle systems of the layout, stopped when the layer is built.
constexpr const char* kLayoutParticles[] = {"shineStars",   "paintStar",       "shampooBubbles", "bubbles",
                                            "bubblesSoap2", "showerDrop",      "showerDrop_0",   "shampooDrop",
                                            "steamerparticle", "oilDrop",      "conditionerDrop"};

// Ties a layer that the tool tables name by enum to its node in the layout tree.
struct KittyLayer {
    spa::Layer layer;
    const char* path;  // below the layout root
    int openingOpacity;  // -1: as the layout has it
};

// Rubbing changes opacity in steps from the node's current value, so the opening values here are
// where that counting begins.
constexpr KittyLayer kKittyLayers[] = {
    {spa::Layer::dustteeth, "kitty1/centreBone/faceBone/dustteeth", 255},
    {spa::Layer::foamteeth, "kitty1/centreBone/faceBone/foamteeth", 0},
    {spa::Layer::waterteeth, "kitty1/centreBone/faceBone/waterteeth", 0},
    {spa::Layer::headFoam, "kitty1/centreBone/faceBone/hairBone/foamBone/foam", 0},
    {spa::Layer::waterDrops, "kitty1/centreBone/faceBone/hairBone/foamBone/waterDrops", 0},
    {spa::Layer::oil, "kitty1/centreBone/faceBone/hairBone/foamBone/oil", 0},
    {spa::Layer::gel, "kitty1/centreBone/faceBone/hairBone/foamBone/gel", 0},
    {spa::Layer::armFoam, "kitty1/centreBone/leftArmBone1/leftArmBone2/foam", 0},
    {spa::Layer::dummyHead_0, "dummyHead_0", -1},
    {spa::Layer::brushPaste, "brush/paste", -1},
};

}  // namespace

// ---- Construction ------------------------------------------------------------------------------

Scene::Ptr GamePlaySceneSpa::createScene() { return physicsSceneOf<GamePlaySceneSpa>(); }

std::shared_ptr<GamePlaySceneSpa> GamePlaySceneSpa::create(PhysicsWorld* world) {
    return game::create<GamePlaySceneSpa>(world);
}

void GamePlaySceneSpa::setPhyWorld(PhysicsWorld* world) {
    world_ = world;
    addScreenEdges(*this);
}

bool GamePlaySceneSpa::init(PhysicsWorld* world) {
    if (!loadAd::init()) return false;
    auto& e = Engine::current();
    e.textures().removeAll();
    flags_ = {};
    setPhyWorld(world);

    listenForPlay(*this);

    burst_ = addBurst(*this);
    trail_ = addTrail(*this);
    rootHolder_ = layout::load(kLayout);
    root_ = rootHolder_.get();

    sceneTimeline_ = layout::timeline(kLayout);
    if (root_) {
        for (const auto& [name, path] : kLayoutNodes)
            if (Node* n = root_->findPath(path)) nodes_.emplace(name, n);
    }
    for (const char* name : kLayoutParticles)
        if (ParticleSystem* p = particle(name)) p->stopSystem();
    shineStars_ = particle("shineStars");

    if (root_) {
        kitty1_ = root_->child("kitty1");
        kitty2_ = root_->child("kitty2");
    }
    runKittyTimelines(kitty1_, "level2_kitty1.csb", kittyAction_, kittyBreathing_);
    runKittyTimelines(kitty2_, "level2_kitty2.csb", kitty2Action_, kitty2Breathing_);

    for (const KittyLayer& k : kKittyLayers) {
        Node* n = root_ ? root_->findPath(k.path) : nullptr;
        layers_[static_cast<int>(k.layer)] = n;
        if (n && k.openingOpacity >= 0) n->setOpacity(uint8_t(k.openingOpacity));
    }
    const auto& tools = spa::rubTools();
    for (size_t i = 0; i < tools.size() && i < tools_.size(); ++i) {
        tools_[i] = {node(tools[i].testNode), node(tools[i].dragged), node(tools[i].target), particle(tools[i].emitter),
                     particle(tools[i].emitterPartner)};
    }
    if (root_) {
        rubbing_.bar().attach(root_->child("bar"), root_->findPath("bar/bar1"));
        moreGames_ = root_->child("moreGames");
    }
    setShown(rubbing_.bar().bar(), false);
    if (moreGames_) {
        moreGames_->setVisible(false);
        moreGames_->setLocalZOrder(5);
        moreGames_->setScale(0);
        moreGames_->setPosition(moreGames_->position().x - 30, moreGames_->position().y);
    }

    sideControls_.add(*this, {.home = {50, 50},
                              .next = {50, 230},
                              .camera = {50, 110},
                              .sound = {50, 170},
                              .nextActivity = 3});
    sideControls_.onCapture = [this] {
        stopParticles(burst_);
        stopParticles(shineStars_);
    };
    return true;
}

// ---- Entry -------------------------------------------------------------------------------------

void GamePlaySceneSpa::onEnter() {
    loadInterAd(this, nullptr);
    if (rootHolder_ && !rootHolder_->parent()) addChild(rootHolder_, 0);
    if (root_ && sceneTimeline_) {
        root_->runAction(sceneTimeline_);
        sceneTimeline_->gotoFrameAndPause(0);
    }
    if (ParticleSystem* bubbles = particle("shampooBubbles")) bubbles->stopSystem();
    for (spa::Layer l : {spa::Layer::waterDrops, spa::Layer::headFoam})
        if (Node* n = layer(l)) n->setOpacity(0);

    handPointer_ = addHandPointer(*this);
    if (auto dialog = exitMenu::createExitMenu(nullptr, this)) {
        dialog->setGlobalZOrder(10);
        addChild(dialog, 30);
    }
}

void GamePlaySceneSpa::onEnterTransitionDidFinish() {
    stopAllEffect();
    runKittyIdleLoop(*this, kitty2Action_, "sounds/cat.mp3");
    runCues(this, spa::openingSequence());
}

// ---- Touch began -------------------------------------------------------------------------------

bool GamePlaySceneSpa::onTouchBegan(Touch& touch) {
    if (flags_.bannerWait) return false;
    const auto at = sideControls_.began(touch, trail_);
    if (!at) return false;
    const Vec2 g = at->world, p = at->local;

    for (const spa::Step& step : spa::steps()) {
        if (step.tap) tapStep(*step.tap, p, g);
        if (step.rub) pickUp(*step.rub, nodesOf(*step.rub), p);
    }
    return true;
}

bool GamePlaySceneSpa::tapStep(const spa::TapStep& step, Vec2 p, Vec2 g) {
    const bool ready = step.ready ? flags_.*step.ready : (step.readyCount && flags_.*step.readyCount != 0);
    Node* n = node(step.node);
    if (!ready || !n) return false;
    const Vec2 q = step.inParentSpace && n->parent() ? n->parent()->toNode(g) : p;
    if (!hit(n, q)) return false;
    for (const spa::Cue& c : step.atOnce) applyCue(c);
    Node* runner = step.runOn && root_ ? root_->findPath(step.runOn) : nullptr;
    runCues(runner ? runner : this, step.sequence);
    return true;
}

void GamePlaySceneSpa::pickUp(const RubTool& tool, const ToolNodes& nodes, Vec2 p) {
    if (!(flags_.*tool.ready) || !hit(nodes.test, p)) return;
    if (tool.restFrame)
        rubbing_.takeUp(sceneTimeline_, *tool.restFrame);
    else
        playEffect(kSelectionSound);
    flags_.*tool.held = true;
    for (const spa::Cue& c : tool.pickUp) applyCue(c);
    if (tool.hint) showHand(*tool.hint);
}

// ---- Touch moved: rubbing ----------------------------------------------------------------------

void GamePlaySceneSpa::onTouchMoved(Touch& touch) {
    const Vec2 p = toNode(touch.location);
    if (trail_) trail_->setPosition(p);
    const auto& tools = spa::rubTools();
    // The values are indices valid for both tools and tools_; the order decides which tool acts
    // first when more than one is held.
    for (int i : spa::moveOrder()) {
        const RubTool& tool = tools[i];
        // Completion clears both flags, so after finishing a tool the rest of the same drag no
        // longer moves it.
        if (flags_.*tool.ready && flags_.*tool.held) rub(tool, tools_[i], p);
    }
}

void GamePlaySceneSpa::rub(const RubTool& tool, const ToolNodes& nodes, Vec2 p) {
    RubbingDef def{.dragged = nodes.dragged,
                   .target = nodes.target,
                   .trailFollows = tool.trailFollows,
                   .hint = tool.rub ? nullptr : handPointer_,
                   .workSound = tool.workSound,
                   .kitty = kittyAction_,
                   .kittyLoop = tool.kittyAction,
                   .particles = {nodes.emitter, nodes.partner},
                   .perMove = {},
                   .ends = OpacityEnds::wrap};
    for (const spa::LayerStep& s : tool.perMove) def.perMove.push_back({layer(s.layer), s.delta});
    switch (rubbing_.move(def, p, trail_)) {
        case RubMove::away: return;
        case RubMove::full: complete(tool, nodes); return;
        case RubMove::counted: break;
    }
    const spa::Threshold& t = tool.threshold;
    if (t.kind == spa::Threshold::Kind::none || !(rubbing_.bar().fill() > t.above)) return;
    if (t.kind == spa::Threshold::Kind::transparent) {
        if (Node* n = layer(t.change.layer)) n->setOpacity(0);
    } else {
        changeOpacity(t.change.layer, t.change.delta);
    }
}

void GamePlaySceneSpa::complete(const RubTool& tool, const ToolNodes& nodes) {
    rubbing_.finish();
    for (const spa::LayerValue& v : tool.finals)
        if (Node* n = layer(v.layer)) n->setOpacity(v.opacity);
    for (const char* name : tool.stopAtCompletion)
        if (ParticleSystem* p = particle(name)) p->stopSystem();

    playEffect(kCompletionSound);
    if (tool.makeup) playEffect("sounds/makeup/1.mp3");
    if (shineStars_) shineStars_->resetSystem();

    flags_.*tool.held = false;
    flags_.*tool.ready = false;
    if (tool.rub)
        if (Node* hand = node("handRub")) hand->setVisible(false);

    spa::Cues sequence;
    if (tool.restingScale) sequence.push_back(spa::cue::scale(tool.dragged, *tool.restingScale));
    sequence.push_back(spa::cue::slide(tool.returnPoint));
    sequence.insert(sequence.end(), tool.completion.begin(), tool.completion.end());
    runCues(nodes.dragged ? nodes.dragged : static_cast<Node*>(this), sequence);
}

// ---- Touch ended and cancelled: release --------------------------------------------------------

void GamePlaySceneSpa::onTouchEnded(Touch&) {
    if (trail_) trail_->stopSystem();
    const auto& tools = spa::rubTools();
    for (size_t i = 0; i < tools.size(); ++i)
        if (flags_.*tools[i].held) release(tools[i], tools_[i]);
}

// A cancelled touch must also clear the held flag, or the tool would stay picked up with its loop
// sounding.
void GamePlaySceneSpa::onTouchCancelled(Touch& touch) { onTouchEnded(touch); }

void GamePlaySceneSpa::release(const RubTool& tool, const ToolNodes& nodes) {
    std::vector<ParticleSystem*> stopped;
    for (const char* name : tool.stopAtRelease) stopped.push_back(particle(name));
    rubbing_.letGo(handPointer_, tool.pausesKitty ? kittyAction_ : nullptr, stopped);
    flags_.*tool.held = false;

    spa::Cues sequence;
    if (tool.restingScale) sequence.push_back(spa::cue::scale(tool.dragged, *tool.restingScale));
    sequence.push_back(spa::cue::slide(tool.releasePoint));
    sequence.insert(sequence.end(), tool.release.begin(), tool.release.end());
    // Without its node the release still ends by opening the gate.
    runCues(nodes.dragged ? nodes.dragged : static_cast<Node*>(this), sequence);
}

// ---- Activity finish ---------------------------------------------------------------------------

void GamePlaySceneSpa::finish() {
    sideControls_.finish(kActivity, burst_);
}

// ---- Banner waits ------------------------------------------------------------------------------

void GamePlaySceneSpa::loadBigBanner() {
    flags_.bannerWait = true;
    if (!Engine::current().store().getBool(keys::BigBannerCross, false)) {
        runAction(act::sequence({act::delay(2.0), act::call([this] { loadBigBanner(); })}));
    } else {
        flags_.bannerWait = false;
    }
}

// The same 2-second polling on another key. It doesn't set bannerWait itself, it just clears it at
// the end.
void GamePlaySceneSpa::moreappCheck() {
    if (!Engine::current().store().getBool(keys::MoreAppClick, false)) {
        runAction(act::sequence({act::delay(2.0), act::call([this] { moreappCheck(); })}));
    } else {
        flags_.bannerWait = false;
    }
}

// ---- Cues --------------------------------------------------------------------------------------

void GamePlaySceneSpa::runCues(Node* runner, const spa::Cues& cues) {
    if (runner) game::runCues<spa::Flags>(*runner, runner == this, cues, [this](const spa::Cue& c) { applyCue(c); });
}

void GamePlaySceneSpa::applyCue(const spa::Cue& c) {
    const CueStage<spa::Flags> stage{.layer = *this,
                                     .flags = flags_,
                                     .scene = sceneTimeline_,
                                     .kitty = kittyAction_,
                                     .breath = kittyBreathing_,
                                     .burst = burst_,
                                     .sparkle = shineStars_};
    if (applyStageCue(stage, c)) return;
    using K = spa::Cue::Kind;
    switch (c.kind) {
        case K::show:
            if (Node* n = node(c.name)) n->setVisible(true);
            break;
        case K::hide:
            if (Node* n = node(c.name)) n->setVisible(false);
            break;
        case K::rotation:
            if (Node* n = node(c.name)) n->setRotation(c.value);
            break;
        case K::scale:
            if (Node* n = node(c.name)) n->setScale(c.value);
            break;
        case K::pulse: scaleUpDown(node(c.name), 0.3f, 1.1f, 1.0f); break;
        case K::stopActions:
            if (Node* n = node(c.name)) n->stopAllActions();
            break;
        case K::hand: showHand(c.point); break;
        case K::handHide:
            if (handPointer_) handPointer_->setVisible(false);
            break;
        case K::finish: finish(); break;
        default: break;
    }
}

void GamePlaySceneSpa::showHand(Vec2 at) { showAt(handPointer_, at); }

// ---- Lookups -----------------------------------------------------------------------------------

Node* GamePlaySceneSpa::node(const char* name) const {
    // Checked first because a string_view must not be built from a null pointer; tool tables may
    // leave a name out.
    if (!name) return nullptr;
    auto it = nodes_.find(std::string_view(name));
    return it == nodes_.end() ? nullptr : it->second;
}

// Null both for an unknown name and for a node that is not a particle system.
ParticleSystem* GamePlaySceneSpa::particle(const char* name) const { return dynamic_cast<ParticleSystem*>(node(name)); }

void GamePlaySceneSpa::changeOpacity(spa::Layer l, int delta) {
    if (Node* n = layer(l)) n->setOpacity(stepOpacity(n->opacity(), delta, OpacityEnds::wrap));
}

const GamePlaySceneSpa::ToolNodes& GamePlaySceneSpa::nodesOf(const RubTool& tool) const {
    // The index comes from the address, so the reference must point into spa::rubTools() itself; a
    // copy would give a meaningless index. The third tool gives 2.
    return tools_[size_t(&tool - spa::rubTools().data())];
}

}  // namespace game
