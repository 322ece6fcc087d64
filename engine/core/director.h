#pragma once
// The frame loop: runs the current scene, replaces it through a fade, and advances time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene.h"

namespace engine {

class Engine;

class Director {
public:
    explicit Director(Engine& engine) : engine_(engine) {}

    // View set-up, as start-up asks for it.
    bool hasView() const { return !viewName_.empty(); }
    void createView(std::string name) { viewName_ = std::move(name); }
    const std::string& viewName() const { return viewName_; }
    /// The design area is stretched to the whole window (exact fit).
    void setDesignResolution(Size s) { design_ = s; }
    Size visibleSize() const { return design_; }
    Vec2 visibleOrigin() const { return {0, 0}; }
    Size winSize() const { return design_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    double frameInterval() const { return frameInterval_; }
    void setStatsDisplay(bool on) { stats_ = on; }

    /// Runs the first scene at once.
    void runWithScene(Scene::Ptr scene);
    /// Replaces the running scene through a fade through black of the given length, counted from
    /// the next frame whether it is asked for between frames or from inside one.
    void replaceScene(Scene::Ptr scene, double fadeSeconds = 0.5);
    /// The newest scene handed over (the incoming one during a fade).
    Scene* runningScene() const { return running_.get(); }
    /// The scene being faded out, or nullptr.
    Scene* outgoingScene() const { return outgoing_.get(); }
    bool inTransition() const { return transitionFrames_ > 0; }
    /// 0 (clear) → 1 (black) → 0 during a fade: how dark the frame is.
    double fadeDarkness() const;
    /// The scene to draw this frame (the outgoing one during the first half of a fade).
    Scene* sceneToDraw() const;

    /// Advances one frame: actions, updates, the fade, then pending captures. Nothing while stopped.
    void tick();
    /// Frames run so far.
    uint64_t frame() const { return frame_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// Writes a picture of the next drawn frame to dataDir/fileName, then calls back.
    void captureScreen(std::function<void(bool ok, const std::string& path)> done, const std::string& fileName);

    /// Ends the engine and the process with the given status.
    void end(int code = 0);
    bool ended() const { return ended_; }
    /// Releases every scene (engine shutdown).
    void shutdown();

private:
    void finishTransition();
    void emitScene(const char* ev, Scene* s);

    Engine& engine_;
    std::string viewName_;
    Size design_{960, 640};
    double frameInterval_ = 1.0 / 30;
    bool stats_ = false;
    Scene::Ptr running_;
    Scene::Ptr outgoing_;
    int transitionFrames_ = 0;
    int transitionElapsed_ = 0;
    bool beforeFadeStep_ = false;   // inside tick(), before this frame's fade step
    bool skipFadeStep_ = false;     // the fade was asked for in this frame's time
    uint64_t frame_ = 0;
    bool animating_ = true;
    bool ended_ = false;
    struct Capture {
        std::function<void(bool, const std::string&)> done;
        std::string fileName;
    };
    std::vector<Capture> captures_;
};

}  // namespace engine
