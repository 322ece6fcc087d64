#pragma once
// Sound through SDL2_mixer, for the window and the browser alike.

#include <SDL2/SDL_mixer.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/headless/services.h"

namespace engine {

/// Effects and music through the mixer; every call is also traced like a headless run.
/// Pitch cannot be honoured: the mixer plays samples at their own rate.
class MixerAudio : public headless::Audio {
public:
    /// open: the mixer's device is open (without one every call is only traced).
    explicit MixerAudio(bool open) : open_(open) {}
    ~MixerAudio() override;
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;

protected:
    /// Whether an effect asked for now is heard; one that is not is still traced.
    virtual bool audible() const { return true; }

private:
    static std::string resolve(const std::string& path);
    void skipped(const std::string& path);
    Mix_Chunk* load(const std::string& path);
    int channelOf(unsigned id) const;

    bool open_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<unsigned, std::pair<int, Mix_Chunk*>> channels_;
    std::set<std::string> reported_;
    Mix_Music* music_ = nullptr;
};

}  // namespace engine
