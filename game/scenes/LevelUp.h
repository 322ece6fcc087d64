#pragma once
// The level-complete popup laid over a finished activity: a reward show, then home, replay, next.

#include <memory>

#include "engine/core/scene.h"
#include "game/base/Animations.h"
#include "game/base/Music.h"

namespace engine {
class Menu;
}

namespace game {

class LevelUp : public Animations, public Music {
public:
    /// The popup for activity 1–4 over the host layer; nullptr when it cannot be built.
    static std::shared_ptr<LevelUp> createLevelUp(engine::Menu* menu, engine::Layer* host, unsigned activity);
    const char* className() const override { return "LevelUp"; }
    bool init(engine::Menu* menu, engine::Layer* host, unsigned activity);

    /// Starts the reward show; the buttons answer once it has ended.
    void showLevel();
    /// Hides the home and replay buttons.
    void returnnext();
    /// Hides the next button.
    void removeNextBtn();
    /// Shows the second text instead of the first and hides the next button.
    void returncapture();
    /// The popup text shows the "game done" picture.
    void GameDoneBg();
    /// Switches to a new scene of activity 1–4; any other number does nothing.
    void runSceneNumber(unsigned activity);

    bool onTouchBegan(engine::Touch& touch) override;

    bool buttonsActive() const { return buttonsActive_; }

private:
    bool buttonsActive_ = false;
};

}  // namespace game
