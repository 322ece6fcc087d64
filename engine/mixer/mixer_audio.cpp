#include "engine/mixer/mixer_audio.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace engine {

namespace {
std::string resolve(const std::string& path) { return Engine::exists() ? Engine::current().files().resolve(path) : ""; }
}  // namespace

MixerAudio::~MixerAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
}

unsigned MixerAudio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    const unsigned id = nextId_++;
    if (!audible()) return id;
    Mix_Chunk* chunk = load(path);
    if (!chunk) return id;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return id;
    const float p = std::clamp(pan, -1.0f, 1.0f);
    Mix_SetPanning(channel, Uint8(std::lround(127 * (1 - p))), Uint8(std::lround(127 * (1 + p))));
    Mix_Volume(channel, int(std::lround(std::clamp(gain, 0.0f, 1.0f) * master_ * MIX_MAX_VOLUME)));
    channels_[id] = {channel, chunk};
    if (allPaused_) {   // asked for while the app is away: it waits with the others
        Mix_Pause(channel);
        pausedChannels_.insert(channel);
    }
    return id;
}

void MixerAudio::pauseAll() {
    if (allPaused_) return;
    allPaused_ = true;
    if (!open_) return;
    for (int c = 0, n = Mix_AllocateChannels(-1); c < n; ++c) {
        if (Mix_Playing(c) && !Mix_Paused(c)) {
            Mix_Pause(c);
            pausedChannels_.insert(c);
        }
    }
    if (Mix_PlayingMusic() && !Mix_PausedMusic()) {
        Mix_PauseMusic();
        musicPausedByAll_ = true;
    }
}

void MixerAudio::resumeAll() {
    if (!allPaused_) return;
    allPaused_ = false;
    if (!open_) return;
    for (int c : pausedChannels_) Mix_Resume(c);
    pausedChannels_.clear();
    if (musicPausedByAll_) Mix_ResumeMusic();
    musicPausedByAll_ = false;
}

void MixerAudio::pauseEffect(unsigned id) {
    if (int c = channelOf(id); c >= 0) Mix_Pause(c);
}

void MixerAudio::resumeEffect(unsigned id) {
    if (int c = channelOf(id); c >= 0) Mix_Resume(c);
}

void MixerAudio::stopEffect(unsigned id) {
    if (int c = channelOf(id); c >= 0) {
        Mix_HaltChannel(c);
        pausedChannels_.erase(c);
    }
    channels_.erase(id);
}

void MixerAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
    channels_.clear();
    pausedChannels_.clear();
}

void MixerAudio::playBackgroundMusic(const std::string& path, bool loop) {
    musicPlaying_ = true;
    if (!open_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    const std::string file = resolve(path);
    if (!file.empty()) music_ = Mix_LoadMUS(file.c_str());
    if (!music_) {
        skipped(path);
        return;
    }
    Mix_VolumeMusic(int(std::lround(std::clamp(volume_, 0.0f, 1.0f) * master_ * MIX_MAX_VOLUME)));
    Mix_PlayMusic(music_, loop ? -1 : 1);
    if (allPaused_) {
        Mix_PauseMusic();
        musicPausedByAll_ = true;
    }
}

void MixerAudio::stopBackgroundMusic() {
    musicPlaying_ = false;
    musicPausedByAll_ = false;
    if (open_) Mix_HaltMusic();
}

void MixerAudio::setBackgroundMusicVolume(float volume) {
    volume_ = volume;
    if (open_) Mix_VolumeMusic(int(std::lround(std::clamp(volume, 0.0f, 1.0f) * master_ * MIX_MAX_VOLUME)));
}

void MixerAudio::skipped(const std::string& path) {
    if (reported_.insert(path).second && Engine::exists())
        Engine::current().log("audio", "cannot play " + path + ": missing or unreadable");
}

Mix_Chunk* MixerAudio::load(const std::string& path) {
    if (!open_) return nullptr;
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    const std::string file = resolve(path);
    Mix_Chunk* c = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
    if (!c) {
        skipped(path);
        return nullptr;
    }
    chunks_[path] = c;
    return c;
}

int MixerAudio::channelOf(unsigned id) const {
    auto it = channels_.find(id);
    if (!open_ || it == channels_.end()) return -1;
    // The channel may have moved on to another effect since.
    return Mix_GetChunk(it->second.first) == it->second.second ? it->second.first : -1;
}

}  // namespace engine
