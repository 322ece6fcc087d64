#include "game/ads/mainAd.h"

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "engine/core/layout.h"
#include "engine/core/menu.h"
#include "game/app/keys.h"
#include "game/base/TouchGate.h"
#include "game/base/create.h"

namespace game {

using namespace engine;

namespace {

// Tag of the pending gate reopenings (the start-up timer, a close), so that opening can cancel them.
constexpr int kReopenGate = 7301;

bool isExitKey(KeyCode key) { return key == KeyCode::Back || key == KeyCode::Escape || key == KeyCode::Backspace; }

/// The layout's root and its timeline, held at frame 0; null root when the file is missing.
Node::Ptr loadHeld(const char* file, std::shared_ptr<Timeline>& timeline) {
    // The root is centred on the 960 by 640 design area, hence 480, 320. The timeline is returned
    // through the reference and stays untouched when the layout is missing, so callers test it
    // separately.
    auto root = layout::load(file);
    if (!root) return nullptr;
    root->setPosition(480, 320);
    root->setAnchor({0.5f, 0.5f});
    root->setGlobalZOrder(20.0f);
    timeline = layout::timeline(file);
    if (timeline) {
        root->runAction(timeline);
        timeline->gotoFrameAndPause(0);
    }
    return root;
}

// Passing null through lets init() look up a whole chain of names without checks: with no root,
// the panels and their buttons all come out null.
Node* childOf(Node* parent, const char* name) { return parent ? parent->find(name) : nullptr; }

// Both visibility and opacity are cleared, so showing the node again takes restoring both.
void hideFaded(Node* node) {
    if (!node) return;
    node->setVisible(false);
    node->setOpacity(0);
}

}  // namespace

std::shared_ptr<mainAd> mainAd::createmainAd(Menu* menu, Layer* coveredLayer) {
    return game::create<mainAd>(menu, coveredLayer);
}

// menu and coveredLayer are stored unowned; menu is used again from key presses and a delayed
// action, so it must outlive this popup.
bool mainAd::init(Menu* menu, Layer* coveredLayer) {
    if (!loadAd::init()) return false;
    menu_ = menu;
    coveredLayer_ = coveredLayer;

    auto& store = Engine::current().store();
    isOnMain_ = store.getBool(keys::isOnMain, false);
    downloadExitImageComplete_ = store.getBool(keys::downloadExitImageComplete, false);
    downloadAdImageComplete_ = store.getBool(keys::downloadAdImageComplete, false);
    downloadThumbImageComplete_ = store.getBool(keys::downloadThumbImageComplete, false);

    listenForTouches(true);
    // Cleared on each creation so that a value left in the store by an earlier popup does not
    // carry over.
    store.setBool(keys::isAdShowing, false);

    if (auto root = loadHeld("mainAd.csb", timeline_)) {
        addChild(root, 0);
        // The child list holds the node from here on; root_ and the pointers looked up below are
        // plain observers into that tree.
        root_ = root.get();
    }
    ad_ = childOf(root_, "ad");
    adCross_ = childOf(ad_, "cross");
    newImg_ = childOf(root_, "newImg");
    newAppImages_ = childOf(newImg_, "newAppImages");
    privacyBtn_ = childOf(root_, "privacyBtn");
    modal_ = childOf(root_, "modal");
    modalCross_ = childOf(modal_, "cross");
    link_ = childOf(modal_, "link");
    btnOk_ = childOf(modal_, "btnOk");
    // Nudges the link 6 units to the right of where the layout puts it, keeping its height.
    if (link_) link_->setPosition(link_->position().x + 6, link_->position().y);

    if (!downloadAdImageComplete_) hideFaded(ad_);
    if (!downloadThumbImageComplete_) hideFaded(newImg_);

    // busy_ blocks this popup's own touches and the gate blocks the scene's; the settle action
    // lifts both after 4 seconds.
    busy_ = true;
    disableSceneTouch();
    auto settle = act::sequence({act::delay(4.0), act::call([this] {
                                     busy_ = false;
                                     enableSceneTouch();
                                 })});
    // Tagged like a close, since this timer can still be pending when the dialog opens. Example: a
    // key at second 1 opens the dialog; without the cancellation the gate would reopen at second 4
    // under it.
    settle->setTag(kReopenGate);
    runAction(settle);

    rulesMetaResponce_ = store.getString(keys::rulesMetaResponce, "NULL");
    rulesExitMetaResponce_ = store.getString(keys::rulesExitMetaResponce, "");

    // Comes last because loadDefault2() undoes the blocking set up above; called earlier, it would
    // be overridden and the popup would stay blocked for the full 4 seconds.
    if (!downloadExitImageComplete_) loadDefault2();
    return true;
}

// Clearing busy_ here matters for later: opening the dialog cancels the settle action, which would
// otherwise be the one to clear it. This is also where the popup asks for key events, so a key
// cannot open a dialog that was not built.
void mainAd::loadDefault2() {
    enableSceneTouch();
    busy_ = false;
    exitShown_ = false;
    listenForKeys(3);
    if (auto root = loadHeld("exitMenu.csb", exitTimeline_)) {
        addChild(root, 0);
        exitRoot_ = root.get();
    }
    text_ = childOf(exitRoot_, "text");
    yes_ = childOf(text_, "yes");
    no_ = childOf(text_, "no");
}

void mainAd::animateNewApps() {}
void mainAd::loadDefault() {}
void mainAd::exitEventHandler() {}

void mainAd::onKeyReleased(KeyCode key) {
    if (!isExitKey(key)) return;
    if (exitShown_) {
        closeExit();
        return;
    }
    if (exitTimeline_) exitTimeline_->play("exitIn", false);
    exitShown_ = true;
    // Nothing pending may reopen the gate under the open dialog.
    stopActionByTag(kReopenGate);
    if (privacyBtn_) privacyBtn_->setVisible(false);
    if (timeline_) timeline_->play("policyOutGoing", false);
    gateHold_.take();
    if (menu_) menu_->setEnabled(false);
}

bool mainAd::onTouchBegan(Touch& touch) {
    if (busy_) return false;
    Engine::current().log("mainAd", "touch began");
    // With no exit panel there is nothing to hit, and the conversion below needs it.
    if (!text_) return false;
    const Vec2 p = text_->toNode(touch.location);
    if (no_ && no_->boundingBox().contains(p)) closeExit();
    if (yes_ && yes_->boundingBox().contains(p)) Engine::current().director().end(0);
    return false;
}

void mainAd::closeExit() {
    exitShown_ = false;
    // The menu's own start-up wait may have been cut short by the dialog: the gate opens.
    auto reopen = act::sequence({act::delay(0.5), act::call([this] {
                                     enableSceneTouch();
                                     gateHold_.letGo();
                                     if (menu_) menu_->setEnabled(true);
                                 })});
    reopen->setTag(kReopenGate);
    runAction(reopen);
    if (exitTimeline_) exitTimeline_->play("exitOut", false);
}

}  // namespace game
