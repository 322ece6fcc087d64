#include "game/activities/hairstyle/GamePlaySceneHairStyle.h"

#include "game/base/create.h"

namespace game {

engine::Scene::Ptr GamePlaySceneHairStyle::createScene() {
    auto scene = engine::Scene::create();
    auto layer = game::create<GamePlaySceneHairStyle>();
    if (layer) scene->addChild(layer);
    return scene;
}

bool GamePlaySceneHairStyle::init() { return loadAd::init(); }
void GamePlaySceneHairStyle::onEnter() { loadAd::onEnter(); }
void GamePlaySceneHairStyle::onEnterTransitionDidFinish() { loadAd::onEnterTransitionDidFinish(); }
bool GamePlaySceneHairStyle::onTouchBegan(engine::Touch&) { return false; }
void GamePlaySceneHairStyle::onTouchMoved(engine::Touch&) {}
void GamePlaySceneHairStyle::onTouchEnded(engine::Touch&) {}
void GamePlaySceneHairStyle::onTouchCancelled(engine::Touch&) {}

}  // namespace game
