#include "game/app/DesktopBridgeHost.h"

#include <jansson.h>

#include <filesystem>
#include <memory>

#include "engine/core/bridge.h"
#include "engine/core/printable.h"
#include "engine/core/engine.h"
#include "game/ads/NativeBridge.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// The game's screen capture; a fixed name in the data folder.
constexpr const char* kCaptureName = "GalleryImageName.png";

}  // namespace

DesktopBridgeHost::DesktopBridgeHost(std::string dataDir, Log log)
    : dataDir_(std::move(dataDir)), log_(std::move(log)), photos_((fs::path(dataDir_) / "gallery").string()) {
    if (!log_) log_ = [](const std::string&) {};
}

std::string DesktopBridgeHost::galleryDir() const { return photos_.folder(); }

void DesktopBridgeHost::handle(const std::string& json) {
    json_error_t error;
    std::unique_ptr<json_t, void (*)(json_t*)> root(json_loads(json.c_str(), 0, &error), [](json_t* j) { json_decref(j); });
    const char* name = root ? json_string_value(json_object_get(root.get(), "calling_method_name")) : nullptr;
    if (!name) {
        log_("ignored a message that is not a bridge envelope: " + engine::printable(json));
        return;
    }
    const std::string n = name;
    const bool withParams = json_is_object(json_object_get(root.get(), "calling_method_params"));
    if (n == NativeBridge::savePhoto) {
        savePhoto();
    } else if (n == NativeBridge::requestAdMobInterstitial) {
        log_("no interstitial on a desktop");
        reply(NativeBridge::returnFromAD);
    } else if (n == NativeBridge::loadAdMobInterstitial) {
        // Nothing to show: the interstitial closes at once.
        log_("no interstitial to show; closing");
        reply(NativeBridge::onCloseReturn);
    } else if (n == NativeBridge::loadAdMobBanner) {
        log_("no banner on a desktop");
        // The banner request waits for an answer; a device without ads reports no height.
        if (withParams) reply(NativeBridge::returnFromBanner);
    } else if (n == NativeBridge::showAd || n == NativeBridge::hideAd) {
        log_(n + ": no ad on a desktop");
    } else {
        log_("unknown bridge message " + n);
    }
}

void DesktopBridgeHost::reply(const char* name) {
    json_t* o = json_pack("{s:s}", "calling_method_name", name);
    char* text = json_dumps(o, JSON_COMPACT);
    replies_.emplace_back(text ? text : "");
    free(text);
    json_decref(o);
}

void DesktopBridgeHost::deliver(engine::Bridge& bridge, const std::function<void(const std::string&)>& delivered) {
    // Replies to messages sent while these are handled wait for the next call.
    std::vector<std::string> now;
    now.swap(replies_);
    for (const std::string& json : now) {
        if (delivered) delivered(json);
        bridge.receive(json);
    }
}

std::string DesktopBridgeHost::savePhoto() {
    // Frames count the double tap; with no engine running there is no time to count.
    const long frame = engine::Engine::exists() ? long(engine::Engine::current().director().frame()) : -1;
    const auto saved = photos_.save((fs::path(dataDir_) / kCaptureName).string(), frame);
    log_(saved.path.empty() ? "savePhoto: " + saved.message : saved.message);
    if (!saved.path.empty()) savedPhotos_.push_back(saved.path);
    return saved.path;
}

std::vector<std::string> DesktopBridgeHost::takeSavedPhotos() {
    std::vector<std::string> out;
    out.swap(savedPhotos_);
    return out;
}

}  // namespace game
