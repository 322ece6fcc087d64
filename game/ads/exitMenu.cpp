#include "game/ads/exitMenu.h"

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "engine/core/layout.h"
#include "engine/core/menu.h"
#include "game/ads/NativeBridge.h"
#include "game/app/keys.h"
#include "game/base/TouchGate.h"
#include "game/base/create.h"

namespace game {

using namespace engine;

namespace {

// Tag of the pending gate reopening after a close, so that opening again can cancel it.
constexpr int kReopenGate = 7401;
// Seconds between the start of the closing animation and the touch gate reopening, so the touch
// that closed the dialog does not also act on the scene underneath.
constexpr float kReopenDelay = 0.5f;

bool isExitKey(KeyCode key) { return key == KeyCode::Back || key == KeyCode::Escape || key == KeyCode::Backspace; }

}  // namespace

std::shared_ptr<exitMenu> exitMenu::createExitMenu(Menu* menu, Layer* coveredLayer) {
    return game::create<exitMenu>(menu, coveredLayer);
}

bool exitMenu::init(Menu* menu, Layer* coveredLayer) {
    if (!loadAd::init()) return false;
    menu_ = menu;
    coveredLayer_ = coveredLayer;

    auto& store = Engine::current().store();
    const bool isOnMain = store.getBool(keys::isOnMain, false);
    const bool isOnLoading = store.getBool(keys::isOnLoading, false);
    const bool downloadExitImageComplete = store.getBool(keys::downloadExitImageComplete, false);

    listenForTouches(true);

    auto& bridge = Engine::current().bridge();
    bridge.send(NativeBridge::showAd);
    if (isOnMain || isOnLoading) bridge.send(NativeBridge::hideAd);

    busy_ = true;
    runAction(act::sequence({act::delay(1.0), act::call([this] { busy_ = false; })}));

    if (!downloadExitImageComplete) loadDefault();
    return true;
}

void exitMenu::loadDefault() {
    busy_ = false;
    shown_ = false;
    listenForKeys(3);

    auto root = layout::load("exitMenu.csb");
    // Without a layout, text_ stays null: touches are dropped, while keys still toggle shown_ and
    // the gate.
    if (!root) return;
    root->setPosition(480, 320);
    root->setAnchor({0.5f, 0.5f});
    root->setGlobalZOrder(2.0f);
    addChild(root, 0);
    root_ = root.get();
    timeline_ = layout::timeline("exitMenu.csb");
    if (timeline_) {
        root_->runAction(timeline_);
        // Frame 0 is the closed pose; open() and close() later play the named ranges of this same
        // timeline.
        timeline_->gotoFrameAndPause(0);
    }
    // Both buttons are looked up under the panel, so a missing panel leaves them null as well, and
    // onTouchBegan() tests each before use.
    text_ = root_->find("text");
    if (text_) {
        yes_ = text_->find("yes");
        no_ = text_->find("no");
    }
}

void exitMenu::exitEventHandler() {}

void exitMenu::onKeyReleased(KeyCode key) {
    if (!isExitKey(key)) return;
    if (!shown_) open();
    else close(/*fromKey*/ true);
}

bool exitMenu::onTouchBegan(Touch& touch) {
    if (busy_ || !text_) return false;
    // The touch is converted into the panel's space because the button boxes are compared in those
    // coordinates.
    const Vec2 p = text_->toNode(touch.location);
    if (no_ && no_->boundingBox().contains(p)) close(/*fromKey*/ false);
    if (yes_ && yes_->boundingBox().contains(p)) Engine::current().director().end(0);
    return false;
}

void exitMenu::open() {
    shown_ = true;
    // A close just before must not let go of the gate under the open dialog.
    stopActionByTag(kReopenGate);
    if (coveredLayer_) coveredLayer_->setScaleY(1.0f);
    gateHold_.take();
    if (timeline_) timeline_->play("exitIn", false);
    if (menu_) menu_->setEnabled(false);
}

void exitMenu::close(bool fromKey) {
    shown_ = false;
    if (fromKey) Engine::current().bridge().send(NativeBridge::showAd);
    // The finger that tapped "no" lifts before the gate is let go.
    auto reopen = act::sequence({act::delay(kReopenDelay), act::call([this] { gateHold_.letGo(); })});
    reopen->setTag(kReopenGate);
    runAction(reopen);
    if (timeline_) timeline_->play("exitOut", false);
    if (menu_) menu_->setEnabled(true);
}

}  // namespace game
