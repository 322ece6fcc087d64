#include "game/scenes/GamePlayScenceSelection.h"

namespace game {

engine::Scene::Ptr GamePlayScenceSelection::createScene() {
    auto scene = engine::Scene::createWithPhysics();
    auto layer = engine::createLayer<GamePlayScenceSelection>(scene->physicsWorld());
    if (layer) scene->addChild(layer);
    return scene;
}

bool GamePlayScenceSelection::init(engine::PhysicsWorld*) { return engine::Layer::init(); }
void GamePlayScenceSelection::onEnter() { engine::Layer::onEnter(); }
void GamePlayScenceSelection::onEnterTransitionDidFinish() { engine::Layer::onEnterTransitionDidFinish(); }
bool GamePlayScenceSelection::onTouchBegan(engine::Touch&) { return false; }
void GamePlayScenceSelection::onTouchMoved(engine::Touch&) {}
void GamePlayScenceSelection::onTouchEnded(engine::Touch&) {}
void GamePlayScenceSelection::onTouchCancelled(engine::Touch&) {}
void GamePlayScenceSelection::LoadButton() {}

}  // namespace game
