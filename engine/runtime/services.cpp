#include "engine/runtime/services.h"

#include <iostream>
#include <vector>

#include "engine/core/atomic_file.h"
#include "engine/core/json_util.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/png_codec.h"

namespace engine::runtime {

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

TracedAudio::TracedAudio(std::unique_ptr<AudioEngine> inner) : inner_(std::move(inner)) {}

unsigned TracedAudio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    const unsigned id = inner_->playEffect(path, loop, pitch, pan, gain);
    json_t* o = json_object();
    json_object_set_new(o, "file", jsonString(path));
    json_object_set_new(o, "loop", json_boolean(loop));
    json_object_set_new(o, "id", json_integer(id));
    traceEvent("effect", o);
    return id;
}

void TracedAudio::pauseEffect(unsigned id) {
    traceEvent("effect_pause", idField(id));
    inner_->pauseEffect(id);
}

void TracedAudio::resumeEffect(unsigned id) {
    traceEvent("effect_resume", idField(id));
    inner_->resumeEffect(id);
}

void TracedAudio::stopEffect(unsigned id) {
    traceEvent("effect_stop", idField(id));
    inner_->stopEffect(id);
}

void TracedAudio::stopAllEffects() {
    json_t* o = json_object();
    json_object_set_new(o, "all", json_true());
    traceEvent("effect_stop", o);
    inner_->stopAllEffects();
}

void TracedAudio::playBackgroundMusic(const std::string& path, bool loop) {
    json_t* o = json_object();
    json_object_set_new(o, "file", jsonString(path));
    json_object_set_new(o, "loop", json_boolean(loop));
    traceEvent("music", o);
    inner_->playBackgroundMusic(path, loop);
}

void TracedAudio::stopBackgroundMusic() {
    traceEvent("music_stop", nullptr);
    inner_->stopBackgroundMusic();
}

void TracedAudio::pauseAll() {
    json_t* o = json_object();
    json_object_set_new(o, "state", json_string("paused"));
    traceEvent("audio", o);
    inner_->pauseAll();
}

void TracedAudio::resumeAll() {
    json_t* o = json_object();
    json_object_set_new(o, "state", json_string("resumed"));
    traceEvent("audio", o);
    inner_->resumeAll();
}

void TracedAudio::setBackgroundMusicVolume(float volume) {
    json_t* o = json_object();
    json_object_set_new(o, "value", json_real(volume));
    traceEvent("music_volume", o);
    inner_->setBackgroundMusicVolume(volume);
}

TracedPlatform::TracedPlatform(std::unique_ptr<Platform> inner) : inner_(std::move(inner)) {}

void TracedPlatform::openUrl(const std::string& url) {
    json_t* o = json_object();
    json_object_set_new(o, "url", jsonString(url));
    traceEvent("url", o);
    inner_->openUrl(url);
}

void TracedPlatform::exitProcess(int code) {
    exited_ = true;
    code_ = code;
    inner_->exitProcess(code);
}

void ConsolePlatform::log(const std::string& tag, const std::string& text) {
    if (verbose_) std::cerr << tag << ": " << text << "\n";
}

bool writePng(const std::string& path, const uint32_t* pixels, int width, int height, std::string* error) {
    const std::vector<uint8_t> bytes = encodePng(pixels, width, height);
    if (bytes.empty()) {
        if (error) *error = "encoding the picture failed";
        return false;
    }
    return writeFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

bool FrameCapture::capture(const std::string& path) {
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

std::unique_ptr<SettingsStore> makeStore(const std::string& dataDir, bool inMemory) {
    if (inMemory) return std::make_unique<MemorySettingsStore>();
    auto store = std::make_unique<FileSettingsStore>(dataDir + "/settings.json",
                                                     [](const std::string& line) { std::cerr << line << "\n"; });
    // One durable save a frame rather than one a write: the gate alone changes on most touches.
    store->setDeferred(true);
    return store;
}

}  // namespace engine::runtime
