#include "game/scenes/Splash.h"

#include "engine/core/engine.h"
#include "game/app/keys.h"
#include "game/base/create.h"

namespace game {

engine::Scene::Ptr Splash::createScene() {
    auto scene = engine::Scene::create();
    scene->addChild(game::create<Splash>());
    return scene;
}

bool Splash::init() {
    if (!loadAd::init()) return false;
    engine::Engine::current().textures().removeAll();
    return true;
}

void Splash::showLoading() {}

}  // namespace game
