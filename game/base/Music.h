#pragma once
// Sound effects, the background track, and the corner sound on/off button.

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {
class Node;
class Menu;
class MenuItemImage;
class SettingsStore;
}  // namespace engine

namespace game {

class Music {
public:
    /// Re-applies the stored "soundState" to the background volume.
    Music();
    virtual ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    /// Plays an effect (pitch 1, pan 0, gain 1) whatever the sound flag says; returns its id.
    unsigned playEffect(const std::string& path, bool loop = false);
    void stopAllEffect();
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);

    /// Starts the looped background track, only while sound is on.
    void playbackGroundMusic(const std::string& path);
    /// While sound is on: stops the track and stores sound off.
    void stopbackGroundMusic();
    void setbackGroundMusicVolume(float volume);
    bool isBackGroundMusicPlaying() const;

    /// The layer waits `delay` seconds, then plays the effect once.
    void playEffectWithDelay(const std::string& path, float delay, engine::Node* layer);

    /// Adds the sound button at the point to the layer (z 1).
    void addSoundButton(float x, float y, engine::Node* layer);
    void addSoundButton(engine::Vec2 point, engine::Node* layer);
    /// Tap on the sound button.
    void menuSoundCallback(engine::Node* sender);
    /// Press animation; when the touch gate is open, flips sound on/off (volume only).
    void toggleSound();
    void showSoundBtn();
    void hideSoundBtn();

    bool soundOn() const { return soundOn_; }
    bool effectsOn() const { return effectsOn_; }
    /// The sound button's item, or nullptr before addSoundButton.
    engine::MenuItemImage* soundItem() const;
    engine::Menu* soundMenu() const;

private:
    bool soundOn_ = false;
    bool effectsOn_ = false;
    std::weak_ptr<engine::MenuItemImage> soundItem_;
    std::weak_ptr<engine::Menu> soundMenu_;
    engine::SettingsStore* store_ = nullptr;
};

}  // namespace game
