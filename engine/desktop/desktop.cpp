#include "engine/desktop/desktop.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

#include "engine/core/engine.h"
#include "engine/core/json_util.h"
#include "engine/desktop/input.h"
#include "engine/mixer/mixer_audio.h"
#include "engine/desktop/pacer.h"
#include "engine/desktop/window.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/png_codec.h"
#include "engine/runtime/services.h"

namespace engine::desktop {

namespace {

constexpr int kDesignWidth = 960;
constexpr int kDesignHeight = 640;

/// Links open in the user's browser; log lines go to standard error.
class DesktopPlatform : public runtime::ConsolePlatform {
public:
    DesktopPlatform() : ConsolePlatform(true) {}
    void openUrl(const std::string& url) override { SDL_OpenURL(url.c_str()); }
};

/// Writes the player's input as a script that a headless run replays.
class Recorder {
public:
    explicit Recorder(const std::string& path) {
        if (!path.empty()) out_.open(path);
    }
    ~Recorder() {
        // The frames after the last input belong to the run too.
        if (on() && pending_) out_ << "frames " << pending_ << "\n";
    }
    bool on() const { return out_.is_open(); }
    void frame() { ++pending_; }
    void line(const std::string& text) {
        if (!on()) return;
        if (pending_) out_ << "frames " << pending_ << "\n";
        pending_ = 0;
        out_ << text << "\n";
        out_.flush();
    }

private:
    std::ofstream out_;
    long pending_ = 0;
};

/// The point as a script writes it, and the point a replay reads back from that text: the game
/// is given the latter so that the replay sees exactly what the player did.
std::pair<std::string, Vec2> scripted(Vec2 p) {
    char bx[32], by[32];
    std::snprintf(bx, sizeof bx, "%.1f", double(p.x));
    std::snprintf(by, sizeof by, "%.1f", double(p.y));
    double x = 0, y = 0;
    std::from_chars(bx, bx + std::strlen(bx), x);
    std::from_chars(by, by + std::strlen(by), y);
    return {std::string(bx) + " " + by, Vec2{float(x), float(y)}};
}

void traceField(Engine& e, const char* ev, const char* key, const char* value) {
    if (!e.trace().enabled()) return;
    json_t* o = json_object();
    json_object_set_new(o, key, json_string(value));
    e.trace().emit(ev, o);
}

/// Gives one input to the game, records it and traces it as a headless run of the recording would.
void apply(const Input& in, Engine& engine, Application& app, Recorder& recorder) {
    using K = Input::Kind;
    switch (in.kind) {
    case K::Down:
    case K::Move:
    case K::Up: {
        const auto [text, p] = scripted(in.point);
        const char* verb = in.kind == K::Down ? "down" : in.kind == K::Move ? "move" : "up";
        recorder.line(std::string(verb) + " " + text);
        auto& ev = engine.events();
        bool claimed = false;
        if (in.kind == K::Down) claimed = ev.touchBegan(p);
        else if (in.kind == K::Move) ev.touchMoved(p);
        else ev.touchEnded(p);
        if (!engine.trace().enabled()) return;
        json_t* o = json_object();
        json_object_set_new(o, "phase", json_string(in.kind == K::Down ? "began" : in.kind == K::Move ? "moved" : "ended"));
        json_object_set_new(o, "x", json_real(p.x));
        json_object_set_new(o, "y", json_real(p.y));
        if (in.kind == K::Down) json_object_set_new(o, "claimed", json_boolean(claimed));
        engine.trace().emit("touch", o);
        return;
    }
    case K::Back:
        recorder.line("key back");
        traceField(engine, "key", "key", "back");
        engine.events().keyPressed(KeyCode::Back);
        engine.events().keyReleased(KeyCode::Back);
        return;
    case K::Background:
        recorder.line("background");
        traceField(engine, "app", "state", "background");
        app.applicationDidEnterBackground();
        return;
    case K::Foreground:
        recorder.line("foreground");
        traceField(engine, "app", "state", "foreground");
        app.applicationWillEnterForeground();
        return;
    case K::Quit: return;
    }
}

/// The frame loop: input, bridge replies, one tick, drawing, pacing. Returns the exit status.
int play(const runtime::Options& options, const runtime::Program& program, Window& window, bool audioOpen) {
    // The native side's stand-in; it outlives the engine that sends to it.
    std::unique_ptr<runtime::BridgeHost> host;
    if (program.makeBridgeHost)
        host = program.makeBridgeHost(options.dataDir, [](const std::string& text) {
            if (Engine::exists()) Engine::current().platform().log("bridge-host", text);
        });
    EngineServices services;
    services.store = runtime::makeStore(options.dataDir, false);
    services.audio = std::make_unique<runtime::TracedAudio>(std::make_unique<MixerAudio>(audioOpen));
    services.capture = std::make_unique<runtime::FrameCapture>();
    auto platform = std::make_unique<runtime::TracedPlatform>(std::make_unique<DesktopPlatform>());
    runtime::TracedPlatform& plat = *platform;
    services.platform = std::move(platform);
    services.pictures = std::make_unique<PngDecoder>();
    Engine engine(options.assets, options.dataDir, std::move(services));
    std::string error;
    if (!options.trace.empty() && !engine.trace().openFile(options.trace, &error)) std::cerr << error << "\n";
    if (host) engine.bridge().setTransport([&host](const std::string& json) { host->handle(json); });
    auto app = program.makeApp();
    if (!app || !app->applicationDidFinishLaunching()) {
        std::cerr << program.name << ": the game could not start\n";
        engine.trace().flush();
        return 1;
    }
    Recorder recorder(options.record);
    FrameRenderer renderer(kDesignWidth, kDesignHeight);
    InputTranslator input(Size{float(kDesignWidth), float(kDesignHeight)});
    Pacer pacer(kFramesPerSecond);
    bool quit = false;
    while (!quit && !plat.exited()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            int w = 1, h = 1;
            window.size(w, h);
            const std::optional<Input> in = input.translate(e, w, h);
            if (!in) continue;
            if (in->kind == Input::Kind::Quit) quit = true;
            else apply(*in, engine, *app, recorder);
        }
        if (quit || plat.exited()) break;
        // Answers from the native side arrive between frames, never inside a send.
        if (host) host->deliver(engine.bridge(), [&](const std::string& json) { recorder.line("bridge " + json); });
        if (engine.director().isAnimating()) {
            engine.director().tick();
            recorder.frame();
        }
        renderer.render(engine.director());
        window.present(renderer.pixels());
        pacer.wait();
    }
    engine.trace().flush();
    return plat.exited() ? plat.exitCode() : 0;
}

}  // namespace

namespace {

bool isSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// The display the window was to open on, for messages.
std::string displayName() {
    if (isSet("WAYLAND_DISPLAY") && !isSet("DISPLAY")) return std::getenv("WAYLAND_DISPLAY");
    return isSet("DISPLAY") ? std::getenv("DISPLAY") : "(none)";
}

}  // namespace

bool available() { return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER"); }

int run(const runtime::Options& options, const runtime::Program& program) {
    const std::string cannot = program.name + ": cannot open a window on display " + displayName();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << cannot << " (" << SDL_GetError() << ")\n";
        return 1;
    }
    // SDL falls back to drivers that show nothing when the display does not answer; a game
    // running there would play unseen for ever. Only a user who asked for one gets it.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
    if (invisible && !isSet("SDL_VIDEODRIVER")) {
        std::cerr << cannot << " (only the " << driver << " video driver answered; set SDL_VIDEODRIVER=" << driver
                  << " to run there anyway)\n";
        SDL_Quit();
        return 1;
    }
    const bool audioOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!audioOpen) std::cerr << program.name << ": no sound: " << SDL_GetError() << "\n";
    if (audioOpen) Mix_AllocateChannels(32);
    int status = 1;
    std::string error;
    if (auto window = Window::open(program.title, kDesignWidth, kDesignHeight, error)) status = play(options, program, *window, audioOpen);
    else std::cerr << program.name << ": cannot open a window: " << error << "\n";
    if (audioOpen) Mix_CloseAudio();
    SDL_Quit();
    return status;
}

}  // namespace engine::desktop
