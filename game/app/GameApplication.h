#pragma once
// The game's application object: start-up, background and foreground.

#include "engine/core/application.h"

namespace game {

class GameApplication : public engine::Application {
public:
    /// Writes the library-load log line when an engine is up.
    GameApplication();
    /// Configures the view and search paths, resets the stored flags, requests the banner and
    /// runs the boot scene.
    bool applicationDidFinishLaunching() override;
    /// Stops the frame loop.
    void applicationDidEnterBackground() override;
    /// Restarts the frame loop.
    void applicationWillEnterForeground() override;
};

}  // namespace game
