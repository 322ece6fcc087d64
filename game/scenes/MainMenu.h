#pragma once
// The main menu: kitties, title, play and rate-us over a curtain, with the cross-promotion popup.

#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "game/base/loadAd.h"

namespace engine {
class ParticleSystem;
class Timeline;
}  // namespace engine

namespace game {

class mainAd;

class MainMenu : public loadAd {
public:
    /// A plain scene holding a new main menu.
    static engine::Scene::Ptr createScene();

    /// Stored key of the store page's host; a bad value falls back to defaultStoreHost.
    static constexpr const char* storeHostKey = "storeHost";
    static constexpr const char* defaultStoreHost = "https://play.google.com";
    static constexpr const char* storePage = "/store/apps/details?id=com.quillberry.velvetmeadow";
    /// The store page's address with the host stored under storeHostKey, when it is a plain http(s) host.
    static std::string storePageUrl();

    const char* className() const override { return "MainMenu"; }
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    void onAcceleration(const engine::Acceleration& acc) override;

    bool titleTapEnabled() const { return titleTapEnabled_; }
    bool rateYesEnabled() const { return rateYesEnabled_; }
    bool rateNoEnabled() const { return rateNoEnabled_; }
    mainAd* promotionPopup() const { return popup_; }

private:
    struct Kitty {
        engine::Node* node = nullptr;
        std::shared_ptr<engine::Timeline> action;
        std::shared_ptr<engine::Timeline> breathing;
    };

    /// The play button was tapped: leave for the selection.
    void startPlay();
    void playKitties(const char* animation);

    // Layout.
    engine::Node* root_ = nullptr;
    std::shared_ptr<engine::Timeline> rootTimeline_;
    engine::Node* playBtn_ = nullptr;
    std::shared_ptr<engine::Timeline> playTimeline_;
    engine::Node* moreFun_ = nullptr;
    std::shared_ptr<engine::Timeline> moreFunTimeline_;
    engine::Node* title_ = nullptr;
    std::shared_ptr<engine::Timeline> titleTimeline_;
    engine::Node* privacybtn_ = nullptr;
    engine::Node* rateusbtn_ = nullptr;
    Kitty kitties_[2];

    // Rate-us panel.
    engine::Node* ratePanel_ = nullptr;
    std::shared_ptr<engine::Timeline> rateTimeline_;
    engine::Node* rateYes_ = nullptr;
    engine::Node* rateNo_ = nullptr;

    // Particle systems: the heart and the touch burst are made here, the play burst is the layout's.
    std::shared_ptr<engine::ParticleSystem> heart_;
    std::shared_ptr<engine::ParticleSystem> touchBurst_;
    engine::ParticleSystem* playBurst_ = nullptr;

    mainAd* popup_ = nullptr;

    bool playEnabled_ = false;
    bool titleTapEnabled_ = false;
    bool rateYesEnabled_ = false;
    bool rateNoEnabled_ = false;
};

}  // namespace game
