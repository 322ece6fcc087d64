#include "game/base/loadAd.h"

#include "engine/core/engine.h"
#include "engine/core/sprite.h"

namespace game {

loadAd::loadAd() : barPosition_{0, 0} {}

loadAd::~loadAd() = default;

void loadAd::loadInterAd(engine::Layer* covered, engine::Menu*) {
    coveredLayer_ = covered ? covered->weak_from_this() : std::weak_ptr<engine::Node>();
    showImage();
}

void loadAd::showImage() {}

void loadAd::returnFromAD(engine::Node*, json_t*) { engine::Engine::current().log("loadAd", "returnFromAD"); }

void loadAd::onCloseReturn(engine::Node*, json_t*) {}

engine::Sprite* loadAd::overlay() const { return background_.lock().get(); }

engine::ProgressTimer* loadAd::progressBar() const { return progressBar_.lock().get(); }

void loadAd::finishStep() {}

void loadAd::removeOverlay() {}

void loadAd::enableMenu(bool) {}

}  // namespace game
