// velvetmeadow: plays in a window, or headless under a script (see README).

#include <stdlib.h>

#include <filesystem>
#include <iostream>

#include "engine/headless/runtime.h"
#include "engine/runtime/desktop_module.h"
#include "engine/host/startup.h"
#include "game/app/DesktopBridgeHost.h"
#include "engine/core/engine.h"
#include "game/app/GameApplication.h"
#include "game/app/keys.h"

namespace {

// Every asset folder of the game has it.
constexpr const char* kAssetMarker = "scenes/mainMenu.csb";

/// A private folder for a run that cannot write its own: captures still work; removed at the end.
class Scratch {
public:
    std::string make() {
        std::string t = std::filesystem::temp_directory_path().string() + "/velvetmeadow-XXXXXX";
        if (mkdtemp(t.data())) path_ = t;
        return path_;
    }
    ~Scratch() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }

private:
    std::string path_;
};

}  // namespace

int main(int argc, char** argv) {
    engine::runtime::Program program{
        .name = "velvetmeadow",
        .title = "Velvet Meadow",
        .makeApp = [] { return std::make_unique<game::GameApplication>(); },
        .makeBridgeHost = [](const std::string& dataDir, engine::runtime::Log log) {
            return std::make_unique<game::DesktopBridgeHost>(dataDir, std::move(log));
        },
        // The loading overlay then takes its short path.
        .withoutAdverts = [] { engine::Engine::current().store().setInt(game::keys::useCase, 3); },
    };
    engine::runtime::Options options;
    std::string error;
    if (!engine::runtime::parseOptions(argc, argv, program.name, options, error)) {
        std::cerr << program.name << ": " << error << "\n" << "Try '" << program.name << " --help' for the options.\n";
        return 2;
    }
    if (options.help) {
        std::cout << engine::runtime::usage(program.name);
        return 0;
    }
    if (options.version) {
        std::cout << program.name << " " << VM_VERSION << "\n";
        return 0;
    }
    // A wrong asset folder ends here, before any window, instead of showing a blank game.
    if (options.assets.empty()) {
        options.assets = engine::host::findAssets(program.name, kAssetMarker, "");
        if (options.assets.empty()) {
            std::cerr << program.name << ": cannot find the game's assets beside the program; name them with --assets DIR\n";
            return 1;
        }
    } else if (const std::string why = engine::host::checkAssets(options.assets, kAssetMarker); !why.empty()) {
        std::cerr << program.name << ": --assets: " << why << "\n";
        return 1;
    }
    // A data folder that cannot be written is said once; the game plays on and keeps nothing.
    Scratch scratch;
    if (const std::string why = engine::host::checkWritable(options.dataDir); !why.empty()) {
        std::cerr << program.name << ": " << why << "; playing on without saving progress\n";
        options.inMemory = true;
        options.dataDir = scratch.make();
    }
    if (options.headless) return engine::headless::run(options, program);
    // The window runtime is loaded only now: a headless run never loads its libraries.
    const engine::runtime::DesktopModule desktop(program.name);
    if (desktop.available()) return desktop.run(options, program);
    // No window here: show what the game does instead.
    if (!desktop.loaded()) std::cerr << program.name << ": no window runtime: " << desktop.error() << "\n";
    std::cerr << program.name << ": no display; running headless with a trace on standard output\n";
    options.headless = true;
    if (!options.secondsGiven && options.script.empty()) options.seconds = 10;
    if (options.trace.empty()) options.trace.assign(1, '-');
    return engine::headless::run(options, program);
}
