#include "engine/desktop/desktop.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <charconv>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/atomic_file.h"
#include "engine/core/engine.h"
#include "engine/core/json_util.h"
#include "engine/desktop/input.h"
#include "engine/mixer/mixer_audio.h"
#include "engine/desktop/pacer.h"
#include "engine/desktop/window.h"
#include "engine/host/host_overlay.h"
#include "engine/host/kiosk.h"
#include "engine/host/photos.h"
#include "engine/host/startup.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/png_codec.h"
#include "engine/runtime/services.h"

namespace engine::desktop {

namespace {

constexpr int kDesignWidth = 960;
constexpr int kDesignHeight = 640;

/// Links go to the host's overlay (the grown-ups' check, then the user's browser); log lines
/// go to standard error when asked for.
class DesktopPlatform : public runtime::ConsolePlatform {
public:
    explicit DesktopPlatform(bool verbose) : ConsolePlatform(verbose) {}
    void openUrl(const std::string& url) override {
        if (overlay) overlay->requestUrl(url);
    }
    host::HostOverlay* overlay = nullptr;
};

/// The window's size across launches, in the data folder.
struct SavedSize {
    std::string path;
    int width = kDesignWidth, height = kDesignHeight;
    void load() {
        std::ifstream in(path);
        int w = 0, h = 0;
        if (in >> w >> h && w >= 240 && h >= 160 && w <= 16384 && h <= 16384) width = w, height = h;
    }
    void save(int w, int h) const {
        if (w == width && h == height) return;
        writeFileAtomically(path, std::to_string(w) + " " + std::to_string(h) + "\n");
    }
};

/// Opens a link in the user's browser: the program $BROWSER names (its first entry, run without
/// a shell, the address as its one argument), or the desktop's default handler.
void openInBrowser(const std::string& url) {
    const char* browser = std::getenv("BROWSER");
    std::string program = browser ? std::string(browser).substr(0, std::string(browser).find(':')) : "";
    if (program.empty()) {
        SDL_OpenURL(url.c_str());
        return;
    }
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        std::cerr << "cannot start the browser '" << program << "'\n";
        return;
    }
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

/// A key of the grown-ups' check: a digit, rubbing out or giving up; 0 for none.
char gateKey(SDL_Keycode k) {
    if (k >= SDLK_0 && k <= SDLK_9) return char('0' + (k - SDLK_0));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return char('1' + (k - SDLK_KP_1));
    if (k == SDLK_KP_0) return '0';
    if (k == SDLK_BACKSPACE) return '\b';
    if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) return 27;
    return 0;
}

void traceWindow(Engine& e, bool fullscreen) {
    if (!e.trace().enabled()) return;
    json_t* o = json_object();
    json_object_set_new(o, "fullscreen", json_boolean(fullscreen));
    e.trace().emit("window", o);
}

void tracePhoto(Engine& e, const std::string& path) {
    if (!e.trace().enabled()) return;
    json_t* o = json_object();
    json_object_set_new(o, "path", jsonString(path));
    e.trace().emit("photo_saved", o);
}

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
    // Frames counted since the last line go out first: three frames and then a press give "frames
    // 3" followed by the down line. The flush keeps the recording up to the latest input if the
    // program dies.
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
    // One decimal is kept: 12.34 is written as 12.3, and 12.3 is also what the game gets.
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
int play(const runtime::Options& options, const runtime::Program& program, const host::HostConfig& config,
         Window& window, bool audioOpen) {
    // The native side's stand-in; it outlives the engine that sends to it.
    std::unique_ptr<runtime::BridgeHost> host;
    if (program.makeBridgeHost)
        host = program.makeBridgeHost(options.dataDir, [](const std::string& text) {
            if (Engine::exists()) Engine::current().platform().log("bridge-host", text);
        });
    if (host) host->setPhotoFolder(config.saveDir.empty() ? host::defaultPhotoFolder() : config.saveDir);
    EngineServices services;
    services.store = runtime::makeStore(options.dataDir, options.inMemory);
    auto mixer = std::make_unique<MixerAudio>(audioOpen);
    mixer->setMasterVolume(config.mute ? 0.0f : float(config.volume) / 100.0f);
    services.audio = std::make_unique<runtime::TracedAudio>(std::move(mixer));
    services.capture = std::make_unique<runtime::FrameCapture>();
    auto desktopPlatform = std::make_unique<DesktopPlatform>(host::logWanted(config.verbose));
    DesktopPlatform& links = *desktopPlatform;
    auto platform = std::make_unique<runtime::TracedPlatform>(std::move(desktopPlatform));
    runtime::TracedPlatform& plat = *platform;
    services.platform = std::move(platform);
    services.pictures = std::make_unique<PngDecoder>();
    Engine engine(options.assets, options.dataDir, std::move(services));
    engine.platform().log("window", "presenting through " + window.presenting());
    bool firstShown = false;
    engine.textures().setDecodingAhead(true);
    std::string error;
    if (!options.trace.empty() && !engine.trace().openFile(options.trace, &error)) std::cerr << error << "\n";
    host::HostOverlay overlay(config.parentalGate, uint64_t(std::time(nullptr)),
                              openInBrowser, &engine.trace());
    links.overlay = &overlay;
    if (host) engine.bridge().setTransport([&host](const std::string& json) { host->handle(json); });
    auto app = program.makeApp();
    if (!app || !app->applicationDidFinishLaunching()) {
        std::cerr << program.name << ": the game could not start\n";
        engine.trace().flush();
        return 1;
    }
    if (!config.ads && program.withoutAdverts) program.withoutAdverts();
    Recorder recorder(options.record);
    // A large window shows a frame drawn at twice the size from the twice-size pictures.
    auto renderer = std::make_unique<FrameRenderer>(kDesignWidth, kDesignHeight);
    std::vector<uint32_t> shown;
    InputTranslator input(Size{float(kDesignWidth), float(kDesignHeight)});
    Pacer pacer(kFramesPerSecond);
    host::QuitChord chord;
    bool quit = false, gameTouch = false;
    std::set<SDL_Keycode> gateKeys;
    while (!quit && !plat.exited()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) {
                // The close button: in kiosk mode a child's way out, so it does nothing.
                if (!config.kiosk) quit = true;
                continue;
            }
            if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F11 && !config.kiosk) {
                window.setFullscreen(!window.fullscreen());
                traceWindow(engine, window.fullscreen());
                continue;
            }
            if (overlay.takesInput() && e.type == SDL_KEYDOWN) {
                if (const char k = gateKey(e.key.keysym.sym)) overlay.key(k);
                gateKeys.insert(e.key.keysym.sym);
                continue;
            }
            // The release of a key the check took (Escape that closed it) is the check's too.
            if (e.type == SDL_KEYUP && gateKeys.erase(e.key.keysym.sym)) continue;
            int w = 1, h = 1;
            window.size(w, h);
            const std::optional<Input> in = input.translate(e, host::Viewport::fit(w, h, config.keepAspect), w, h);
            if (!in) continue;
            using K = Input::Kind;
            if (in->kind == K::Quit) {
                quit = true;   // a signal (SIGINT, SIGTERM) or the session ending
                continue;
            }
            const bool touch = in->kind == K::Down || in->kind == K::Move || in->kind == K::Up;
            // The check takes new touches while it is shown; a touch the game had already begun
            // ends in the game.
            if (touch && overlay.takesInput() && !gameTouch) {
                if (in->kind == K::Up) overlay.touchEnded(in->point);
                continue;
            }
            if (in->kind == K::Back && (config.kiosk || overlay.takesInput())) continue;
            if (in->kind == K::Down) gameTouch = true;
            if (in->kind == K::Up) gameTouch = false;
            apply(*in, engine, *app, recorder);
        }
        const Uint8* keys = SDL_GetKeyboardState(nullptr);
        chord.set(keys[SDL_SCANCODE_LCTRL] || keys[SDL_SCANCODE_RCTRL], keys[SDL_SCANCODE_LALT] || keys[SDL_SCANCODE_RALT],
                  keys[SDL_SCANCODE_Q]);
        if (chord.tick()) quit = true;
        if (quit || plat.exited()) break;
        // Answers from the native side arrive between frames, never inside a send.
        if (host) host->deliver(engine.bridge(), [&](const std::string& json) { recorder.line("bridge " + json); });
        if (engine.director().isAnimating()) {
            engine.director().tick();
            recorder.frame();
        }
        overlay.tick();
        if (const int scale = window.frameScale(); scale != renderer->scale()) {
            renderer = std::make_unique<FrameRenderer>(kDesignWidth, kDesignHeight, scale, &engine.textures());
            engine.textures().setTwiceAhead(scale == 2);
        }
        renderer->render(engine.director());
        // A photo's sign only for one really saved; it shows the photo itself.
        if (host)
            for (const std::string& path : host->takeSavedPhotos()) {
                tracePhoto(engine, path);
                const DecodedPicture photo = decodePng(path);
                if (!photo.pixels.empty()) overlay.photoSaved(photo.pixels.data(), photo.width, photo.height);
                else overlay.photoSaved(renderer->pixels().data(), renderer->width(), renderer->height());
            }
        if (overlay.takesInput() || overlay.photoSign().shown()) {
            shown = renderer->pixels();
            host::Canvas canvas{shown.data(), renderer->width(), renderer->height()};
            overlay.paint(canvas);
            window.present(shown, config.keepAspect, renderer->scale());
        } else {
            window.present(renderer->pixels(), config.keepAspect, renderer->scale());
        }
        if (!firstShown) {
            // Wall-clock time, so that whoever started the program can tell how long it took.
            firstShown = true;
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            engine.platform().log("window", "first frame shown at " + std::to_string(now.tv_sec) + "." +
                                                std::to_string(now.tv_nsec / 1000000 + 1000).substr(1) + " s");
        }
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
    std::vector<std::string> messages;
    const host::HostConfig config = host::loadConfig(host::defaultConfigPaths(), options.settings, messages);
    for (const std::string& m : messages) std::cerr << program.name << ": " << m << "\n";
    // The close button is told apart from a signal: only the latter ends a kiosk.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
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
    // --nosound opens no audio device at all.
    bool audioOpen = false;
    if (config.sound) {
        audioOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        if (!audioOpen) std::cerr << program.name << ": no sound: " << SDL_GetError() << "\n";
        if (audioOpen) Mix_AllocateChannels(32);
    }
    SavedSize size{options.dataDir + "/window-size"};
    size.load();
    int status = 1;
    std::string error;
    if (auto window = Window::open(program.title, kDesignWidth, kDesignHeight, size.width, size.height, config.fullscreen, error)) {
        if (config.kiosk) window->grabKeyboard();
        status = play(options, program, config, *window, audioOpen);
        int w = 0, h = 0;
        window->windowedSize(w, h);
        if (!options.inMemory && w > 0 && h > 0) size.save(w, h);
    } else {
        std::cerr << cannot << " (" << error << ")\n";
    }
    if (audioOpen) Mix_CloseAudio();
    SDL_Quit();
    return status;
}

}  // namespace engine::desktop
