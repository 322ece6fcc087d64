#include "game/app/GameApplication.h"

#include "engine/core/engine.h"

namespace game {

bool GameApplication::applicationDidFinishLaunching() {
    auto& director = engine::Engine::current().director();
    if (!director.hasView()) director.createView("thisGame");
    director.setStatsDisplay(false);
    director.setFrameInterval(1.0 / 30);
    director.setDesignResolution({960, 640});
    director.runWithScene(engine::Scene::create());
    return true;
}

void GameApplication::applicationDidEnterBackground() { engine::Engine::current().director().stopAnimation(); }

void GameApplication::applicationWillEnterForeground() { engine::Engine::current().director().startAnimation(); }

}  // namespace game
