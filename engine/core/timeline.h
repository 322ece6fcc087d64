#pragma once
// Keyframed animations stored in layout files, played on the node tree the layout was loaded into.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/action.h"

struct json_t;

namespace engine {

/// The timeline part of a layout file, as read. Immutable once read; shared by every Timeline of the file.
struct TimelineData {
    enum class Property { Position, Scale, Rotation, Opacity, Visible, Picture, Color };

    struct Key {
        int frame = 0;
        float v[3] = {0, 0, 0};   // position x y, scale x y, rotation, opacity, colour r g b
        bool on = true;           // visible
        std::string picture;      // picture
        bool step = false;        // holds its value until the next key instead of moving towards it
    };
    struct Track {
        std::string node;         // path below the timeline's node; "" is the node itself
        Property property = Property::Position;
        std::vector<Key> keys;    // sorted by frame, never empty
    };
    struct Animation {
        std::string name;
        int start = 0, end = 0;   // inclusive
    };

    std::string file;             // the layout file, as the game named it
    int fps = 60;                 // timeline frames per second
    int duration = 0;             // last frame
    std::vector<Animation> animations;
    std::vector<Track> tracks;

    const Animation* animation(const std::string& name) const;
};

/// Keyframed animations of a layout, run on the node its tree was loaded into.
/// Numeric tracks move linearly between keys (or hold, for step keys); before the first key the
/// first value holds, after the last the last. A held value is written when the playhead reaches
/// it, a moving one every frame, so several timelines of one file can share a node. A looped range
/// lasts end - start + 1 frames a cycle.
class Timeline : public Action {
public:
    explicit Timeline(std::shared_ptr<const TimelineData> data);

    /// Plays a named animation from its start, once or looped; unknown names log a line and do nothing.
    void play(const std::string& animation, bool loop);
    /// Holds at a frame (applied at once).
    void gotoFrameAndPause(int frame);
    /// Plays from a frame to the end of the timeline (looped: back to that frame).
    void gotoFrameAndPlay(int frame, bool loop);
    void pause();
    /// Goes on from the playhead; after gotoFrameAndPause, towards the last frame, once.
    void resume();
    bool isPlaying() const { return playing_; }
    int currentFrame() const { return int(ticks_ / kFramesPerSecond); }
    bool hasAnimation(const std::string& name) const { return data_->animation(name) != nullptr; }
    const std::string& file() const { return data_->file; }
    int duration() const { return data_->duration; }
    int fps() const { return data_->fps; }
    /// Called once each time a non-looped animation reaches its end.
    void setLastFrameCallback(std::function<void()> cb) { lastFrame_ = std::move(cb); }

    bool done() const override { return false; }   // stays until its node's actions stop
    void step() override;
    void attached(Node* target) override;          // the node is known as soon as it is run on it
    void start(Node* target) override;
    void stop() override;
    bool callsBack() const override { return bool(lastFrame_); }

private:
    struct TrackState {
        std::weak_ptr<Node> node;   // empty when the node was not found
        int segment = -2;           // key segment last written; -2: none yet
        int seen = -2;              // key segment the playhead was last found in; -2: none yet
    };

    void startRange(int from, int to, bool loop);
    /// Writes every track's value at the playhead; forced writes ignore what was written before.
    void apply(bool force);
    void applyTrack(size_t i, int64_t at, bool force);
    void findLiveTracks();
    void resolveTracks();
    /// A trace event's target and file, or nullptr when nothing is traced.
    json_t* traceFields() const;

    std::shared_ptr<const TimelineData> data_;
    Node* node_ = nullptr;
    std::vector<TrackState> tracks_;
    bool resolved_ = false;
    bool pending_ = false;   // asked to show a frame before the node was known
    // Playhead in thirtieths of a timeline frame: one engine frame moves it by fps.
    int64_t ticks_ = 0;
    int from_ = 0, to_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    // Tracks that may still write within the range from_ … to_, once a pass over all has run.
    std::vector<uint32_t> live_;
    bool liveKnown_ = false;
    std::function<void()> lastFrame_;
};

}  // namespace engine
