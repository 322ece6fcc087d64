#pragma once
// The controls at an activity's side: home, next, camera with its photo panel, and the sound
// button. One row per activity says where they sit and where home and next lead.

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/scene.h"

namespace engine {
struct Touch;
class Node;
class ParticleSystem;
class Timeline;
}  // namespace engine

namespace game {

class loadAd;

struct SideControlsDef {
    engine::Vec2 home, next, camera, sound;
    /// Stored as "HandPointerPosition" when home is tapped.
    int handPointer = 1;
    /// Home closes the touch gate before it leaves.
    bool homeClosesGate = true;
    /// The camera starts at scale 0 (never shown in play).
    bool cameraHidden = false;
    /// The completion sound plays with the shutter.
    bool cameraChime = true;
    /// The "snapShot.csb" panel with its save and cross buttons.
    bool photoPanel = true;
    /// The activity the next button opens (1–4).
    unsigned nextActivity = 0;
};

/// Where an activity's touch began: in the layer's space and in the world's.
struct TouchAt {
    engine::Vec2 local, world;
};

class SideControls {
public:
    /// Adds "homeButton", "nextButton", the sound button, the photo panel and "cameraButton" to
    /// the layer, at z 1 (the camera and the panel at 3).
    void add(loadAd& layer, const SideControlsDef& def);

    /// Called when the camera hides the controls, before the capture.
    std::function<void()> onCapture;
    /// Called when the controls come back after a capture.
    std::function<void()> onControlsBack;

    /// The start of every activity's touch: with the scene touch gate open, the trail particle
    /// restarts under the finger and the controls look first. Nothing when the gate is closed or
    /// a control took the touch: it goes no further.
    std::optional<TouchAt> began(const engine::Touch& touch, engine::ParticleSystem* trail);
    /// The activity is done: the star sound, the level-complete popup, the sparkle particles
    /// restarted, and the controls collapse.
    void finish(unsigned activity, engine::ParticleSystem* sparkle);
    /// Home, next and camera shrink to nothing and the sound button hides.
    void collapse();
    void show();
    void hide();

    engine::Node* home() const { return home_; }
    engine::Node* next() const { return next_; }
    engine::Node* camera() const { return camera_; }

private:
    bool touchBegan(engine::Vec2 p, engine::Vec2 w);
    void goHome();
    void goNext();
    void takePhoto();
    void photoTaken(bool succeeded);
    void save();
    void cross();

    loadAd* layer_ = nullptr;
    SideControlsDef def_;
    engine::Node* home_ = nullptr;
    engine::Node* next_ = nullptr;
    engine::Node* camera_ = nullptr;
    engine::Node* save_ = nullptr;
    engine::Node* cross_ = nullptr;
    std::shared_ptr<engine::Timeline> panelTimeline_;
};

}  // namespace game
