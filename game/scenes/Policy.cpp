#include "game/scenes/Policy.h"

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "game/app/keys.h"
#include "game/base/create.h"
#include "game/scenes/Splash.h"

namespace game {

engine::Scene::Ptr Policy::createScene() { return sceneOf<Policy>(); }

bool Policy::init() {
    if (!loadAd::init()) return false;
    auto& e = engine::Engine::current();
    e.textures().removeAll();
    auto& store = e.store();
    // The writes are unconditional: whatever the last run left in soundState or effectState, both
    // are true again from here on.
    store.setBool(keys::scaleY, false);
    store.setInt(keys::adData, 0);
    store.setBool(keys::soundState, true);
    store.setBool(keys::effectState, true);
    store.setBool(keys::firstStart, true);
    store.setBool(keys::touchState, true);
    store.setBool(keys::bannerAllowed, false);
    store.setInt(keys::useCase, 2);
    store.setInt(keys::load, 5);
    store.setInt(keys::show, 1);
    return true;
}

void Policy::onEnterTransitionDidFinish() {
    runAction(engine::act::sequence({engine::act::delay(0.4), engine::act::call([this] { runScene(Splash::createScene()); })}));
}

}  // namespace game
