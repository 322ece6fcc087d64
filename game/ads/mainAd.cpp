#include "game/ads/mainAd.h"

namespace game {

std::shared_ptr<mainAd> mainAd::createmainAd(engine::Menu* menu, engine::Layer* coveredLayer) {
    auto layer = std::make_shared<mainAd>();
    if (!layer->init(menu, coveredLayer)) return nullptr;
    return layer;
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
