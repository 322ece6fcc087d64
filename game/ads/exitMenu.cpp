#include "game/ads/exitMenu.h"

namespace game {

std::shared_ptr<exitMenu> exitMenu::createExitMenu(engine::Menu* menu, engine::Layer* coveredLayer) {
    auto layer = std::make_shared<exitMenu>();
    if (!layer->init(menu, coveredLayer)) return nullptr;
    return layer;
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
