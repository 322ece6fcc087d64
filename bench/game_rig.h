#pragma once
// The real game in-process with headless services, for benchmarks: launched, then moved straight
// to the scene a benchmark wants and played past its entry.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/headless/services.h"
#include "game/activities/cleaning/GamePlaySceneCleaning.h"
#include "game/activities/dressup/GamePlaySceneDressUp.h"
#include "game/activities/hairstyle/GamePlaySceneHairStyle.h"
#include "game/activities/spa/GamePlaySceneSpa.h"
#include "game/app/GameApplication.h"
#include "game/scenes/GamePlayScenceSelection.h"
#include "game/scenes/MainMenu.h"
#include "game/scenes/Policy.h"
#include "game/scenes/Splash.h"

namespace bench {

using SceneFactory = engine::Scene::Ptr (*)();

/// Every scene of the game, in the order a child meets them.
inline const std::vector<std::pair<const char*, SceneFactory>>& scenes() {
    static const std::vector<std::pair<const char*, SceneFactory>> all = {
        {"Policy", &game::Policy::createScene},
        {"Splash", &game::Splash::createScene},
        {"MainMenu", &game::MainMenu::createScene},
        {"GamePlayScenceSelection", &game::GamePlayScenceSelection::createScene},
        {"GamePlaySceneHairStyle", &game::GamePlaySceneHairStyle::createScene},
        {"GamePlaySceneSpa", &game::GamePlaySceneSpa::createScene},
        {"GamePlaySceneCleaning", &game::GamePlaySceneCleaning::createScene},
        {"GamePlaySceneDressUp", &game::GamePlaySceneDressUp::createScene},
    };
    return all;
}

inline std::string dataDir() {
    const auto dir = std::filesystem::temp_directory_path() / "vm-bench";
    std::filesystem::create_directories(dir);
    return dir.string();
}

class GameRig {
public:
    GameRig() : engine_(VM_ASSET_DIR, dataDir(), engine::headless::makeServices(dataDir(), /*inMemory*/ true)) {
        engine_.bridge().setTransport([](const std::string&) {});
        app_.applicationDidFinishLaunching();
        // Let the boot chain reach the main menu, or its timed switch would replace the scene a
        // benchmark asked for.
        for (int i = 0; i < 900 && !(running() == "MainMenu" && !engine_.director().inTransition()); ++i) frames(1);
    }
    /// The running scene's class name ("" when none).
    std::string running() {
        engine::Scene* s = engine_.director().runningScene();
        return s ? s->className() : "";
    }
    engine::Engine& engine() { return engine_; }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_.director().tick();
    }

    /// Switches to the scene and plays `seconds` past the end of its entry fade.
    void enter(SceneFactory make, double seconds) {
        frames(1);
        engine_.director().replaceScene(make(), 0.5);
        while (engine_.director().inTransition()) frames(1);
        frames(int(seconds * 30));
    }

private:
    engine::Engine engine_;
    game::GameApplication app_;
};

}  // namespace bench
