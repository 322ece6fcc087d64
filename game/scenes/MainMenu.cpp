#include "game/scenes/MainMenu.h"

#include "game/base/create.h"

namespace game {

engine::Scene::Ptr MainMenu::createScene() {
    auto scene = engine::Scene::create();
    scene->addChild(game::create<MainMenu>());
    return scene;
}

bool MainMenu::init() { return true; }
void MainMenu::onEnter() { loadAd::onEnter(); }
void MainMenu::onEnterTransitionDidFinish() { loadAd::onEnterTransitionDidFinish(); }
bool MainMenu::onTouchBegan(engine::Touch&) { return false; }
void MainMenu::onTouchMoved(engine::Touch&) {}
void MainMenu::onTouchEnded(engine::Touch&) {}
void MainMenu::onTouchCancelled(engine::Touch&) {}
void MainMenu::onAcceleration(const engine::Acceleration&) {}

}  // namespace game
