#pragma once
// The game's application object: start-up, background and foreground.

#include "engine/core/application.h"

namespace game {

class GameApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace game
