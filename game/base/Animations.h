#pragma once
// Touch gate, scene switch, and ready-made action recipes and geometry helpers.

#include <string>

#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "game/base/Music.h"
#include "game/base/loadBanner.h"

namespace engine {
class Sprite;
}

namespace game {

class Animations : public loadBanner {
public:
    /// Opens the scene touch gate.
    Animations();
    ~Animations() override;

    // Scene touch gate ("touchState" in the store).
    void enableSceneTouch();
    void disableSceneTouch();
    bool isSceneTouchEnable() const;

    // Scene switch: both replace the running scene through a 0.5 s fade.
    void runScene(engine::Scene::Ptr scene);
    void runWithInterScene(engine::Scene::Ptr scene);

    /// Forever: wait t, scale to s1 over t, wait t, scale to s2 over t; eased bounce-in-out.
    void scaleUpDown(engine::Node* node, float t, float s1, float s2);
    /// Forever: move by (dx, dy) over t and back.
    void shakeNode(engine::Node* node, float dx, float dy, float t);
    /// As shakeNode, eased exponential in-out.
    void shakeNodeEase(engine::Node* node, float dx, float dy, float t);

    void changeTexture(engine::Sprite* sprite, const std::string& image);
    /// Stops its actions, tints it white, scale 1.
    void reSetNode(engine::Node* node);
    void eyeBlink(engine::Node* node, float d);
    void removeNodeFromScreen(engine::Node* node, float d);
    static bool checkCollosion(engine::Node* a, engine::Node* b);
    /// Quadrant 1–4 of q around p; 0 on the same row or column.
    static int getQuardent(engine::Vec2 p, engine::Vec2 q);
    /// Moves a node (an eye pupil) from its rest position a towards b, scaled by f.
    void iMover(float f, engine::Node* node, engine::Vec2 a, engine::Vec2 b);
    /// True when the sprite has no opaque pixel at the point (its bounding-box coordinates).
    bool isPixelTransparentAtLocation(engine::Vec2 point, engine::Sprite* sprite) const;
    /// A random opaque point of the sprite's box; its centre after 100 transparent draws.
    engine::Vec2 randomPoint(engine::Sprite* sprite) const;
    /// Angle of p around the window centre; 0 on the centre's row or column.
    static float getAngle(engine::Vec2 p);
    static engine::Rect getChildRect(engine::Node* parent, engine::Node* child);
    /// Endless sparkle pops at random places of the screen.
    void randomSparkle(engine::Node* sprite);
    /// Endless sparkle pops at random opaque points of the area sprite.
    void randomSparkleOnSprite(engine::Node* sparkle, engine::Sprite* area);
    /// The layer maybe plays a random "sounds/ex_N.mp3" after 0 or 1 s.
    void playRandomExpression(engine::Node* layer);
    /// Frame animation of "<prefix><n>.png" frames, repeated `repeats` times.
    void playAnimation(engine::Node* node, int count, const std::string& prefix, float delay, int repeats,
                       bool reverse);
    /// Installs the blur shader ("Shaders/Blur.fsh") with its default uniforms.
    void initGLProgram(engine::Node* node);
    void makeNodeBlur(engine::Node* node, float value);

protected:
    /// The helpers' own sound component (used by playRandomExpression).
    Music animationsMusic_;
};

}  // namespace game
