#pragma once
// What the engine asks of the machine it runs on. Each has a headless implementation; the
// desktop runtime brings real ones.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Sound effects with ids and one background track.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;
    /// Starts an effect; returns its id (positive, increasing from 1 in each process).
    virtual unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float backgroundMusicVolume() const = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    /// The app went to the background: every effect that plays and the track are paused.
    virtual void pauseAll() {}
    /// Back in the foreground: what pauseAll paused plays on; an effect the game paused stays paused.
    virtual void resumeAll() {}
};

/// Writes a picture of the frame to a file.
class CaptureService {
public:
    virtual ~CaptureService() = default;
    /// Renders the current frame into a PNG at path; false on failure.
    virtual bool capture(const std::string& path) = 0;
};

/// Pixels of one picture file: premultiplied ARGB32, top row first.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;   // empty when the file could not be decoded
    std::string error;              // why, when empty
};

/// Turns picture files into pixels.
class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    virtual DecodedPicture decode(const std::string& path) const = 0;
};

/// The operating system around the game.
class Platform {
public:
    virtual ~Platform() = default;
    virtual void openUrl(const std::string& url) = 0;
    virtual void log(const std::string& tag, const std::string& text) = 0;
    /// Ends the process (after the engine has ended) with the given status.
    virtual void exitProcess(int code) = 0;
};

}  // namespace engine
