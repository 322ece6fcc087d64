#include "game/scenes/LevelUp.h"

#include "game/base/create.h"

namespace game {

std::shared_ptr<LevelUp> LevelUp::createLevelUp(engine::Menu* menu, engine::Layer* host, unsigned activity) {
    return game::create<LevelUp>(menu, host, activity);
}

bool LevelUp::init(engine::Menu*, engine::Layer*, unsigned) { return Animations::init(); }
void LevelUp::showLevel() {}
void LevelUp::returnnext() {}
void LevelUp::removeNextBtn() {}
void LevelUp::returncapture() {}
void LevelUp::GameDoneBg() {}
void LevelUp::runSceneNumber(unsigned) {}
bool LevelUp::onTouchBegan(engine::Touch&) { return false; }

}  // namespace game
