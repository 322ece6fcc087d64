#include "engine/desktop/desktop.h"

#include <iostream>

namespace engine::desktop {

// The window runtime grows here; until it does, the game plays headless.
bool available() { return false; }

int run(const headless::Options& options, const headless::AppFactory& makeApp) {
    std::cerr << "velvetmeadow: no window runtime in this build\n";
    return headless::run(options, makeApp);
}

}  // namespace engine::desktop
