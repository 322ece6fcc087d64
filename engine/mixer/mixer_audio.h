#pragma once
// Sound through SDL2_mixer, for the window and the browser alike. Pitch cannot be honoured: the
// mixer plays samples at their own rate. Wrap it in runtime::TracedAudio for the trace.

#include <SDL2/SDL_mixer.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/services.h"

namespace engine {

class MixerAudio : public AudioEngine {
public:
    /// open: whether the audio device is open; without it every call only keeps the state.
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
    /// A grown-up's volume over effects, voices and music alike, 0-1 (0 = muted); set before
    /// anything plays. The game's own volumes are unchanged by it.
    void setMasterVolume(float volume) { master_ = volume < 0 ? 0 : volume > 1 ? 1 : volume; }
    float backgroundMusicVolume() const override { return volume_; }
    bool isBackgroundMusicPlaying() const override { return musicPlaying_; }
    void pauseAll() override;
    void resumeAll() override;

protected:
    /// Whether an effect asked for now is heard; one that is not is still counted.
    virtual bool audible() const { return true; }

private:
    void skipped(const std::string& path);
    Mix_Chunk* load(const std::string& path);
    int channelOf(unsigned id) const;

    bool open_;
    unsigned nextId_ = 1;
    float volume_ = 1.0f;
    bool musicPlaying_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<unsigned, std::pair<int, Mix_Chunk*>> channels_;
    std::set<std::string> reported_;
    Mix_Music* music_ = nullptr;
    bool allPaused_ = false;
    std::set<int> pausedChannels_;   // by pauseAll, to resume
    bool musicPausedByAll_ = false;
    float master_ = 1;
};

}  // namespace engine
