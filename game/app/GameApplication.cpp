#include "game/app/GameApplication.h"

#include "engine/core/engine.h"
#include "game/ads/NativeBridge.h"
#include "game/ads/Promotion.h"
#include "game/app/SceneDirectory.h"
#include "game/app/keys.h"
#include "game/base/SearchPaths.h"
#include "game/scenes/Policy.h"

namespace game {

GameApplication::GameApplication() {
    installSceneDirectory();
    if (engine::Engine::exists()) engine::Engine::current().log("main", "GameApplication created");
}

bool GameApplication::applicationDidFinishLaunching() {
    auto& e = engine::Engine::current();
    auto& director = e.director();
    if (!director.hasView()) director.createView("thisGame");
    director.setStatsDisplay(false);
    director.setFrameInterval(1.0 / 30);
    director.setDesignResolution({960, 640});
    addSearchPaths(e.files());
    NativeBridge::install();
    auto& store = e.store();
    store.setBool(keys::justOnce, true);
    auto scene = Policy::createScene();
    store.setBool(keys::isAdLoaded, false);
    store.setBool(keys::unityAdLoaded, false);
    e.bridge().send(NativeBridge::loadAdMobBanner);
    for (const char* key : {keys::selectionCheck, keys::Check1, keys::Check2, keys::Check3, keys::Check4,
                            keys::video10Viewed, keys::video20Viewed, keys::video30Viewed, keys::internetoff,
                            keys::privacyload, keys::downloadBigBanner, keys::downloadmoreapps})
        store.setBool(key, false);
    Promotion::instance().callforMoreApps();
    Promotion::instance().callForLinks();
    director.runWithScene(scene);
    return true;
}

// Sound pauses with the frames: a looped tool sound must not play on while the app is hidden,
// since the frames that would stop it do not run.
void GameApplication::applicationDidEnterBackground() {
    auto& e = engine::Engine::current();
    e.director().stopAnimation();
    e.audio().pauseAll();
}

void GameApplication::applicationWillEnterForeground() {
    auto& e = engine::Engine::current();
    e.audio().resumeAll();
    e.director().startAnimation();
}

}  // namespace game
