#pragma once
// The messages exchanged with the app's Java part, and the handling of incoming strings.

#include <string>

namespace game {

class NativeBridge {
public:
    // Outgoing message names.
    static constexpr const char* loadAdMobBanner = "loadAdMobBanner";
    static constexpr const char* showAd = "showAd";
    static constexpr const char* hideAd = "hideAd";
    static constexpr const char* requestAdMobInterstitial = "requestAdMobInterstitial";
    static constexpr const char* loadAdMobInterstitial = "loadAdMobInterstitial";
    static constexpr const char* savePhoto = "savePhoto";

    // Parameter carried by ad requests and by the banner-height report.
    static constexpr const char* bundleid = "bundleid";
    static constexpr const char* loadADMob = "loadADMob";

    // Incoming callback groups and names.
    static constexpr const char* AdSelectors = "AdSelectors";
    static constexpr const char* bannerSel = "bannerSel";
    static constexpr const char* returnFromAD = "returnFromAD";
    static constexpr const char* onCloseReturn = "onCloseReturn";
    static constexpr const char* returnFromBanner = "returnFromBanner";

    /// Makes the current engine's bridge hand incoming strings to receive().
    static void install();
    /// Handles one incoming string; anything malformed is dropped with a log line.
    static void receive(const std::string& json);
};

}  // namespace game
