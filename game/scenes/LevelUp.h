#pragma once
// The level-complete popup laid over a finished activity: a reward show, then home, replay, next.

#include <memory>

#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"
#include "game/base/Animations.h"
#include "game/base/Music.h"

namespace engine {
class Menu;
class ParticleSystem;
class Sprite;
class Timeline;
}  // namespace engine

namespace game {

class LevelUp : public Animations, public Music {
public:
    /// The popup for activity 1–4 over the host layer; nullptr when it cannot be built.
    static std::shared_ptr<LevelUp> createLevelUp(engine::Menu* menu, engine::Layer* host, unsigned activity);
    const char* className() const override { return "LevelUp"; }
    using Animations::init;
    /// The layer is named "LevelUp"; the menu, when one is given, is disabled and hidden.
    bool init(engine::Menu* menu, engine::Layer* host, unsigned activity);

    /// Starts the reward show; the buttons answer once it has ended.
    void showLevel();
    /// Hides the home and replay buttons.
    void returnnext();
    /// Hides the next button.
    void removeNextBtn();
    /// Shows the second text instead of the first and hides the next button.
    void returncapture();
    /// The popup text shows "LevelUpReward/text2.png".
    void GameDoneBg();
    /// Switches to a new scene of activity 1–4; any other number does nothing.
    void runSceneNumber(unsigned activity);

    /// Never claims the touch: the layers below receive it too.
    bool onTouchBegan(engine::Touch& touch) override;

    bool buttonsActive() const { return buttonsActive_; }
    unsigned activity() const { return activity_; }

private:
    /// Leaves for the next scene unless there is none to go to (the touch is then kept alive).
    void leaveForActivity(unsigned activity);

    engine::EventDispatcher::Id touchListener_ = 0;
    engine::Layer* host_ = nullptr;
    engine::Node* replayBtn_ = nullptr;
    engine::Node* homeBtn_ = nullptr;
    engine::Node* nextBtn_ = nullptr;
    engine::Sprite* popupText_ = nullptr;
    unsigned activity_ = 0;
    engine::Node* popup_ = nullptr;
    engine::Node* root_ = nullptr;
    std::shared_ptr<engine::Timeline> timeline_;
    engine::ParticleSystem* heart0_ = nullptr;
    engine::ParticleSystem* heart1_ = nullptr;
    engine::ParticleSystem* star_ = nullptr;
    bool buttonsActive_ = false;
};

}  // namespace game
