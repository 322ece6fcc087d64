#include "engine/headless/services.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <vector>

#include "engine/core/atomic_file.h"
#include "engine/core/json_util.h"
#include "engine/render/frame_renderer.h"

namespace engine::headless {

namespace {
void traceEvent(const char* ev, json_t* fields) {
    if (Engine::exists() && Engine::current().trace().enabled()) Engine::current().trace().emit(ev, fields);
    else if (fields) json_decref(fields);
}

json_t* idField(unsigned id) {
    json_t* o = json_object();
    json_object_set_new(o, "id", json_integer(id));
    return o;
}
}  // namespace

unsigned Audio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    const unsigned id = nextId_++;
    json_t* o = json_object();
    json_object_set_new(o, "file", jsonString(path));
    json_object_set_new(o, "loop", json_boolean(loop));
    json_object_set_new(o, "id", json_integer(id));
    traceEvent("effect", o);
    return id;
}

void Audio::pauseEffect(unsigned id) { traceEvent("effect_pause", idField(id)); }
void Audio::resumeEffect(unsigned id) { traceEvent("effect_resume", idField(id)); }
void Audio::stopEffect(unsigned id) { traceEvent("effect_stop", idField(id)); }

void Audio::stopAllEffects() {
    json_t* o = json_object();
    json_object_set_new(o, "all", json_true());
    traceEvent("effect_stop", o);
}

void Audio::playBackgroundMusic(const std::string& path, bool loop) {
    musicPlaying_ = true;
    json_t* o = json_object();
    json_object_set_new(o, "file", jsonString(path));
    json_object_set_new(o, "loop", json_boolean(loop));
    traceEvent("music", o);
}

void Audio::stopBackgroundMusic() {
    musicPlaying_ = false;
    traceEvent("music_stop", nullptr);
}

void Audio::setBackgroundMusicVolume(float volume) {
    volume_ = volume;
    json_t* o = json_object();
    json_object_set_new(o, "value", json_real(volume));
    traceEvent("music_volume", o);
}

namespace {

// SDL_image writes through an SDL_RWops; this one collects the bytes in a string.
size_t appendToString(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

std::optional<std::string> encodePng(const uint32_t* pixels, int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return std::nullopt;
    // Rows go top down in the file; our frames are stored top down too. Un-premultiply.
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels ? pixels[size_t(y) * size_t(width) + size_t(x)] : 0xFF000000u;
            const uint32_t a = p >> 24;
            auto un = [&](uint32_t c) { return a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0; };
            row[x] = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
        }
    }
    std::string bytes;
    SDL_RWops* rw = SDL_AllocRW();
    bool ok = rw != nullptr;
    if (rw) {
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
        rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->write = appendToString;
        rw->close = [](SDL_RWops* r) -> int {
            SDL_FreeRW(r);
            return 0;
        };
        rw->hidden.unknown.data1 = &bytes;
        ok = IMG_SavePNG_RW(s, rw, 1) == 0;
    }
    SDL_FreeSurface(s);
    if (!ok) return std::nullopt;
    return bytes;
}

bool writePng(const std::string& path, const uint32_t* pixels, int width, int height, std::string* error) {
    const std::optional<std::string> bytes = encodePng(pixels, width, height);
    if (!bytes) {
        if (error) *error = "encoding the picture failed";
        return false;
    }
    return writeFileAtomically(path, *bytes, error);
}

bool Capture::capture(const std::string& path) {
    if (failing_ || !Engine::exists()) return false;
    // The same renderer as the window's: a headless capture is a true picture of the frame.
    const Size s = Engine::current().director().visibleSize();
    FrameRenderer renderer(int(s.width), int(s.height));
    renderer.render(Engine::current().director());
    std::string error;
    if (writePng(path, renderer.pixels().data(), renderer.width(), renderer.height(), &error)) return true;
    Engine::current().platform().log("capture", path + ": " + error);
    return false;
}

void Platform::openUrl(const std::string& url) {
    json_t* o = json_object();
    json_object_set_new(o, "url", jsonString(url));
    traceEvent("url", o);
}

void Platform::log(const std::string& tag, const std::string& text) {
    if (verbose_) std::cerr << tag << ": " << text << "\n";
}

void Platform::exitProcess(int code) {
    exited_ = true;
    code_ = code;
}

EngineServices makeServices(const std::string& dataDir, bool inMemory) {
    EngineServices s;
    if (inMemory) {
        s.store = std::make_unique<MemorySettingsStore>();
    } else {
        auto store = std::make_unique<FileSettingsStore>(dataDir + "/settings.json",
                                                         [](const std::string& line) { std::cerr << line << "\n"; });
        // One durable save a frame rather than one a write: the gate alone changes on most touches.
        store->setDeferred(true);
        s.store = std::move(store);
    }
    s.audio = std::make_unique<Audio>();
    s.capture = std::make_unique<Capture>();
    s.platform = std::make_unique<Platform>(std::getenv("VELVETMEADOW_LOG") != nullptr);
    return s;
}

}  // namespace engine::headless
