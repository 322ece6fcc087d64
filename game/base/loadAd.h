#pragma once
// Base of every scene layer: the interstitial loading overlay, with sound as second base.

#include <jansson.h>

#include <memory>

#include "game/base/Animations.h"
#include "game/base/Music.h"

namespace engine {
class Menu;
class Sprite;
class ProgressTimer;
}  // namespace engine

namespace game {

class loadAd : public Animations, public Music {
public:
    loadAd();
    ~loadAd() override;

    /// Covers the layer with the loading overlay and asks for an interstitial.
    void loadInterAd(engine::Layer* covered, engine::Menu* menu);
    /// Shows the overlay and runs its timers.
    void showImage();
    /// Incoming "returnFromAD": a log line.
    void returnFromAD(engine::Node* sender, json_t* params);
    /// Incoming "onCloseReturn": the overlay state is closed and the menu enabled.
    void onCloseReturn(engine::Node* sender, json_t* params);

    /// The overlay background while it is up, or nullptr.
    engine::Sprite* overlay() const;
    engine::ProgressTimer* progressBar() const;

private:
    void finishStep();
    void loadingDone();
    void removeOverlay();
    void enableMenu(bool on);
    void registerAdCallback(const char* name);

    std::weak_ptr<engine::Node> coveredLayer_;
    std::weak_ptr<engine::Node> menu_;
    std::weak_ptr<engine::Sprite> background_;
    std::weak_ptr<engine::Sprite> strip_;
    float duration_ = 0;
    engine::Vec2 barPosition_{0, 0};
    std::weak_ptr<engine::ProgressTimer> progressBar_;
};

}  // namespace game
