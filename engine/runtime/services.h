#pragma once
// Services every runtime shares: tracing wrappers around the real audio and operating system,
// silent audio, captures drawn by the CPU renderer, and the settings store.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/engine.h"

namespace engine::runtime {

/// Traces every call as the scripted-run trace describes, then passes it on. Effect ids are the
/// inner engine's.
class TracedAudio : public AudioEngine {
public:
    explicit TracedAudio(std::unique_ptr<AudioEngine> inner);
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    float backgroundMusicVolume() const override { return inner_->backgroundMusicVolume(); }
    bool isBackgroundMusicPlaying() const override { return inner_->isBackgroundMusicPlaying(); }
    void pauseAll() override;
    void resumeAll() override;

private:
    std::unique_ptr<AudioEngine> inner_;
};

/// Plays nothing; keeps ids, the music volume and whether music plays.
class SilentAudio : public AudioEngine {
public:
    unsigned playEffect(const std::string&, bool, float, float, float) override { return nextId_++; }
    void pauseEffect(unsigned) override {}
    void resumeEffect(unsigned) override {}
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    void playBackgroundMusic(const std::string&, bool) override { musicPlaying_ = true; }
    void stopBackgroundMusic() override { musicPlaying_ = false; }
    void setBackgroundMusicVolume(float volume) override { volume_ = volume; }
    float backgroundMusicVolume() const override { return volume_; }
    bool isBackgroundMusicPlaying() const override { return musicPlaying_; }

private:
    unsigned nextId_ = 1;
    float volume_ = 1.0f;
    bool musicPlaying_ = false;
};

/// Traces opened links and remembers the exit the game asked for, then passes calls on.
class TracedPlatform : public Platform {
public:
    explicit TracedPlatform(std::unique_ptr<Platform> inner);
    void openUrl(const std::string& url) override;
    void log(const std::string& tag, const std::string& text) override { inner_->log(tag, text); }
    void exitProcess(int code) override;
    bool exited() const { return exited_; }
    int exitCode() const { return code_; }

private:
    std::unique_ptr<Platform> inner_;
    bool exited_ = false;
    int code_ = 0;
};

/// Opens nothing; log lines go to standard error when verbose.
class ConsolePlatform : public Platform {
public:
    explicit ConsolePlatform(bool verbose) : verbose_(verbose) {}
    void openUrl(const std::string&) override {}
    void log(const std::string& tag, const std::string& text) override;
    void exitProcess(int) override {}

private:
    bool verbose_;
};

/// Draws the frame with the CPU renderer and writes it as a PNG.
class FrameCapture : public CaptureService {
public:
    bool capture(const std::string& path) override;
    void setFailing(bool fail) { failing_ = fail; }

private:
    bool failing_ = false;
};

/// Writes a PNG of width × height premultiplied ARGB pixels with writeFileAtomically: false,
/// with `error` said, when it failed and the file at path is left as it was.
bool writePng(const std::string& path, const uint32_t* pixels, int width, int height, std::string* error = nullptr);

/// The settings in dataDir/"settings.json" (saved once a frame), or in memory.
std::unique_ptr<SettingsStore> makeStore(const std::string& dataDir, bool inMemory);

}  // namespace engine::runtime
