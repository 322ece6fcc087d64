#include "game/scenes/LevelUp.h"

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "engine/core/layout.h"
#include "engine/core/menu.h"
#include "engine/core/particle.h"
#include "engine/core/sprite.h"
#include "engine/core/timeline.h"
#include "game/base/SceneKit.h"
#include "game/base/SceneMakers.h"
#include "game/base/create.h"

namespace game {

using namespace engine;

std::shared_ptr<LevelUp> LevelUp::createLevelUp(Menu* menu, Layer* host, unsigned activity) {
    return game::create<LevelUp>(menu, host, activity);
}

bool LevelUp::init(Menu* menu, Layer* host, unsigned activity) {
    if (!Animations::init()) return false;
    setName("LevelUp");   // so scripts and tests can reach "LevelUp/next" below any activity
    host_ = host;
    activity_ = activity;
    touchListener_ = listenForTouches(true);
    // The listener is already on, so this flag is what keeps taps out until showLevel has
    // finished.
    buttonsActive_ = false;

    auto root = layout::load("levelUpMenu.csb");
    if (menu) {
        menu->setEnabled(false);
        menu->setVisible(false);
    }
    // A missing layout isn't a failure: init succeeds with the given menu already hidden.
    if (!root) return true;
    root->setPosition(480, 320);
    root->setAnchor({0.5f, 0.5f});
    root->setScale(1.0f);
    addChild(root, 15);
    root->setGlobalZOrder(10.0f);
    root_ = root.get();

    timeline_ = layout::timeline("levelUpMenu.csb");
    if (timeline_) root_->runAction(timeline_);

    homeBtn_ = root_->find("home");
    replayBtn_ = root_->find("replay");
    nextBtn_ = root_->find("next");
    popup_ = root_->find("popup");
    if (popup_) popupText_ = dynamic_cast<Sprite*>(popup_->find("Text"));
    heart0_ = dynamic_cast<ParticleSystem*>(root_->find("heart0"));
    heart1_ = dynamic_cast<ParticleSystem*>(root_->find("heart1"));
    star_ = dynamic_cast<ParticleSystem*>(root_->find("star"));
    // Held until showLevel restarts them one after another.
    for (ParticleSystem* p : {heart0_, heart1_, star_})
        if (p) p->stopSystem();
    return true;
}

void LevelUp::showLevel() {
    runAction(act::sequence({
        act::call([this] {
            playEffect("sounds/when-sparkles-drop.mp3");
            if (timeline_) timeline_->play("ToyRewardGiven", false);
        }),
        act::delay(0.33),
        act::call([this] { restartParticles(heart0_); }),
        act::delay(0.15),
        act::call([this] { restartParticles(heart1_); }),
        act::delay(1.0),
        act::call([this] {
            restartParticles(star_);
            playEffect("sounds/congratulation.mp3");
            if (timeline_) timeline_->play("TextAni", true);
            buttonsActive_ = true;
        }),
    }));
}

void LevelUp::returnnext() {
    if (homeBtn_) homeBtn_->setVisible(false);
    if (replayBtn_) replayBtn_->setVisible(false);
}

void LevelUp::removeNextBtn() {
    if (nextBtn_) nextBtn_->setVisible(false);
}

void LevelUp::returncapture() {
    if (popupText_) popupText_->setVisible(false);
    if (popup_)
        if (Node* text1 = popup_->find("Text1")) text1->setVisible(true);
    removeNextBtn();
}

void LevelUp::GameDoneBg() {
    if (popupText_) popupText_->setTexture("LevelUpReward/text2.png");
}

void LevelUp::runSceneNumber(unsigned activity) {
    if (auto scene = scenes::activity(activity)) runScene(scene);
}

bool LevelUp::onTouchBegan(Touch& touch) {
    if (!buttonsActive_) return false;
    const Vec2 p = toNode(touch.location);
    playEffect("sounds/selection.mp3");

    if (hitIn(this, homeBtn_, p)) {
        Engine::current().events().removeAll();
        runScene(scenes::mainMenu());
    } else if (hitIn(this, replayBtn_, p)) {
        leaveForActivity(activity_);
    } else if (nextBtn_ && nextBtn_->visible() && hitIn(this, nextBtn_, p)) {
        leaveForActivity(activity_ + 1);
    }
    return false;
}

void LevelUp::leaveForActivity(unsigned activity) {
    if (!scenes::isActivity(activity)) return;
    Engine::current().events().removeAll();
    runSceneNumber(activity);
}

}  // namespace game
