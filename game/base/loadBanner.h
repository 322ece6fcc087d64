#pragma once
// Base of every screen: the engine layer plus the banner requests.

#include <jansson.h>

#include <memory>

#include "engine/core/scene.h"

namespace game {

class loadBanner : public engine::Layer {
public:
    loadBanner();
    ~loadBanner() override;

    using engine::Layer::setScale;

    /// Requests a banner for the layer unless the Java part already reported its height.
    void loadBannerAd(engine::Layer* layer);
    /// Shows the banner; requests one for the layer when allowed and not yet sized.
    void setSceneScale(engine::Layer* layer);
    /// Sends the banner request and registers "returnFromBanner" on the banner target.
    void setScale();
    /// Incoming "returnFromBanner": nothing to do.
    void returnFromBanner(engine::Node* sender, json_t* params);
    /// The layer's vertical scale back to 1.
    void stretchBack(engine::Layer* layer);

    /// The layer the banner callback targets, or nullptr.
    engine::Layer* bannerTarget() const;

private:
    std::weak_ptr<engine::Node> bannerTarget_;
};

}  // namespace game
