#include "game/activities/cleaning/GamePlaySceneCleaning.h"

#include "game/base/create.h"

namespace game {

engine::Scene::Ptr GamePlaySceneCleaning::createScene() {
    auto scene = engine::Scene::createWithPhysics();
    auto layer = game::create<GamePlaySceneCleaning>(scene->physicsWorld());
    if (layer) scene->addChild(layer);
    return scene;
}

bool GamePlaySceneCleaning::init(engine::PhysicsWorld*) { return loadAd::init(); }
void GamePlaySceneCleaning::onEnter() { loadAd::onEnter(); }
void GamePlaySceneCleaning::onEnterTransitionDidFinish() { loadAd::onEnterTransitionDidFinish(); }
bool GamePlaySceneCleaning::onTouchBegan(engine::Touch&) { return false; }
void GamePlaySceneCleaning::onTouchMoved(engine::Touch&) {}
void GamePlaySceneCleaning::onTouchEnded(engine::Touch&) {}
void GamePlaySceneCleaning::onTouchCancelled(engine::Touch&) {}

}  // namespace game
