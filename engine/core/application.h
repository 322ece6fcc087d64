#pragma once
// The game's application object, called by the runtime at launch and on background changes.

namespace engine {

class Application {
public:
    virtual ~Application() = default;
    /// The engine is ready: set up and run the first scene. False aborts the launch.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
