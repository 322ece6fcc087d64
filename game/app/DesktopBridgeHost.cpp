#include "game/app/DesktopBridgeHost.h"

#include <jansson.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>

#include "engine/core/atomic_file.h"
#include "engine/core/bridge.h"
#include "engine/core/printable.h"
#include "game/ads/NativeBridge.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// The game's screen capture; a fixed name in the data folder.
constexpr const char* kCaptureName = "GalleryImageName.png";

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

}  // namespace

DesktopBridgeHost::DesktopBridgeHost(std::string dataDir, Log log) : dataDir_(std::move(dataDir)), log_(std::move(log)) {
    if (!log_) log_ = [](const std::string&) {};
}

std::string DesktopBridgeHost::galleryDir() const { return (fs::path(dataDir_) / "gallery").string(); }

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
    std::error_code ec;
    const fs::path capture = fs::path(dataDir_) / kCaptureName;
    if (!fs::is_regular_file(capture, ec)) {
        log_("savePhoto: there is no capture to save");
        return "";
    }
    const fs::path gallery = galleryDir();
    fs::create_directories(gallery, ec);
    if (ec) {
        log_("savePhoto: cannot create " + gallery.string() + ": " + ec.message());
        return "";
    }
    std::ifstream in(capture, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in || in.bad()) {
        log_("savePhoto: cannot read " + capture.string());
        return "";
    }
    const std::string stem = "photo-" + timeStamp();
    for (int n = 1; n < 1000; ++n) {
        const fs::path target = gallery / (stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".png");
        // Never over an existing photo: two saves in one second each get their own name.
        if (fs::exists(target, ec)) continue;
        std::string error;
        if (engine::writeFileAtomically(target.string(), bytes.str(), &error, engine::Replace::Never)) {
            log_("photo saved to " + target.string());
            return target.string();
        }
        if (fs::exists(target, ec)) continue;   // taken meanwhile
        log_("savePhoto: cannot write " + target.string() + ": " + error);
        return "";
    }
    log_("savePhoto: no free name in " + gallery.string());
    return "";
}

}  // namespace game
