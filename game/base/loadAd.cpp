/*
 * Covers a layer with a loading picture and a filling bar while an interstitial is requested
 * through the native bridge, and disables the menu meanwhile. loadInterAd stores weak handles and
 * starts showImage, which builds the overlay, sends the first request and starts timers chosen by
 * the stored useCase. finishStep then swaps the awaited reply from returnFromAD to onCloseReturn
 * and sends the second request. Timers and replies share the store flags isOnLoading and
 * BigBannerload, and either removeOverlay or onCloseReturn can enable the menu again.
 */
#include "game/base/loadAd.h"

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "engine/core/menu.h"
#include "engine/core/progress.h"
#include "engine/core/sprite.h"
#include "game/ads/NativeBridge.h"
#include "game/app/keys.h"

namespace game {

using namespace engine;

namespace {
const Bridge::Params kAdMob{{NativeBridge::bundleid, NativeBridge::loadADMob}};
}  // namespace

loadAd::loadAd() : barPosition_{0, 0} {}

loadAd::~loadAd() = default;

void loadAd::loadInterAd(Layer* covered, Menu* menu) {
    // Weak handles let the layer or menu go away during the wait; a null argument leaves an empty
    // handle, which later steps skip.
    coveredLayer_ = covered ? covered->weak_from_this() : std::weak_ptr<Node>();
    menu_ = menu ? menu->weak_from_this() : std::weak_ptr<Node>();
    showImage();
}

Sprite* loadAd::overlay() const { return background_.lock().get(); }

ProgressTimer* loadAd::progressBar() const { return progressBar_.lock().get(); }

void loadAd::showImage() {
    auto& e = Engine::current();
    auto& store = e.store();
    auto covered = coveredLayer_.lock();

    auto background = Sprite::create("promotion/Adloading/bg.png");
    if (background) {
        background->setPosition(0, 0);
        background->setAnchor({0, 0});
        if (covered) covered->addChild(background, 9);
    }
    background_ = background;

    store.setBool(keys::BigBannerload, false);
    enableMenu(false);

    const Size visible = e.director().visibleSize();
    // The bar sits 34% of the height below the middle: at height 640 that is 320 − 217.6 = 102.4.
    barPosition_ = {visible.width * 0.5f, visible.height * 0.5f - visible.height * 34 / 100};
    duration_ = 2.0f;

    store.setBool(keys::isOnLoading, true);
    e.bridge().send(NativeBridge::hideAd);

    if (covered) covered->setScaleY(1.0f);

    auto strip = Sprite::create("promotion/Adloading/strip.png");
    if (strip) {
        strip->setPosition(barPosition_);
        if (background) background->addChild(strip, 3);
    }
    strip_ = strip;

    auto bar = ProgressTimer::create(Sprite::create("promotion/Adloading/bar.png"));
    if (bar) {
        bar->setType(ProgressTimer::Type::Bar);
        bar->setMidpoint({0, 0.5f});
        bar->setBarChangeRate({1, 0});
        bar->setPercentage(0);
        bar->setPosition(barPosition_);
        if (background) background->addChild(bar, 5);
    }
    progressBar_ = bar;

    // Registered before the request goes out, so an early reply finds its receiver.
    registerAdCallback(NativeBridge::returnFromAD);
    e.bridge().send(NativeBridge::requestAdMobInterstitial, kAdMob);

    // With the defaults 2, 5 and 1 the bar starts after 1 s, is full at 6 s and the overlay goes
    // at 6.2 s; finishStep runs at 1 + 5 = 6 s.
    const int useCase = store.getInt(keys::useCase, 2);
    const int load = store.getInt(keys::load, 5);
    const int show = store.getInt(keys::show, 1);

    std::weak_ptr<Node> self = weak_from_this();
    auto me = [self]() -> loadAd* { return static_cast<loadAd*>(self.lock().get()); };
    if (useCase == 1 || useCase == 2) {
        // The bar carries the fill; without its picture the layer keeps the same timing.
        Node* runner = (bar && background && covered) ? static_cast<Node*>(bar.get()) : this;
        // removeOverlay has to stay last: when the bar runs this sequence, it takes away the bar's
        // own parent. The steps go through the weak me() because the runner may not be this layer.
        runner->runAction(act::sequence({
            act::delay(1.0),
            bar && runner == bar.get() ? act::progressTo(load, 100) : act::delay(load),
            act::call([me] { if (auto* ad = me()) ad->loadingDone(); }),
            act::delay(0.2),
            act::call([me] { if (auto* ad = me()) ad->removeOverlay(); }),
        }));
        runAction(act::sequence({act::delay(show + 5), act::call([this] { finishStep(); })}));
    } else if (useCase == 3) {
        runAction(act::sequence({
            act::delay(0.2),
            act::call([this] { finishStep(); }),
            act::delay(0.2),
            act::call([this] {
                loadingDone();
                removeOverlay();
            }),
        }));
    }
}

void loadAd::loadingDone() {
    Engine::current().store().setBool(keys::isOnLoading, false);
    Engine::current().log("loadAd", "interstitial loading finished");
}

void loadAd::finishStep() {
    registerAdCallback(NativeBridge::onCloseReturn);
    Engine::current().bridge().send(NativeBridge::loadAdMobInterstitial, kAdMob);
}

void loadAd::removeOverlay() {
    if (auto background = background_.lock()) background->removeFromParent();
    enableMenu(true);
    Engine::current().store().setBool(keys::BigBannerload, true);
}

void loadAd::registerAdCallback(const char* name) {
    auto& bridge = Engine::current().bridge();
    // Clearing the group first leaves one ad reply registered at a time, so finishStep replaces
    // returnFromAD instead of adding to it.
    bridge.removeGroup(NativeBridge::AdSelectors);
    // The bridge may keep the callback longer than the layer lives; the weak pointer turns a late
    // reply into a no-op.
    std::weak_ptr<Node> self = weak_from_this();
    const bool closing = std::string(name) == NativeBridge::onCloseReturn;
    bridge.addCallback(NativeBridge::AdSelectors, name, coveredLayer_.lock().get(),
                       [self, closing](Node* sender, json_t* params) {
                           auto me = self.lock();
                           if (!me) return;
                           auto* ad = static_cast<loadAd*>(me.get());
                           if (closing)
                               ad->onCloseReturn(sender, params);
                           else
                               ad->returnFromAD(sender, params);
                       });
}

void loadAd::returnFromAD(Node*, json_t*) { Engine::current().log("loadAd", "returnFromAD"); }

void loadAd::onCloseReturn(Node*, json_t*) {
    auto& store = Engine::current().store();
    store.setBool(keys::BigBannerload, true);
    store.setBool(keys::isOnLoading, false);
    enableMenu(true);
}

void loadAd::enableMenu(bool on) {
    // The cast holds because loadInterAd fills menu_ from a Menu pointer; with no menu the call
    // does nothing.
    if (auto menu = menu_.lock()) static_cast<Menu*>(menu.get())->setEnabled(on);
}

}  // namespace game
