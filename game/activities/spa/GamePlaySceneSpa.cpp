#include "game/activities/spa/GamePlaySceneSpa.h"

#include "game/base/create.h"

namespace game {

engine::Scene::Ptr GamePlaySceneSpa::createScene() {
    auto scene = engine::Scene::createWithPhysics();
    auto layer = game::create<GamePlaySceneSpa>(scene->physicsWorld());
    if (layer) scene->addChild(layer);
    return scene;
}

bool GamePlaySceneSpa::init(engine::PhysicsWorld*) { return loadAd::init(); }
void GamePlaySceneSpa::onEnter() { loadAd::onEnter(); }
void GamePlaySceneSpa::onEnterTransitionDidFinish() { loadAd::onEnterTransitionDidFinish(); }
bool GamePlaySceneSpa::onTouchBegan(engine::Touch&) { return false; }
void GamePlaySceneSpa::onTouchMoved(engine::Touch&) {}
void GamePlaySceneSpa::onTouchEnded(engine::Touch&) {}
void GamePlaySceneSpa::onTouchCancelled(engine::Touch&) {}

}  // namespace game
