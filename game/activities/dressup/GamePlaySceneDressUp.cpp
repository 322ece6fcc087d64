#include "game/activities/dressup/GamePlaySceneDressUp.h"

#include <cstdlib>
#include <string>

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "engine/core/layout.h"
#include "engine/core/menu.h"
#include "engine/core/particle.h"
#include "engine/core/sprite.h"
#include "engine/core/timeline.h"
#include "game/ads/NativeBridge.h"
#include "game/ads/exitMenu.h"
#include "game/app/keys.h"
#include "game/base/SceneKit.h"
#include "game/base/create.h"

namespace game {

using namespace engine;
using namespace dressup;

namespace {

constexpr const char* kLayout = "dressUp.csb";
constexpr const char* kKitty1Layout = "dressUp_kitty1.csb";
constexpr const char* kKitty2Layout = "dressUp_kitty2.csb";
constexpr const char* kCurtainsLayout = "dressUp_curtains.csb";
constexpr const char* kSelectionSound = "sounds/selection.mp3";
constexpr const char* kCompletionSound = "sounds/completion.mp3";
constexpr unsigned kActivity = 4;

}  // namespace

// ---- Creation ----------------------------------------------------------------------------------

Scene::Ptr GamePlaySceneDressUp::createScene() { return sceneOf<GamePlaySceneDressUp>(); }

bool GamePlaySceneDressUp::init() {
    if (!loadAd::init()) return false;
    auto& e = Engine::current();

    e.textures().removeAll();
    e.events().setAccelerometerEnabled(true);
    listenForAcceleration();
    listenForTouches(true);

    e.store().setInt(keys::handOnScene, 2);

    addBlackBand(*this);

    pending_.fill(true);
    doneEnabled_ = false;
    currentCategory_ = 0;
    currentPage_ = 0;
    heldItem_ = 0;
    heldCategory_ = 0;

    trail_ = addTrail(*this);

    auto root = layout::load(kLayout);
    root_ = root.get();
    sceneTimeline_ = runTimeline(root_, kLayout);
    if (root) {
        root->setPosition(0, 0);
        addChild(root, 0);
    }

    auto find = [this](const std::string& name) { return root_ ? root_->child(name) : nullptr; };

    for (int c = 0; c < kCategories; ++c) {
        handP_[c] = find("handP" + std::to_string(c));
        setShown(handP_[c], false);
    }

    buttonsgrid_ = find("buttonsgrid");
    grid_ = find("grid");
    shineStars_ = dynamic_cast<ParticleSystem*>(find("shineStars"));
    if (shineStars_) shineStars_->stopSystem();
    selecItem_ = dynamic_cast<Sprite*>(find("selecItem"));
    setShown(selecItem_, false);
    rect_ = find("rect");
    curtains_ = find("curtains");
    curtainsTimeline_ = runTimeline(curtains_, kCurtainsLayout);
    for (int b = kFirstCategoryButton; b < kCategoryButtons; ++b) btn_[b] = find("btn" + std::to_string(b));

    kitty1_ = find("kitty1");
    runKittyTimelines(kitty1_, kKitty1Layout, kittyAction_, kittyBreathing_, true);
    kitty2_ = find("kitty2");
    runKittyTimelines(kitty2_, kKitty2Layout, kitty2Action_, kitty2Breathing_, true);

    doneBtn_ = find("doneBtn");
    if (doneBtn_) doneBtn_->setScale(0);
    if (grid_) {
        up_ = grid_->child("up");
        down_ = grid_->child("down");
    }

    for (int c = 0; c < kCategories; ++c)
        for (int p = 0; p < kPages; ++p)
            for (int s = 0; s < kSlots; ++s) {
                const int n = itemNumber(p, s);
                auto thumb = Sprite::create(thumbnailPicture(c, n));
                if (!thumb || !grid_) continue;
                thumb->setPosition(kSlotPositions[s]);
                thumb->setTag(n - 1);
                grid_->addChild(thumb, 3);
                thumbnails_[c][p][s] = thumb.get();
            }

    for (int c = 0; c < kCategories; ++c) {
        parts_[c] = kitty1_ ? dynamic_cast<Sprite*>(kitty1_->findPath(kCategoryTable[c].part)) : nullptr;
        setShown(parts_[c], false);
    }
    for (int c = 0; c < kCategories; ++c)
        if (kCategoryTable[c].shownAtStart) setShown(parts_[c], true);

    moreGames_ = find("moreGames");
    if (moreGames_) {
        moreGames_->setVisible(false);
        moreGames_->setLocalZOrder(5);
        moreGames_->setScale(0);
    }
    return true;
}

// ---- Entry -------------------------------------------------------------------------------------

void GamePlaySceneDressUp::onEnter() {
    if (!sideControls_.home()) {
        sideControls_.add(*this, {.home = {50, 50},
                                  .next = {50, 190},
                                  .camera = {50, 120},
                                  .sound = {50, 120},
                                  .handPointer = 2,
                                  .homeClosesGate = false,
                                  .cameraHidden = true,
                                  .cameraChime = false,
                                  .photoPanel = false,
                                  .nextActivity = kActivity});
        sideControls_.onCapture = [this] {
            setCategoryButtonsVisible(false);
            setShown(grid_, false);
        };
        sideControls_.onControlsBack = [this] {
            setCategoryButtonsVisible(true);
            setShown(grid_, false);
        };
    }
    loadInterAd(this, nullptr);
    if (auto dialog = exitMenu::createExitMenu(nullptr, this)) {
        dialog->setGlobalZOrder(10);
        addChild(dialog, 30);
    }
}

void GamePlaySceneDressUp::onEnterTransitionDidFinish() {
    runKittyIdleLoop(*this, kitty2Action_, nullptr);
    runAction(act::sequence({
        act::call([this] {
            playEffect("sounds/level3/speaking/start.mp3");
            play(sceneTimeline_, "btnsCome", false);
        }),
        act::delay(1.3),
    }));
    for (Node* hand : handP_)
        if (hand) shakeNode(hand, 7, 0, 0.25f);
    play(curtainsTimeline_, "curtainsAni", true);
}

// ---- Panel -------------------------------------------------------------------------------------

void GamePlaySceneDressUp::gridFun() {
    for (auto& category : thumbnails_)
        for (auto& page : category)
            for (Sprite* thumb : page) setShown(thumb, false);
    for (Sprite* thumb : thumbnails_[currentCategory_][currentPage_]) setShown(thumb, true);
}

void GamePlaySceneDressUp::gridFunOut() {
    for (auto& category : thumbnails_)
        for (auto& page : category)
            for (Sprite* thumb : page) setShown(thumb, false);
    setShown(grid_, false);
}

// ---- Touch began -------------------------------------------------------------------------------

bool GamePlaySceneDressUp::onTouchBegan(Touch& touch) {
    const auto at = sideControls_.began(touch, trail_);
    if (!at) return false;
    const Vec2 w = at->world, p = at->local;

    if (doneEnabled_ && hit(doneBtn_, p)) doneTapped();

    for (int c = kFirstCategoryButton; c < kCategoryButtons; ++c) {
        if (!hit(btn_[c], p)) continue;
        playEffect(kSelectionSound);
        currentCategory_ = c;
        setShown(grid_, true);
        gridFun();
        return false;
    }

    if (grid_) {
        const Vec2 g = grid_->toNode(w);
        if (isShown(up_) && hit(up_, g)) {
            playEffect(kSelectionSound);
            currentPage_ = pageUp(currentPage_);
            gridFun();
            return false;
        }
        if (isShown(down_) && hit(down_, g)) {
            playEffect(kSelectionSound);
            currentPage_ = pageDown(currentPage_);
            gridFun();
            return false;
        }
        if (isShown(grid_)) {
            const auto& pages = thumbnails_[currentCategory_];
            for (int pg = 0; pg < kPages; ++pg)
                for (int s = 0; s < kSlots; ++s)
                    if (isShown(pages[pg][s]) && hit(pages[pg][s], g)) {
                        pick(itemNumber(pg, s), p);
                        return true;
                    }
        }
    }
    return true;
}

void GamePlaySceneDressUp::doneTapped() {
    playEffect(kSelectionSound);
    doneEnabled_ = false;
    gridFunOut();
    doneBtn_->stopAllActions();
    doneBtn_->setVisible(false);
    doneBtn_->setScale(0);
    pauseAt(sceneTimeline_, 0);
    runAction(act::sequence({
        act::delay(1.0),
        act::call([this] {
            playEffect(kCompletionSound);
            restartParticles(shineStars_);
        }),
        act::delay(0.5),
        act::call([this] { finish(); }),
    }));
}

void GamePlaySceneDressUp::pick(int n, Vec2 p) {
    const int c = currentCategory_;
    held_ = true;
    heldItem_ = n - 1;
    heldCategory_ = c;
    if (selecItem_) {
        selecItem_->setTexture(thumbnailPicture(c, n));
        selecItem_->setPosition(p);
        selecItem_->setVisible(true);
    }
    setShown(handP_[c], true);
    if (hit(selecItem_, p)) {
        playEffect(kSelectionSound);
        selecItem_->setVisible(true);
        dragging_ = true;
    }
    playEffect("sounds/DressUp/speaking/" + std::to_string(lrand48() % 5 + 1) + ".mp3");
    gridFunOut();
}

// ---- Touch moved -------------------------------------------------------------------------------

void GamePlaySceneDressUp::onTouchMoved(Touch& touch) {
    const Vec2 p = toNode(touch.location);
    if (trail_) trail_->setPosition(p);
    if (!held_ || !dragging_) return;
    selecItem_->setPosition(p);
    if (trail_) trail_->stopSystem();
    // The item is dropped as soon as the finger enters the area, without waiting for it to lift.
    if (hit(rect_, p)) drop();
}

void GamePlaySceneDressUp::drop() {
    const int c = heldCategory_;
    const int n = heldItem_ + 1;
    pending_[c] = false;
    bool allDressed = true;
    for (bool p : pending_) allDressed = allDressed && !p;
    if (allDressed && doneBtn_) {
        doneEnabled_ = true;
        doneBtn_->setVisible(true);
        doneBtn_->setScale(1);
    }
    held_ = false;
    dragging_ = false;
    setShown(handP_[c], false);

    // The dropped item flies as a copy, so that "selecItem" is free at once for the next pick.
    Node* flyer = flyingCopy();
    if (!flyer) return;
    flyer->runAction(act::moveTo(0.4, kCategoryTable[c].flyTo));
    runAction(act::sequence({
        act::delay(0.4),
        act::call([this, c, n, flyer] {
            play(kittyAction_, "ani" + std::to_string(c + 1), false);
            if (Sprite* part = parts_[c]) {
                part->setTexture(itemPicture(c, n));
                part->setVisible(true);
            }
            flyer->removeFromParent();
        }),
        act::delay(0.5),
        act::call([this] {
            playEffect(kCompletionSound);
            restartParticles(shineStars_);
            playExpression();
        }),
    }));
}

Node* GamePlaySceneDressUp::flyingCopy() {
    if (!selecItem_ || !selecItem_->parent()) return nullptr;
    auto copy = Sprite::create(selecItem_->picture());
    if (!copy) return nullptr;
    copy->setName("flyingItem");
    copy->setPosition(selecItem_->position());
    copy->setScale(selecItem_->scaleX(), selecItem_->scaleY());
    copy->setAnchor(selecItem_->anchor());
    selecItem_->parent()->addChild(copy, selecItem_->localZ());
    selecItem_->setVisible(false);
    selecItem_->setPosition(kItemRest);
    return copy.get();
}

// ---- Touch ended -------------------------------------------------------------------------------

void GamePlaySceneDressUp::onTouchEnded(Touch&) {
    if (trail_) trail_->stopSystem();
    // False after a drop, so this sends back only an item that never reached the kitty. A
    // cancelled touch takes the same way.
    if (dragging_) release();
}

void GamePlaySceneDressUp::onTouchCancelled(Touch& touch) {
    onTouchEnded(touch);
    if (trail_) trail_->stopSystem();
}

void GamePlaySceneDressUp::release() {
    disableSceneTouch();
    stopAllEffect();
    dragging_ = false;
    held_ = false;
    for (Node* hand : handP_) setShown(hand, false);
    selecItem_->runAction(act::moveTo(0.25, kItemRest));
    runAction(act::sequence({
        act::delay(0.25),
        act::call([this] {
            setShown(selecItem_, false);
            enableSceneTouch();
        }),
    }));
}

// ---- Finish and photo --------------------------------------------------------------------------

void GamePlaySceneDressUp::finish() {
    sideControls_.finish(kActivity, shineStars_);
}

void GamePlaySceneDressUp::setCategoryButtonsVisible(bool on) {
    for (Node* b : btn_) setShown(b, on);
    setShown(buttonsgrid_, on);
}

void GamePlaySceneDressUp::playExpression() { game::playExpression(*this); }

}  // namespace game
