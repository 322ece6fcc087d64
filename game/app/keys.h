/*
 * Names the entries of the settings store, through which scenes, ad popups and start-up share
 * flags without holding references to each other. Using one constant for both writer and reader
 * keeps them on the same entry. The strings are the stored names themselves, odd spellings
 * included, so changing one makes existing saved values unreachable.
 */
#pragma once
// Every key the game reads or writes in the settings store, spelled as stored.

namespace game::keys {

// The scene touch gate: Animations opens it with true, shuts it with false, and treats a missing
// entry as open.
inline constexpr const char* touchState = "touchState";
inline constexpr const char* soundState = "soundState";
inline constexpr const char* effectState = "effectState";
inline constexpr const char* firstStart = "firstStart";
// Set to true at each launch, before the first scene is created.
inline constexpr const char* justOnce = "justOnce";
// This and unityAdLoaded are reset to false at launch, after the first scene is created.
inline constexpr const char* isAdLoaded = "isAdLoaded";
inline constexpr const char* unityAdLoaded = "unityAdLoaded";
// From here to downloadmoreapps, each flag is set to false at launch, so none of them carries a
// value into the next run.
inline constexpr const char* selectionCheck = "selectionCheck";
inline constexpr const char* Check1 = "Check1";
inline constexpr const char* Check2 = "Check2";
inline constexpr const char* Check3 = "Check3";
inline constexpr const char* Check4 = "Check4";
inline constexpr const char* video10Viewed = "video10Viewed";
inline constexpr const char* video20Viewed = "video20Viewed";
inline constexpr const char* video30Viewed = "video30Viewed";
inline constexpr const char* internetoff = "internetoff";
inline constexpr const char* privacyload = "privacyload";
inline constexpr const char* downloadBigBanner = "downloadBigBanner";
inline constexpr const char* downloadmoreapps = "downloadmoreapps";
inline constexpr const char* scaleY = "scaleY";
inline constexpr const char* adData = "adData";
inline constexpr const char* bannerAllowed = "bannerAllowed";
inline constexpr const char* useCase = "useCase";
inline constexpr const char* load = "load";
inline constexpr const char* show = "show";
// When this or isOnMain is true, a new exitMenu follows its showAd message with hideAd.
inline constexpr const char* isOnLoading = "isOnLoading";
inline constexpr const char* BigBannerload = "BigBannerload";
inline constexpr const char* isAdShowing = "isAdShowing";
inline constexpr const char* isOnMain = "isOnMain";
inline constexpr const char* rulesMetaResponce = "rulesMetaResponce";
// Read with different fallbacks: exitMenu asks for "NULL" when it is absent, mainAd for an empty
// string.
inline constexpr const char* rulesExitMetaResponce = "rulesExitMetaResponce";
inline constexpr const char* exitImagePath = "exitImagePath";
inline constexpr const char* adImagePath = "adImagePath";
inline constexpr const char* newImagePath = "newImagePath";
inline constexpr const char* laodingImages = "laodingImages";
// While false, mainAd hides its ad panel; downloadThumbImageComplete does the same for the
// new-apps panel.
inline constexpr const char* downloadAdImageComplete = "downloadAdImageComplete";
// While false, exitMenu and mainAd build their default exit dialog; when true, they skip it.
inline constexpr const char* downloadExitImageComplete = "downloadExitImageComplete";
inline constexpr const char* downloadThumbImageComplete = "downloadThumbImageComplete";
inline constexpr const char* status = "status";
inline constexpr const char* firstLoad = "firstLoad";
inline constexpr const char* totalGameCoins = "totalGameCoins";
inline constexpr const char* cookiesShow = "cookiesShow";
inline constexpr const char* MoreAppClick = "MoreAppClick";
inline constexpr const char* BigBannerCross = "BigBannerCross";
inline constexpr const char* GirlSelection = "GirlSelection";
inline constexpr const char* HandPointerPosition = "HandPointerPosition";
inline constexpr const char* handOnScene = "handOnScene";

}  // namespace game::keys
