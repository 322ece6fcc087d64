#include "game/scenes/GamePlayScenceSelection.h"

#include "game/base/create.h"

namespace game {

engine::Scene::Ptr GamePlayScenceSelection::createScene() {
    auto scene = engine::Scene::createWithPhysics();
    auto layer = game::create<GamePlayScenceSelection>(scene->physicsWorld());
    if (layer) scene->addChild(layer);
    return scene;
}

bool GamePlayScenceSelection::init(engine::PhysicsWorld* world) {
    world_ = world;
    return loadAd::init();
}
void GamePlayScenceSelection::onEnter() { loadAd::onEnter(); }
void GamePlayScenceSelection::onEnterTransitionDidFinish() { loadAd::onEnterTransitionDidFinish(); }
bool GamePlayScenceSelection::onTouchBegan(engine::Touch&) { return false; }
void GamePlayScenceSelection::onTouchMoved(engine::Touch&) {}
void GamePlayScenceSelection::onTouchEnded(engine::Touch&) {}
void GamePlayScenceSelection::onTouchCancelled(engine::Touch&) {}
void GamePlayScenceSelection::LoadButton() {}
void GamePlayScenceSelection::goHome() {}
void GamePlayScenceSelection::startActivity(unsigned) {}

}  // namespace game
