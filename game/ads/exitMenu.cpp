#include "game/ads/exitMenu.h"

#include "game/base/create.h"

namespace game {

std::shared_ptr<exitMenu> exitMenu::createExitMenu(engine::Menu* menu, engine::Layer* coveredLayer) {
    return game::create<exitMenu>(menu, coveredLayer);
}

bool exitMenu::init(engine::Menu* menu, engine::Layer* coveredLayer) {
    menu_ = menu;
    coveredLayer_ = coveredLayer;
    return true;
}

void exitMenu::loadDefault() {}
void exitMenu::exitEventHandler() {}
bool exitMenu::onTouchBegan(engine::Touch&) { return false; }
void exitMenu::onKeyReleased(engine::KeyCode) {}

}  // namespace game
