#pragma once
// Platform services for runs without a window or an audio device: they do nothing real and
// report what they are asked through the trace.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"

namespace engine::headless {

class Audio : public AudioEngine {
public:
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    float backgroundMusicVolume() const override { return volume_; }
    bool isBackgroundMusicPlaying() const override { return musicPlaying_; }

private:
    unsigned nextId_ = 1;
    float volume_ = 1.0f;
    bool musicPlaying_ = false;
};

/// Draws the frame with the software renderer and writes it as a PNG.
class Capture : public CaptureService {
public:
    bool capture(const std::string& path) override;
    void setFailing(bool fail) { failing_ = fail; }

private:
    bool failing_ = false;
};

class Platform : public engine::Platform {
public:
    /// Log lines also go to standard error when verbose.
    explicit Platform(bool verbose = false) : verbose_(verbose) {}
    void openUrl(const std::string& url) override;
    void log(const std::string& tag, const std::string& text) override;
    void exitProcess(int code) override;
    bool exited() const { return exited_; }
    int exitCode() const { return code_; }

private:
    bool verbose_;
    bool exited_ = false;
    int code_ = 0;
};

/// Services for one headless engine; the settings live in dataDir/"settings.json" unless inMemory.
EngineServices makeServices(const std::string& dataDir, bool inMemory = false);

/// A PNG of width × height premultiplied ARGB pixels, or nothing when it cannot be made.
std::optional<std::string> encodePng(const uint32_t* pixels, int width, int height);
/// Writes such a PNG with writeFileAtomically: false, with `error` said, when it failed and the
/// file at path is left as it was.
bool writePng(const std::string& path, const uint32_t* pixels, int width, int height, std::string* error = nullptr);

}  // namespace engine::headless
