#include "game/scenes/MainMenu.h"

namespace game {

engine::Scene::Ptr MainMenu::createScene() {
    auto scene = engine::Scene::create();
    auto layer = std::make_shared<MainMenu>();
    if (layer->init()) scene->addChild(layer);
    return scene;
}

bool MainMenu::init() { return true; }
void MainMenu::onEnter() { engine::Layer::onEnter(); }
void MainMenu::onEnterTransitionDidFinish() { engine::Layer::onEnterTransitionDidFinish(); }
bool MainMenu::onTouchBegan(engine::Touch&) { return false; }
void MainMenu::onTouchMoved(engine::Touch&) {}
void MainMenu::onTouchEnded(engine::Touch&) {}
void MainMenu::onTouchCancelled(engine::Touch&) {}
void MainMenu::onAcceleration(const engine::Acceleration&) {}

}  // namespace game
