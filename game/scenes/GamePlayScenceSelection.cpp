#include "game/scenes/GamePlayScenceSelection.h"

#include <string>

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "engine/core/layout.h"
#include "engine/core/particle.h"
#include "engine/core/sprite.h"
#include "engine/core/timeline.h"
#include "game/ads/exitMenu.h"
#include "game/app/keys.h"
#include "game/base/SceneKit.h"
#include "game/base/SceneMakers.h"
#include "game/base/create.h"

namespace game {

using namespace engine;

namespace {


/// A stopped particle system added to the layer, or nullptr when its file is missing.
ParticleSystem* addStoppedParticle(Node* layer, const char* file, Vec2 pos, int z) {
    auto p = ParticleSystem::create(file);
    if (!p) return nullptr;
    p->setPosition(pos);
    p->stopSystem();
    // The layer keeps the system alive from here on, so the returned raw pointer is good only
    // while it stays a child.
    layer->addChild(p, z);
    return p.get();
}

}  // namespace

Scene::Ptr GamePlayScenceSelection::createScene() { return physicsSceneOf<GamePlayScenceSelection>(); }

bool GamePlayScenceSelection::init(PhysicsWorld* world) {
    if (!loadAd::init()) return false;
    auto& engine = Engine::current();
    engine.textures().removeAll();
    busy_ = false;

    world_ = world;
    addScreenEdges(*this);

    listenForPlay(*this);

    engine.store().setInt(keys::GirlSelection, 0);
    busy_ = true;

    black_ = addBlackBand(*this);

    if (auto root = layout::load("Selection.csb")) {
        root->setPosition(480, 320);
        root->setAnchor({0.5f, 0.5f});
        addChild(root, 0);
        root_ = root.get();
    }
    birdsTimeline_ = runTimeline(root_, "Selection.csb");
    selectionTimeline_ = runTimeline(root_, "Selection.csb");
    pauseAt(birdsTimeline_, 0);
    pauseAt(selectionTimeline_, 0);
    play(birdsTimeline_, "BirdAni", true);

    if (root_) {
        curtainsTimeline_ = runTimeline(root_->child("curtains"), "selectionCurtains.csb");
        pauseAt(curtainsTimeline_, 0);
        Node* btns = root_->child("btns");
        btnsTimeline_ = runTimeline(btns, "selectionBtns.csb");
        pauseAt(btnsTimeline_, 0);

        if (Node* shower = root_->child("shower"))
            showerParticle_ = dynamic_cast<ParticleSystem*>(shower->child("showerParticle"));
        if (showerParticle_) showerParticle_->stopSystem();

        for (int i = 0; i < kKitties; ++i) {
            const std::string n = std::to_string(i + 1);
            Kitty& kitty = kitties_[size_t(i)];
            kitty.node = root_->child("kitty" + n);
            kitty.action = runTimeline(kitty.node, "selection_kitty" + n + ".csb");
            kitty.breathing = runTimeline(kitty.node, "selection_kitty" + n + ".csb");
            play(kitty.breathing, "breathing", true);
        }

        for (int k = 0; k < kActivities; ++k)
            activityBtns_[size_t(k)] = btns ? btns->child("btn" + std::to_string(k + 1)) : nullptr;

        moreGames_ = root_->child("moreGames");
        if (moreGames_) {
            moreGames_->setVisible(false);
            moreGames_->setLocalZOrder(5);
            moreGames_->setScale(0);
        }
    }

    LoadButton();
    return true;
}

void GamePlayScenceSelection::LoadButton() {
    if (auto next = Sprite::create("next.png")) {
        next->setPosition(210, 550);
        next->setScale(0);
        addChild(next, 1);
        nextBtn_ = next.get();
    }
    if (auto home = Sprite::create("home.png")) {
        home->setPosition(910, 40);
        addChild(home, 1);
        homeBtn_ = home.get();
    }
    addSoundButton(910, 110, this);
    dressUpEnd_ = addStoppedParticle(this, "particles/DressUpEnd.plist", {480, 320}, 5);
    tinyExp_ = addStoppedParticle(this, "particles/tinyExp.plist", {480, 320}, 6);
    if (tinyExp_) tinyExp_->setName("trailParticle");
    dressExp_ = addStoppedParticle(this, "particles/dressExp.plist", {510, 50}, 6);
}

void GamePlayScenceSelection::onEnter() {
    loadInterAd(this, nullptr);
    if (auto dialog = exitMenu::createExitMenu(nullptr, this)) {
        dialog->setGlobalZOrder(10.0f);
        addChild(dialog, 30);
    }
}

void GamePlayScenceSelection::onEnterTransitionDidFinish() {
    playEffect("sounds/start.mp3");

    runAction(act::sequence({
        act::delay(1.0),
        act::call([this] {
            play(btnsTimeline_, "incoming", false);
            play(curtainsTimeline_, "curtainsAni", true);
            play(selectionTimeline_, "selectionAni", true);
        }),
        act::delay(2.5),
        act::call([this] {
            play(btnsTimeline_, "btnsAni", true);
            busy_ = false;
        }),
    }));

    auto kittyAct = [this](int kitty) {
        return act::call([this, kitty] { play(kitties_[size_t(kitty - 1)].action, "ani1", false); });
    };
    runAction(act::forever(act::sequence({
        act::delay(1.0), kittyAct(1), kittyAct(3),
        act::delay(2.0), kittyAct(4), kittyAct(5),
        act::delay(2.333),
    })));
    runAction(act::forever(act::sequence({
        act::delay(1.0), kittyAct(2),
        act::delay(3.333),
        act::call([this] { if (showerParticle_) showerParticle_->stopSystem(); }),
        act::delay(1.0),
    })));
}

bool GamePlayScenceSelection::onTouchBegan(Touch& touch) {
    if (!isSceneTouchEnable() || busy_) return false;
    const Vec2 p = toNode(touch.location);

    // Not exclusive: every button under the finger acts, in this order.
    if (hitIn(this, homeBtn_, p)) goHome();
    for (unsigned k = 1; k <= kActivities; ++k)
        if (hitIn(this, activityBtns_[k - 1], p)) startActivity(k);

    if (tinyExp_) {
        tinyExp_->setPosition(p);
        tinyExp_->resetSystem();
    }
    return true;
}

void GamePlayScenceSelection::onTouchMoved(Touch& touch) {
    if (tinyExp_) tinyExp_->setPosition(toNode(touch.location));
}

void GamePlayScenceSelection::onTouchEnded(Touch&) {
    if (tinyExp_) tinyExp_->stopSystem();
}

void GamePlayScenceSelection::onTouchCancelled(Touch& touch) { onTouchEnded(touch); }

void GamePlayScenceSelection::goHome() {
    disableSceneTouch();
    stopAllActions();
    stopAllEffect();
    playEffect("sounds/selection.mp3");
    Engine::current().events().removeAll();
    runWithInterScene(scenes::mainMenu());
}

void GamePlayScenceSelection::startActivity(unsigned activity) {
    Engine::current().store().setInt(keys::GirlSelection, int(activity) - 1);
    stopAllEffect();
    disableSceneTouch();
    playEffect("sounds/selection.mp3");
    Engine::current().events().removeAll();
    runWithInterScene(scenes::activity(activity));
}

}  // namespace game
