#include "game/activities/dressup/GamePlaySceneDressUp.h"

#include "game/base/create.h"

namespace game {

engine::Scene::Ptr GamePlaySceneDressUp::createScene() {
    auto scene = engine::Scene::create();
    auto layer = game::create<GamePlaySceneDressUp>();
    if (layer) scene->addChild(layer);
    return scene;
}

bool GamePlaySceneDressUp::init() { return loadAd::init(); }
void GamePlaySceneDressUp::onEnter() { loadAd::onEnter(); }
void GamePlaySceneDressUp::onEnterTransitionDidFinish() { loadAd::onEnterTransitionDidFinish(); }
bool GamePlaySceneDressUp::onTouchBegan(engine::Touch&) { return false; }
void GamePlaySceneDressUp::onTouchMoved(engine::Touch&) {}
void GamePlaySceneDressUp::onTouchEnded(engine::Touch&) {}
void GamePlaySceneDressUp::onTouchCancelled(engine::Touch&) {}

}  // namespace game
