#include "engine/web/web.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/json_util.h"
#include "engine/desktop/input.h"
#include "engine/headless/runtime.h"
#include "engine/host/host_overlay.h"
#include "engine/host/photos.h"
#include "engine/mixer/mixer_audio.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/png_codec.h"
#include "engine/runtime/services.h"
#include "engine/web/page.h"
#include "engine/web/presenter.h"

extern "C" void vm_web_library_deps();

namespace engine::web {

namespace {

constexpr const char* kDataDir = "/data";   // mounted on IndexedDB by the page before main
constexpr float kDesignW = 960, kDesignH = 640;

bool audioUnlocked = false;

/// Saves as the desktop does, then hands the saved file to IndexedDB.
class WebStore : public FileSettingsStore {
public:
    using FileSettingsStore::FileSettingsStore;
    void flush() override {
        FileSettingsStore::flush();
        if (!dirty_) return;
        dirty_ = false;
        page::syncData();
    }

protected:
    bool persist(const std::map<std::string, SettingValue>& values) override {
        dirty_ = true;
        return FileSettingsStore::persist(values);
    }

private:
    bool dirty_ = false;
};

/// Browsers keep audio off until the first touch; effects asked for before it would all burst
/// out at once then, so they are only traced. From the touch on, every effect is heard: the
/// page marks the touch before the game sees it.
class WebAudio : public MixerAudio {
public:
    using MixerAudio::MixerAudio;

protected:
    bool audible() const override { return audioUnlocked; }
};

/// Addresses go to the grown-ups' check, which opens them in a new tab once passed.
class WebPlatform : public runtime::ConsolePlatform {
public:
    WebPlatform(bool verbose, host::HostOverlay& overlay) : ConsolePlatform(verbose), overlay_(overlay) {}
    void openUrl(const std::string& url) override { overlay_.requestUrl(url); }

private:
    host::HostOverlay& overlay_;
};

void traceFields(Engine& e, const char* ev, const char* key, const char* value) {
    if (!e.trace().enabled()) return;
    json_t* o = json_object();
    json_object_set_new(o, key, json_string(value));
    e.trace().emit(ev, o);
}

json_t* settingJson(const SettingValue& v) {
    if (const bool* b = std::get_if<bool>(&v)) return json_boolean(*b);
    if (const int* i = std::get_if<int>(&v)) return json_integer(*i);
    return jsonString(std::get<std::string>(v));
}

/// Main-thread milliseconds of the last 100 s of frames, for the README's figures.
struct FrameTimes {
    std::vector<float> tick, draw;
    void add(std::vector<float>& v, double ms) {
        if (v.size() >= 3000) v.erase(v.begin());
        v.push_back(float(ms));
    }
};

class Runtime {
public:
    Runtime(const runtime::Program& program, SDL_Window* window, SDL_Renderer* renderer, const std::string& drawing,
            bool audioOpen)
        : window_(window),
          photos_(std::string(kDataDir) + "/gallery"),
          engine_(makeEngine(audioOpen)),
          overlay_(true, uint64_t(emscripten_get_now() * 1000), [](const std::string& url) { page::openLink(url); },
                   &engine_->trace()) {
        if (page::query("trace") == "1") {
            engine_->trace().setSink([this](const std::string& line) {
                page::console(line);
                if (!sawScene_ && line.find("\"ev\":\"scene\"") != std::string::npos) sawScene_ = true;
            });
        }
        if (program.makeBridgeHost) {
            host_ = program.makeBridgeHost(kDataDir, [this](const std::string& text) { log("bridge-host", text); });
            engine_->bridge().setTransport([this](const std::string& json) { host_->handle(json); });
        }
        presenter_ = makePresenter(renderer, drawing);
        app_ = program.makeApp();
        if (!app_ || !app_->applicationDidFinishLaunching()) {
            std::cerr << program.name << ": the game could not start\n";
            app_.reset();
        }
        afterGameCode();
    }

    bool running() const { return app_ && !platform_->exited(); }
    const char* presenterName() const { return presenter_->name(); }

    void frame() {
        if (!running()) return;
        const double start = emscripten_get_now();
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        if (!running()) return finish();
        if (host_) host_->deliver(engine_->bridge(), {});
        // Whole frames of 1/30 s, however often the browser calls: a 60 Hz screen ticks every
        // other call; after a stall (a hidden tab) time resumes rather than races to catch up.
        if (next_ == 0 || start - next_ > 250) next_ = start;
        int steps = 0;
        while (start >= next_ && steps < 2 && running()) {
            if (engine_->director().isAnimating()) engine_->director().tick();
            overlay_.tick();
            next_ += 1000.0 / kFramesPerSecond;
            ++steps;
        }
        afterGameCode();
        if (!running()) return finish();
        if (steps == 0) return;
        const double ticked = emscripten_get_now();
        presenter_->present(engine_->director(), overlay_);
        const double drawn = emscripten_get_now();
        times_.add(times_.tick, ticked - start);
        times_.add(times_.draw, drawn - ticked);
    }

    void back() {
        if (!running()) return;
        if (overlay_.takesInput()) return overlay_.key(27);
        traceFields(*engine_, "key", "key", "back");
        engine_->events().keyPressed(KeyCode::Back);
        engine_->events().keyReleased(KeyCode::Back);
        afterGameCode();
        if (!running()) finish();
    }

    void visibility(bool visible) {
        if (!running() || visible == !background_) return;
        background_ = !visible;
        traceFields(*engine_, "app", "state", visible ? "foreground" : "background");
        page::audioOutput(visible);
        if (visible) app_->applicationWillEnterForeground();
        else app_->applicationDidEnterBackground();
        afterGameCode();
        // Whatever the game saved on its way out must reach IndexedDB before the tab may go.
        engine_->store().flush();
    }

    /// A photo the game's host saved: a copy in the gallery, the picture to the device, the sign.
    void offerPhoto(const std::string& capture) {
        const host::PhotoSaver::Result r = photos_.save(capture, long(engine_->director().frame()));
        log("photos", r.message);
        if (r.path.empty()) return;
        page::syncData();
        page::offerPhoto(r.path, r.path.substr(r.path.find_last_of('/') + 1));
        FrameRenderer frame;
        frame.render(engine_->director());
        overlay_.photoSaved(frame.pixels().data(), frame.width(), frame.height());
    }

    /// The centre of a node of the running scene as "x y" in design points, "" when none.
    std::string nodeCentre(const std::string& path) {
        float x = 0, y = 0;
        if (!headless::resolvePoint(*engine_, path, x, y)) return "";
        return std::to_string(x) + " " + std::to_string(y);
    }

    std::string stats() const {
        auto pct = [](std::vector<float> v, double q) {
            if (v.empty()) return 0.0;
            std::sort(v.begin(), v.end());
            return double(v[size_t(q * double(v.size() - 1))]);
        };
        json_t* o = json_pack("{s:s,s:i,s:f,s:f,s:f,s:f,s:f}", "renderer", presenter_->name(), "frames",
                              int(times_.draw.size()), "tick_median", pct(times_.tick, 0.5), "draw_median",
                              pct(times_.draw, 0.5), "tick_p95", pct(times_.tick, 0.95), "draw_p95",
                              pct(times_.draw, 0.95), "draw_max", pct(times_.draw, 1.0));
        char* s = json_dumps(o, JSON_COMPACT);
        std::string text = s ? s : "{}";
        free(s);
        json_decref(o);
        return text;
    }

private:
    std::unique_ptr<Engine> makeEngine(bool audioOpen) {
        EngineServices s;
        auto store = std::make_unique<WebStore>(std::string(kDataDir) + "/settings.json",
                                                [](const std::string& line) { std::cerr << line << "\n"; });
        store->setDeferred(true);
        s.store = std::move(store);
        s.audio = std::make_unique<runtime::TracedAudio>(std::make_unique<WebAudio>(audioOpen));
        s.capture = std::make_unique<runtime::FrameCapture>();
        s.pictures = std::make_unique<PngDecoder>();
        auto platform =
            std::make_unique<runtime::TracedPlatform>(std::make_unique<WebPlatform>(page::query("log") == "1", overlay_));
        platform_ = platform.get();
        s.platform = std::move(platform);
        return std::make_unique<Engine>("/assets", kDataDir, std::move(s));
    }

    void log(const std::string& tag, const std::string& text) {
        if (Engine::exists()) Engine::current().platform().log(tag, text);
    }

    // The first scene's hand-over is followed by one dump of the store, so a reader of the
    // trace sees what a reload kept.
    void afterGameCode() {
        if (!sawScene_ || dumped_) return;
        dumped_ = true;
        json_t* values = json_object();
        for (const auto& [k, v] : engine_->store().values()) json_object_set_new(values, validUtf8(k).c_str(), settingJson(v));
        json_t* o = json_object();
        json_object_set_new(o, "values", values);
        engine_->trace().emit("store_dump", o);
    }

    void touch(const char* phase, Vec2 p) {
        // The grown-ups' check, while shown, takes the touches; it answers on release.
        const std::string ph = phase;
        if (overlay_.takesInput() || overlayTouch_) {
            overlayTouch_ = ph != "ended";
            if (ph == "ended") overlay_.touchEnded(p);
            return;
        }
        auto& ev = engine_->events();
        bool claimed = false;
        if (ph == "began") claimed = ev.touchBegan(p);
        else if (ph == "moved") ev.touchMoved(p);
        else ev.touchEnded(p);
        if (!engine_->trace().enabled()) return;
        json_t* o = json_object();
        json_object_set_new(o, "phase", json_string(phase));
        json_object_set_new(o, "x", json_real(p.x));
        json_object_set_new(o, "y", json_real(p.y));
        if (ph == "began") json_object_set_new(o, "claimed", json_boolean(claimed));
        engine_->trace().emit("touch", o);
    }

    // Keys typed into the grown-ups' check: digits, rubbing out, Escape to give up.
    bool overlayKey(const SDL_Event& e) {
        if (!overlay_.takesInput() || (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP)) return false;
        const SDL_Keycode k = e.key.keysym.sym;
        if (e.type == SDL_KEYUP) {
            if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) overlay_.key(27);
            return true;
        }
        if (e.key.repeat) return true;
        if (k >= SDLK_0 && k <= SDLK_9) overlay_.key(char('0' + (k - SDLK_0)));
        else if (k >= SDLK_KP_1 && k <= SDLK_KP_9) overlay_.key(char('1' + (k - SDLK_KP_1)));
        else if (k == SDLK_KP_0) overlay_.key('0');
        else if (k == SDLK_BACKSPACE) overlay_.key('\b');
        return true;
    }

    void handle(const SDL_Event& e) {
        if (overlayKey(e)) return;
        int w = 1, h = 1;
        SDL_GetWindowSize(window_, &w, &h);
        const std::optional<desktop::Input> in = input_.translate(e, w, h);
        if (!in) return;
        using K = desktop::Input::Kind;
        switch (in->kind) {
        case K::Down: touch("began", in->point); break;
        case K::Move: touch("moved", in->point); break;
        case K::Up: touch("ended", in->point); break;
        case K::Back: back(); break;
        default: break;   // the page reports the hidden tab itself
        }
    }

    void finish() {
        if (finished_) return;
        finished_ = true;
        engine_->store().flush();
        engine_->trace().flush();
        page::syncData();
        if (app_ && platform_->exited()) {
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
            page::goodbye();
        }
        emscripten_cancel_main_loop();
    }

    SDL_Window* window_;
    std::unique_ptr<runtime::BridgeHost> host_;
    host::PhotoSaver photos_;
    runtime::TracedPlatform* platform_ = nullptr;
    std::unique_ptr<Engine> engine_;
    host::HostOverlay overlay_;
    std::unique_ptr<Presenter> presenter_;
    std::unique_ptr<Application> app_;
    desktop::InputTranslator input_{Size{kDesignW, kDesignH}};
    double next_ = 0;
    bool background_ = false, sawScene_ = false, dumped_ = false, finished_ = false, overlayTouch_ = false;
    FrameTimes times_;
};

std::unique_ptr<Runtime> current;

}  // namespace

void offerPhoto(const std::string& capture) {
    if (current) current->offerPhoto(capture);
}

void run(const runtime::Program& program) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "velvetmeadow: cannot start the canvas: " << SDL_GetError() << "\n";
        return;
    }
    const bool audioOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (audioOpen) Mix_AllocateChannels(32);
    else std::cerr << "velvetmeadow: no sound: " << SDL_GetError() << "\n";
    // The CPU's picture is 960 x 640 and the page stretches the canvas; WebGL draws at the
    // screen's own resolution, so its canvas follows the page's size in device pixels.
    const std::string drawing = page::query("renderer") == "gl" ? "gl" : "cpu";
    int w = 960, h = 640;
    Uint32 flags = 0;
    if (drawing == "gl") {
        emscripten_get_canvas_element_size("#canvas", &w, &h);
        flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    }
    SDL_Window* window = SDL_CreateWindow(program.title.c_str(), 0, 0, w, h, flags);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    // Without WebGL the CPU's picture still reaches the canvas through SDL's 2D path.
    if (window && !renderer && drawing == "cpu") renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::cerr << "velvetmeadow: cannot draw on the canvas: " << SDL_GetError() << "\n";
        return;
    }
    vm_web_library_deps();
    current = std::make_unique<Runtime>(program, window, renderer, drawing, audioOpen);
    emscripten_set_main_loop([] { current->frame(); }, 0, 0);
}

}  // namespace engine::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void vm_web_back() {
    if (engine::web::current) engine::web::current->back();
}

EMSCRIPTEN_KEEPALIVE void vm_web_visibility(int visible) {
    if (engine::web::current) engine::web::current->visibility(visible != 0);
}

EMSCRIPTEN_KEEPALIVE void vm_web_audio_unlocked() { engine::web::audioUnlocked = true; }

/// Where a node is ("@A/B" of the scripts, without the "@"): lets a browser test touch it.
EMSCRIPTEN_KEEPALIVE const char* vm_web_node_centre(const char* path) {
    static std::string text;
    text = engine::web::current ? engine::web::current->nodeCentre(path) : "";
    return text.c_str();
}

/// How many effects sound now (the browser test checks that the first one after a touch is heard).
EMSCRIPTEN_KEEPALIVE int vm_web_effects_sounding() { return Mix_Playing(-1); }

/// Frame times so far, as JSON (the benchmark page reads them).
EMSCRIPTEN_KEEPALIVE const char* vm_web_frame_stats() {
    static std::string text;
    text = engine::web::current ? engine::web::current->stats() : "{}";
    return text.c_str();
}

}
