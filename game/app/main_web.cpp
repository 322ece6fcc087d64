// The browser build's entry: the page has mounted the data folder and loaded the assets.

#include <jansson.h>

#include "engine/core/engine.h"
#include "engine/core/json_util.h"
#include "engine/web/web.h"
#include "game/ads/NativeBridge.h"
#include "game/app/DesktopBridgeHost.h"
#include "game/app/GameApplication.h"
#include "game/app/keys.h"

namespace {

/// A page shows no adverts: the loading overlay takes its short path, as on a device without ads.
class WebGame : public game::GameApplication {
public:
    bool applicationDidFinishLaunching() override {
        if (!game::GameApplication::applicationDidFinishLaunching()) return false;
        engine::Engine::current().store().setInt(game::keys::useCase, 3);
        return true;
    }
};

/// Answers the game as a desktop does, but a photo goes to the device.
class WebBridgeHost : public game::DesktopBridgeHost {
public:
    WebBridgeHost(std::string dataDir, Log log) : DesktopBridgeHost(dataDir, std::move(log)), dataDir_(std::move(dataDir)) {}
    void handle(const std::string& json) override {
        engine::JsonPtr root(json_loads(json.c_str(), 0, nullptr));
        const char* name = root ? json_string_value(json_object_get(root.get(), "calling_method_name")) : nullptr;
        const bool photo = name && std::string(name) == game::NativeBridge::savePhoto;
        if (photo) engine::web::offerPhoto(dataDir_ + "/GalleryImageName.png");
        else DesktopBridgeHost::handle(json);
    }

private:
    std::string dataDir_;
};

}  // namespace

int main() {
    engine::web::run({
        .name = "velvetmeadow",
        .title = "Velvet Meadow",
        .makeApp = [] { return std::make_unique<WebGame>(); },
        .makeBridgeHost = [](const std::string& dataDir, engine::runtime::Log log) {
            return std::make_unique<WebBridgeHost>(dataDir, std::move(log));
        },
    });
    return 0;
}
