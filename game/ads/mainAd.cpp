#include "game/ads/mainAd.h"

#include "game/base/create.h"

namespace game {

std::shared_ptr<mainAd> mainAd::createmainAd(engine::Menu* menu, engine::Layer* coveredLayer) {
    return game::create<mainAd>(menu, coveredLayer);
}

bool mainAd::init(engine::Menu* menu, engine::Layer* coveredLayer) {
    menu_ = menu;
    coveredLayer_ = coveredLayer;
    return true;
}

void mainAd::loadDefault2() {}
void mainAd::animateNewApps() {}
void mainAd::loadDefault() {}
void mainAd::exitEventHandler() {}
bool mainAd::onTouchBegan(engine::Touch&) { return false; }
void mainAd::onKeyReleased(engine::KeyCode) {}

}  // namespace game
