// velvetmeadow: plays in a window, or headless under a script (see README).

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/headless/runtime.h"
#include "engine/runtime/desktop_module.h"
#include "game/app/DesktopBridgeHost.h"
#include "game/app/GameApplication.h"

namespace {

std::string defaultAssets(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::weakly_canonical(fs::path(argv0), ec);
    for (const fs::path& p : {exe.parent_path() / "assets", exe.parent_path() / "../share/velvetmeadow/assets"})
        if (fs::is_directory(p, ec)) return p.string();
#ifdef VM_ASSET_DIR
    if (fs::is_directory(VM_ASSET_DIR, ec)) return VM_ASSET_DIR;
#endif
    return "assets";
}

}  // namespace

int main(int argc, char** argv) {
    engine::runtime::Program program{
        .name = "velvetmeadow",
        .title = "Velvet Meadow",
        .makeApp = [] { return std::make_unique<game::GameApplication>(); },
        .makeBridgeHost = [](const std::string& dataDir, engine::runtime::Log log) {
            return std::make_unique<game::DesktopBridgeHost>(dataDir, std::move(log));
        },
    };
    engine::runtime::Options options;
    std::string error;
    if (!engine::runtime::parseOptions(argc, argv, program.name, options, error)) {
        std::cerr << program.name << ": " << error << "\n" << engine::runtime::usage(program.name);
        return 2;
    }
    if (options.help) {
        std::cout << engine::runtime::usage(program.name);
        return 0;
    }
    if (options.assets.empty()) options.assets = defaultAssets(argv[0]);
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
