#pragma once
// Platform services that do nothing but keep the log, for engine tests that want no trace.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/png_codec.h"

namespace engine::testing_fakes {

struct QuietAudio : AudioEngine {
    unsigned playEffect(const std::string&, bool, float, float, float) override { return 1; }
    void pauseEffect(unsigned) override {}
    void resumeEffect(unsigned) override {}
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    void playBackgroundMusic(const std::string&, bool) override {}
    void stopBackgroundMusic() override {}
    void setBackgroundMusicVolume(float) override {}
    float backgroundMusicVolume() const override { return 1; }
    bool isBackgroundMusicPlaying() const override { return false; }
};

struct NoCapture : CaptureService {
    bool capture(const std::string&) override { return false; }
};

/// Log lines as (tag, text).
using LogLines = std::vector<std::pair<std::string, std::string>>;

struct LogPlatform : Platform {
    explicit LogPlatform(LogLines* l) : lines(l) {}
    void openUrl(const std::string&) override {}
    void log(const std::string& tag, const std::string& text) override { lines->emplace_back(tag, text); }
    void exitProcess(int) override {}
    LogLines* lines;
};

/// In-memory settings, silent audio, failing captures, and a platform that keeps the log in lines.
inline EngineServices quietServices(LogLines* lines) {
    EngineServices s;
    s.store = std::make_unique<MemorySettingsStore>();
    s.audio = std::make_unique<QuietAudio>();
    s.capture = std::make_unique<NoCapture>();
    s.platform = std::make_unique<LogPlatform>(lines);
    s.pictures = std::make_unique<PngDecoder>();
    return s;
}

}  // namespace engine::testing_fakes
