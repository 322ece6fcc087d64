#include "engine/desktop/desktop.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/json_util.h"
#include "engine/desktop/desktop_bridge_host.h"
#include "engine/headless/services.h"
#include "engine/mixer/mixer_audio.h"
#include "engine/render/frame_renderer.h"

namespace engine::desktop {

namespace {

class DesktopPlatform : public headless::Platform {
public:
    DesktopPlatform() : headless::Platform(true) {}
    void openUrl(const std::string& url) override {
        headless::Platform::openUrl(url);
        SDL_OpenURL(url.c_str());
    }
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

/// Trace events for input, in the form a headless run writes them.
void traceTouch(Engine& e, const char* phase, Vec2 p, bool claimed) {
    if (!e.trace().enabled()) return;
    json_t* o = json_object();
    json_object_set_new(o, "phase", json_string(phase));
    json_object_set_new(o, "x", json_real(p.x));
    json_object_set_new(o, "y", json_real(p.y));
    if (phase[0] == 'b') json_object_set_new(o, "claimed", json_boolean(claimed));
    e.trace().emit("touch", o);
}

void traceField(Engine& e, const char* ev, const char* key, const char* value) {
    if (!e.trace().enabled()) return;
    json_t* o = json_object();
    json_object_set_new(o, key, json_string(value));
    e.trace().emit(ev, o);
}

}  // namespace

bool available() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    if ((!x || !*x) && (!w || !*w)) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

int run(const headless::Options& options, const headless::AppFactory& makeApp) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "velvetmeadow: cannot open a window: " << SDL_GetError() << "\n";
        return 1;
    }
    const bool audioOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!audioOpen) std::cerr << "velvetmeadow: no sound: " << SDL_GetError() << "\n";
    if (audioOpen) Mix_AllocateChannels(32);
    SDL_Window* window = SDL_CreateWindow("Velvet Meadow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 640,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* frame = sdl ? SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 960, 640) : nullptr;
    if (!frame) {
        std::cerr << "velvetmeadow: cannot open a window: " << SDL_GetError() << "\n";
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    int status = 0;
    {
        // The Java part's stand-in; it outlives the engine that sends to it.
        DesktopBridgeHost host(options.dataDir, [](const std::string& text) {
            if (Engine::exists()) Engine::current().platform().log("bridge-host", text);
        });
        EngineServices services = headless::makeServices(options.dataDir);
        services.audio = std::make_unique<MixerAudio>(audioOpen);
        auto platform = std::make_unique<DesktopPlatform>();
        DesktopPlatform* plat = platform.get();
        services.platform = std::move(platform);
        Engine engine(options.assets, options.dataDir, std::move(services));
        std::string error;
        if (!options.trace.empty() && !engine.trace().openFile(options.trace, &error)) std::cerr << error << "\n";
        engine.bridge().setTransport([&host](const std::string& json) { host.handle(json); });
        auto app = makeApp();
        if (!app || !app->applicationDidFinishLaunching()) {
            std::cerr << "velvetmeadow: the game could not start\n";
            status = 1;
        }
        Recorder recorder(options.record);
        FrameRenderer renderer;
        bool pressed = false, background = false, quit = status != 0;
        const Uint64 period = SDL_GetPerformanceFrequency() / kFramesPerSecond;
        Uint64 next = SDL_GetPerformanceCounter();
        auto design = [&](int x, int y) {
            int w = 1, h = 1;
            SDL_GetWindowSize(window, &w, &h);
            // The design area is stretched to the whole window.
            return Vec2{float(x) * 960.0f / float(std::max(w, 1)), 640.0f - float(y) * 640.0f / float(std::max(h, 1))};
        };
        auto touch = [&](const char* verb, Vec2 raw) {
            const auto [text, p] = scripted(raw);
            recorder.line(std::string(verb) + " " + text);
            auto& ev = engine.events();
            bool claimed = false;
            const char* phase = "cancelled";
            if (verb[0] == 'd') claimed = ev.touchBegan(p), phase = "began";
            else if (verb[0] == 'm') ev.touchMoved(p), phase = "moved";
            else if (verb[0] == 'u') ev.touchEnded(p), phase = "ended";
            else ev.touchCancelled(p);
            traceTouch(engine, phase, p, claimed);
        };
        while (!quit && !plat->exited()) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                switch (e.type) {
                case SDL_QUIT: quit = true; break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && !pressed) {
                        pressed = true;
                        touch("down", design(e.button.x, e.button.y));
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (pressed && e.motion.which != SDL_TOUCH_MOUSEID) touch("move", design(e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && pressed) {
                        pressed = false;
                        touch("up", design(e.button.x, e.button.y));
                    }
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    if (e.tfinger.fingerId != 0 && e.type == SDL_FINGERDOWN && pressed) break;   // one touch at a time
                    const Vec2 p{e.tfinger.x * 960.0f, 640.0f - e.tfinger.y * 640.0f};
                    if (e.type == SDL_FINGERDOWN && !pressed) {
                        pressed = true;
                        touch("down", p);
                    } else if (e.type == SDL_FINGERMOTION && pressed) {
                        touch("move", p);
                    } else if (e.type == SDL_FINGERUP && pressed) {
                        pressed = false;
                        touch("up", p);
                    }
                    break;
                }
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    const SDL_Keycode k = e.key.keysym.sym;
                    if (e.key.repeat || (k != SDLK_ESCAPE && k != SDLK_BACKSPACE && k != SDLK_AC_BACK)) break;
                    // The device back key is one press and release, delivered on release as a
                    // replay of "key back" delivers it.
                    if (e.type == SDL_KEYUP) {
                        recorder.line("key back");
                        traceField(engine, "key", "key", "back");
                        engine.events().keyPressed(KeyCode::Back);
                        engine.events().keyReleased(KeyCode::Back);
                    }
                    break;
                }
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !background) {
                        background = true;
                        recorder.line("background");
                        traceField(engine, "app", "state", "background");
                        app->applicationDidEnterBackground();
                    } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && background) {
                        background = false;
                        recorder.line("foreground");
                        traceField(engine, "app", "state", "foreground");
                        app->applicationWillEnterForeground();
                    }
                    break;
                default: break;
                }
            }
            if (quit || plat->exited()) break;
            // Answers from the Java part arrive between frames, never inside a send.
            host.deliver(engine.bridge(), [&](const std::string& json) { recorder.line("bridge " + json); });
            if (engine.director().isAnimating()) {
                engine.director().tick();
                recorder.frame();
            }
            renderer.render(engine.director());
            SDL_UpdateTexture(frame, nullptr, renderer.pixels().data(), renderer.width() * 4);
            SDL_RenderClear(sdl);
            SDL_RenderCopy(sdl, frame, nullptr, nullptr);
            SDL_RenderPresent(sdl);
            // Pace at 30 frames a second without drifting.
            next += period;
            const Uint64 now = SDL_GetPerformanceCounter();
            if (now < next) SDL_Delay(Uint32((next - now) * 1000 / SDL_GetPerformanceFrequency()));
            else next = now;
        }
        if (plat->exited()) status = plat->exitCode();
        engine.trace().flush();
    }
    SDL_DestroyTexture(frame);
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    if (audioOpen) Mix_CloseAudio();
    SDL_Quit();
    return status;
}

}  // namespace engine::desktop
