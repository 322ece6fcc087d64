/*
 * Passes effect and track requests to the engine's audio and keeps the on/off state behind the
 * corner button. The constructor reads that state from the settings store, and toggleSound flips
 * it, saves it and moves the background volume between 0 and 1, so a running track is muted rather
 * than stopped. The flag holds back the background track alone: effects are played without asking
 * it. Button and menu are held weakly, so their users lock them first and must accept null.
 */
#include "game/base/Music.h"

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "engine/core/menu.h"
#include "game/app/keys.h"

namespace game {

namespace {
engine::AudioEngine& audio() { return engine::Engine::current().audio(); }
}  // namespace

Music::Music() {
    // Without an engine store_ stays null and both flags false; the methods that write settings
    // check store_ before going on.
    if (!engine::Engine::exists()) return;
    store_ = &engine::Engine::current().store();
    soundOn_ = store_->getBool(keys::soundState, false);
    effectsOn_ = store_->getBool(keys::effectState, false);
    setbackGroundMusicVolume(soundOn_ ? 1.0f : 0.0f);
}

Music::~Music() {
    // The button may outlive this component when it was added to another layer.
    if (auto item = soundItem_.lock()) item->setCallback({});
}

unsigned Music::playEffect(const std::string& path, bool loop) { return audio().playEffect(path, loop, 1.0f, 0.0f, 1.0f); }

void Music::stopAllEffect() { audio().stopAllEffects(); }
void Music::pauseEffect(unsigned id) { audio().pauseEffect(id); }
void Music::resumeEffect(unsigned id) { audio().resumeEffect(id); }
void Music::stopEffect(unsigned id) { audio().stopEffect(id); }

void Music::playbackGroundMusic(const std::string& path) {
    // A request made while sound is off is dropped, not kept for later: toggleSound only restores
    // the volume.
    if (soundOn_) audio().playBackgroundMusic(path, true);
}

void Music::stopbackGroundMusic() {
    if (!soundOn_ || !store_) return;
    audio().stopBackgroundMusic();
    store_->setBool(keys::soundState, false);
}

void Music::setbackGroundMusicVolume(float volume) { audio().setBackgroundMusicVolume(volume); }

bool Music::isBackGroundMusicPlaying() const { return audio().isBackgroundMusicPlaying(); }

void Music::playEffectWithDelay(const std::string& path, float delay, engine::Node* layer) {
    if (!layer) return;
    // The path is captured by value because the call runs after this method has returned.
    layer->runAction(engine::act::sequence(
        {engine::act::delay(delay), engine::act::call([path] { audio().playEffect(path, false, 1.0f, 0.0f, 1.0f); })}));
}

void Music::addSoundButton(float x, float y, engine::Node* layer) { addSoundButton(engine::Vec2{x, y}, layer); }

void Music::addSoundButton(engine::Vec2 point, engine::Node* layer) {
    if (!layer) return;
    const char* image = soundOn_ ? "soundOn.png" : "soundOff.png";
    // The callback holds a raw this, which the destructor clears through soundItem_.
    auto item = engine::MenuItemImage::create(image, image, [this](engine::MenuItemImage* sender) { menuSoundCallback(sender); });
    if (!item) return;
    item->setPosition(point);
    auto menu = engine::Menu::create(item);
    menu->setPosition(0, 0);
    layer->addChild(menu, 1);
    soundItem_ = item;
    soundMenu_ = menu;
}

void Music::menuSoundCallback(engine::Node* sender) {
    if (sender && sender == soundItem()) toggleSound();
}

void Music::toggleSound() {
    if (!store_) return;
    const bool gateOpen = store_->getBool(keys::touchState, true);
    auto item = soundItem_.lock();
    if (item) {
        using namespace engine::act;
        // Runs even when the touch gate is closed: 0.2 s down to 0.8, then 0.2 s back to 1.
        item->runAction(sequence({cubicInOut(scaleTo(0.2, 0.8f)), cubicInOut(scaleTo(0.2, 1.0f))}));
    }
    if (!gateOpen) return;
    soundOn_ = !soundOn_;
    store_->setBool(keys::soundState, soundOn_);
    setbackGroundMusicVolume(soundOn_ ? 1.0f : 0.0f);
    if (item) {
        const char* image = soundOn_ ? "soundOn.png" : "soundOff.png";
        // Both pictures change so the button doesn't show the old state while pressed.
        item->setNormalImage(image);
        item->setSelectedImage(image);
    }
}

void Music::showSoundBtn() {
    if (auto menu = soundMenu_.lock()) {
        menu->setVisible(true);
        menu->setEnabled(true);
    }
}

void Music::hideSoundBtn() {
    if (auto menu = soundMenu_.lock()) {
        menu->setVisible(false);
        menu->setEnabled(false);
    }
}

engine::MenuItemImage* Music::soundItem() const { return soundItem_.lock().get(); }

engine::Menu* Music::soundMenu() const { return soundMenu_.lock().get(); }

}  // namespace game
