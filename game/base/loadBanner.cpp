/*
 * Asks the native side for a banner and registers the callback for its reply on a target layer.
 * loadBannerAd makes the request at once while the stored scaleY flag is false; otherwise it goes
 * to setSceneScale, which sends showAd and stops there because the flag is set. Called directly,
 * setSceneScale also makes the request when the flag is false and bannerAllowed is true.
 */
#include "game/base/loadBanner.h"

#include "engine/core/engine.h"
#include "game/ads/NativeBridge.h"
#include "game/app/keys.h"

namespace game {

loadBanner::loadBanner() = default;

loadBanner::~loadBanner() { bannerTarget_.reset(); }

engine::Layer* loadBanner::bannerTarget() const {
    return static_cast<engine::Layer*>(bannerTarget_.lock().get());
}

void loadBanner::loadBannerAd(engine::Layer* layer) {
    if (!engine::Engine::current().store().getBool(keys::scaleY, false)) {
        // Must be set before setScale, which reads the target when it registers the callback.
        bannerTarget_ = layer ? layer->weak_from_this() : std::weak_ptr<engine::Node>();
        setScale();
    } else {
        setSceneScale(layer);
    }
}

void loadBanner::setSceneScale(engine::Layer* layer) {
    auto& e = engine::Engine::current();
    const bool scaled = e.store().getBool(keys::scaleY, false);
    const bool allowed = e.store().getBool(keys::bannerAllowed, false);
    e.bridge().send(NativeBridge::showAd);
    if (!scaled && allowed) {
        bannerTarget_ = layer ? layer->weak_from_this() : std::weak_ptr<engine::Node>();
        setScale();
    }
}

void loadBanner::setScale() {
    auto& bridge = engine::Engine::current().bridge();
    bridge.send(NativeBridge::loadAdMobBanner, {{NativeBridge::bundleid, NativeBridge::loadADMob}});
    // Repeated requests replace the callback instead of stacking it.
    bridge.removeGroup(NativeBridge::bannerSel);
    // Weak, so a reply after this layer is gone does nothing.
    std::weak_ptr<engine::Node> self = weak_from_this();
    bridge.addCallback(NativeBridge::bannerSel, NativeBridge::returnFromBanner, bannerTarget(),
                       [self](engine::Node* sender, json_t* params) {
                           if (auto me = self.lock()) static_cast<loadBanner*>(me.get())->returnFromBanner(sender, params);
                       });
}

void loadBanner::returnFromBanner(engine::Node*, json_t*) {}

void loadBanner::stretchBack(engine::Layer* layer) {
    if (layer) layer->setScaleY(1.0f);
}

}  // namespace game
