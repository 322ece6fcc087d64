#pragma once
// The engine: one object that owns the frame loop and every service the game reaches.

#include <memory>
#include <string>

#include "engine/core/action_manager.h"
#include "engine/core/bridge.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/files.h"
#include "engine/core/services.h"
#include "engine/core/settings.h"
#include "engine/core/texture.h"
#include "engine/core/trace.h"

namespace engine {

struct EngineServices {
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<AudioEngine> audio;
    std::unique_ptr<CaptureService> capture;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<PictureDecoder> pictures;
};

class Engine {
public:
    /// Becomes the current engine until destroyed. Every service must be given.
    Engine(std::string assetRoot, std::string dataDir, EngineServices services = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine the running game talks to. Only valid while one exists.
    static Engine& current();
    static bool exists();

    Director& director() { return director_; }
    EventDispatcher& events() { return events_; }
    ActionManager& actions() { return actions_; }
    Scheduler& scheduler() { return scheduler_; }
    Files& files() { return files_; }
    TextureCache& textures() { return textures_; }
    Bridge& bridge() { return bridge_; }
    Trace& trace() { return trace_; }
    SettingsStore& store() { return *services_.store; }
    AudioEngine& audio() { return *services_.audio; }
    CaptureService& capture() { return *services_.capture; }
    Platform& platform() { return *services_.platform; }

    /// Writes a line to the platform debug log (and the trace).
    void log(const std::string& tag, const std::string& text);

private:
    Trace trace_;
    Files files_;
    EngineServices services_;
    TextureCache textures_;
    ActionManager actions_;
    Scheduler scheduler_;
    EventDispatcher events_;
    Bridge bridge_;
    Director director_;
};

}  // namespace engine
