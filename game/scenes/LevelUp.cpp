#include "game/scenes/LevelUp.h"

namespace game {

std::shared_ptr<LevelUp> LevelUp::createLevelUp(engine::Menu* menu, engine::Layer* host, unsigned activity) {
    return engine::createLayer<LevelUp>(menu, host, activity);
}

bool LevelUp::init(engine::Menu*, engine::Layer*, unsigned) { return engine::Layer::init(); }
void LevelUp::showLevel() {}
void LevelUp::returnnext() {}
void LevelUp::removeNextBtn() {}
void LevelUp::returncapture() {}
void LevelUp::GameDoneBg() {}
void LevelUp::runSceneNumber(unsigned) {}
bool LevelUp::onTouchBegan(engine::Touch&) { return false; }

}  // namespace game
