#include "game/scenes/LevelUp.h"

#include "game/base/create.h"

namespace game {

std::shared_ptr<LevelUp> LevelUp::createLevelUp(engine::Menu* menu, engine::Layer* host, unsigned activity) {
    return game::create<LevelUp>(menu, host, activity);
}

bool LevelUp::init(engine::Menu*, engine::Layer* host, unsigned activity) {
    host_ = host;
    activity_ = activity;
    return Animations::init();
}
void LevelUp::showLevel() {}
void LevelUp::returnnext() {}
void LevelUp::removeNextBtn() {}
void LevelUp::returncapture() {}
void LevelUp::GameDoneBg() {}
void LevelUp::runSceneNumber(unsigned) {}
bool LevelUp::onTouchBegan(engine::Touch&) { return false; }
bool LevelUp::isActivity(unsigned activity) { return activity >= 1 && activity <= 4; }
engine::Scene::Ptr LevelUp::activityScene(unsigned) { return nullptr; }
void LevelUp::leaveForActivity(unsigned) {}

}  // namespace game
