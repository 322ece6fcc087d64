#include "game/base/Music.h"

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "game/app/keys.h"

namespace game {

namespace {
engine::AudioEngine& audio() { return engine::Engine::current().audio(); }
}  // namespace

Music::Music() {
    if (!engine::Engine::exists()) return;
    store_ = &engine::Engine::current().store();
    soundOn_ = store_->getBool(keys::soundState, false);
    effectsOn_ = store_->getBool(keys::effectState, false);
    setbackGroundMusicVolume(soundOn_ ? 1.0f : 0.0f);
}

Music::~Music() = default;

unsigned Music::playEffect(const std::string& path, bool loop) { return audio().playEffect(path, loop, 1.0f, 0.0f, 1.0f); }

void Music::stopAllEffect() { audio().stopAllEffects(); }
void Music::pauseEffect(unsigned id) { audio().pauseEffect(id); }
void Music::resumeEffect(unsigned id) { audio().resumeEffect(id); }
void Music::stopEffect(unsigned id) { audio().stopEffect(id); }

void Music::playbackGroundMusic(const std::string& path) {
    if (soundOn_) audio().playBackgroundMusic(path, true);
}

void Music::stopbackGroundMusic() {
    if (!soundOn_) return;
    audio().stopBackgroundMusic();
    store_->setBool(keys::soundState, false);
}

void Music::setbackGroundMusicVolume(float volume) { audio().setBackgroundMusicVolume(volume); }

bool Music::isBackGroundMusicPlaying() const { return audio().isBackgroundMusicPlaying(); }

void Music::playEffectWithDelay(const std::string& path, float delay, engine::Node* layer) {
    if (!layer) return;
    layer->runAction(engine::act::sequence({engine::act::delay(delay), engine::act::call([this, path] { playEffect(path); })}));
}

void Music::addSoundButton(float x, float y, engine::Node* layer) { addSoundButton(engine::Vec2{x, y}, layer); }

void Music::addSoundButton(engine::Vec2, engine::Node*) {}

void Music::menuSoundCallback(engine::Node*) {}

void Music::toggleSound() {}

void Music::showSoundBtn() {}

void Music::hideSoundBtn() {}

engine::MenuItemImage* Music::soundItem() const { return soundItem_.lock().get(); }

engine::Menu* Music::soundMenu() const { return soundMenu_.lock().get(); }

}  // namespace game
