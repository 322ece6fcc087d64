#pragma once
// Small helpers the activity screens share: timelines on nodes, hit tests, the black band, the
// kitty's sounds and the second kitty's idle loop.

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {
class Layer;
class Node;
class ParticleSystem;
class Sprite;
class Timeline;
}  // namespace engine

namespace game {

class loadAd;

/// Runs a timeline of the layout file on the node; nullptr when either is missing.
std::shared_ptr<engine::Timeline> runTimeline(engine::Node* node, const std::string& file);
/// A kitty's two timelines of its layout file, run on it: action, and breathing looping
/// "breathing" (both held at frame 0 first when heldFirst). Null where the kitty or file is missing.
void runKittyTimelines(engine::Node* kitty, const std::string& file, std::shared_ptr<engine::Timeline>& action,
                       std::shared_ptr<engine::Timeline>& breathing, bool heldFirst = false);
/// Plays a named animation of the timeline (nothing without one).
void play(const std::shared_ptr<engine::Timeline>& timeline, const std::string& name, bool loop);
/// As above; nothing for a null name.
void play(const std::shared_ptr<engine::Timeline>& timeline, const char* name, bool loop);
/// Holds the timeline at a frame (nothing without one).
void pauseAt(const std::shared_ptr<engine::Timeline>& timeline, int frame);

/// Drawn on screen: the node and every node above it are visible.
bool isShown(const engine::Node* node);
/// The point (in the node's parent space) is inside the node's box.
bool hit(const engine::Node* node, engine::Vec2 p);
/// The point (in space's coordinates) is inside the node's world box seen from space.
bool hitIn(const engine::Node* space, const engine::Node* node, engine::Vec2 p);
/// The boxes of both nodes overlap.
bool overlap(const engine::Node* a, const engine::Node* b);
void setShown(engine::Node* node, bool shown);
/// The node (the hand pointer) shown at the point.
void showAt(engine::Node* node, engine::Vec2 at);

/// A stopped particle system of the file at the screen centre, named, on the layer at z.
engine::ParticleSystem* addParticles(engine::Node& layer, const char* file, const char* name, int z);
/// Plays a particle system again from its start / stops it; nothing when it is missing.
void restartParticles(engine::ParticleSystem* p);
void stopParticles(engine::ParticleSystem* p);
/// The burst particle "burstParticle" of a step done, stopped, at z 5.
engine::ParticleSystem* addBurst(engine::Node& layer);
/// The trail particle "trailParticle" that follows the finger, stopped, at z 6.
engine::ParticleSystem* addTrail(engine::Node& layer);
/// The bobbing hand pointer "handPointer", hidden, on the layer at z 7.
engine::Sprite* addHandPointer(loadAd& layer);

/// A play screen's input: physics contacts, the accelerometer (switched on) and single touches
/// that go no further.
void listenForPlay(engine::Layer& layer);

/// A static edge box the size of the visible screen, on the layer (the screens' physics walls).
void addScreenEdges(engine::Node& layer);

/// The black band above the design area, over everything but popups (z 20).
engine::Sprite* addBlackBand(engine::Node& layer);
/// One of the kitty's nine expression sounds, at random.
void playExpression(loadAd& layer);
/// A kitty's idle loop (the second kitty's, or the room's only one) until the layer's
/// actions stop: every 5.333 s, 2 s in, its "ani1" once, with the sound when one is given.
void runKittyIdleLoop(loadAd& layer, std::shared_ptr<engine::Timeline> kitty, const char* sound);

}  // namespace game
