// The browser build's entry: the page has mounted the data folder and loaded the assets.

#include "engine/core/engine.h"
#include "engine/web/web.h"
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

}  // namespace

int main() {
    engine::web::run([] { return std::make_unique<WebGame>(); });
    return 0;
}
