#include "engine/core/timeline.h"

#include <jansson.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/json_util.h"
#include "engine/core/node.h"
#include "engine/core/sprite.h"

namespace engine {

namespace {

using Property = TimelineData::Property;
using Key = TimelineData::Key;

// Ticks per timeline frame: a timeline of f fps moves f ticks per engine frame, so every playhead
// position is a whole number of ticks.
constexpr int64_t kTicks = kFramesPerSecond;

// These values have nothing in between, so they hold until the next key even when the key is not
// marked as a step.
bool stepOnly(Property p) { return p == Property::Visible || p == Property::Picture; }

/// The last key at or before the playhead; -1 before the first.
int segmentAt(const std::vector<Key>& keys, int64_t at) {
    if (at < keys.front().frame * kTicks) return -1;
    if (at >= keys.back().frame * kTicks) return int(keys.size()) - 1;
    const auto next = std::upper_bound(keys.begin(), keys.end(), at,
                                       [](int64_t t, const Key& k) { return t < k.frame * kTicks; });
    return int(next - keys.begin()) - 1;
}

uint8_t byte(double v) { return roundToByte(v); }

/// Writes a key's value, or the mix of two keys at t (0 → 1) when b is given.
void write(Node& node, Property p, const Key& a, const Key* b, double t) {
    auto mix = [&](int c) { return b ? a.v[c] + (double(b->v[c]) - a.v[c]) * t : double(a.v[c]); };
    switch (p) {
        case Property::Position: node.setPosition(float(mix(0)), float(mix(1))); break;
        case Property::Scale: node.setScale(float(mix(0)), float(mix(1))); break;
        case Property::Rotation: node.setRotation(float(mix(0))); break;
        case Property::Opacity: node.setOpacity(byte(mix(0))); break;
        case Property::Color: node.setColor({byte(mix(0)), byte(mix(1)), byte(mix(2))}); break;
        case Property::Visible: node.setVisible(a.on); break;
        case Property::Picture:
            // A node that is not a sprite ignores the track; the name test spares a texture lookup
            // when the picture already shows.
            if (auto* s = dynamic_cast<Sprite*>(&node); s && s->picture() != a.picture) s->setTexture(a.picture);
            break;
    }
}

}  // namespace

const TimelineData::Animation* TimelineData::animation(const std::string& name) const {
    for (const Animation& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

// Null data becomes an empty timeline, so the other methods use data_ unchecked. tracks_ takes its
// size from data_, which therefore has to stay declared before it.
Timeline::Timeline(std::shared_ptr<const TimelineData> data)
    : data_(data ? std::move(data) : std::make_shared<const TimelineData>()), tracks_(data_->tracks.size()) {}

void Timeline::attached(Node* target) {
    stopped_ = false;   // run again after being stopped: a fresh start on this node
    node_ = target;
    resolved_ = false;
    // What was asked before the node was known shows now.
    if (pending_) apply(true);
    pending_ = false;
}

void Timeline::start(Node* target) {
    Action::start(target);
    // Skipped when attached already ran for this node, as another run would forget the segments
    // written so far.
    if (node_ != target) attached(target);
}

void Timeline::stop() {
    Action::stop();
    node_ = nullptr;
    playing_ = false;
    for (TrackState& t : tracks_) t = {};
    liveKnown_ = false;
}

void Timeline::play(const std::string& animation, bool loop) {
    if (stopped_) return;
    const TimelineData::Animation* a = data_->animation(animation);
    if (!a) {
        if (Engine::exists()) Engine::current().log("timeline", data_->file + ": no animation \"" + animation + "\"");
        return;
    }
    startRange(a->start, a->end, loop);
    if (json_t* o = traceFields()) {
        json_object_set_new(o, "name", jsonString(animation));
        json_object_set_new(o, "loop", json_boolean(loop));
        Engine::current().trace().emit("anim", o);
    }
}

void Timeline::gotoFrameAndPause(int frame) {
    if (stopped_) return;
    frame = std::clamp(frame, 0, data_->duration);
    from_ = frame;
    // The end is set though nothing plays yet, since resume runs from the playhead to to_.
    to_ = data_->duration;
    loop_ = false;
    playing_ = false;
    ticks_ = frame * kTicks;
    apply(true);
    if (json_t* o = traceFields()) {
        json_object_set_new(o, "frame", json_integer(frame));
        Engine::current().trace().emit("anim_pause", o);
    }
}

void Timeline::gotoFrameAndPlay(int frame, bool loop) {
    if (stopped_) return;
    frame = std::clamp(frame, 0, data_->duration);
    startRange(frame, data_->duration, loop);
    if (json_t* o = traceFields()) {
        json_object_set_new(o, "frame", json_integer(frame));
        json_object_set_new(o, "loop", json_boolean(loop));
        Engine::current().trace().emit("anim_play", o);
    }
}

void Timeline::pause() { playing_ = false; }

void Timeline::resume() {
    if (stopped_) return;
    if (!loop_ && ticks_ >= to_ * kTicks) return;   // a finished range stays finished
    playing_ = true;
}

void Timeline::startRange(int from, int to, bool loop) {
    from_ = from;
    to_ = to;
    loop_ = loop;
    playing_ = true;
    ticks_ = from * kTicks;
    apply(true);
}

void Timeline::step() {
    if (stopped_ || !playing_ || !node_) return;
    // One engine frame adds fps ticks: with 30 ticks to a timeline frame, 24 fps moves 0.8 of a
    // frame, and no rounding error builds up.
    ticks_ += data_->fps;
    const int64_t end = to_ * kTicks;
    bool finished = false;
    if (loop_) {
        const int64_t begin = from_ * kTicks;
        // The cycle counts both end frames. For 0 to 9 it is 300 ticks, so 288 + 24 = 312 wraps to
        // 12, keeping the excess.
        ticks_ = begin + (ticks_ - begin) % ((to_ - from_ + 1) * kTicks);
    } else if (ticks_ >= end) {
        ticks_ = end;
        // Cleared before the callback runs, so that a play call made in it is not undone.
        playing_ = false;
        finished = true;
    }
    apply(false);
    if (finished && lastFrame_) {
        auto cb = lastFrame_;   // the callback may replace itself
        cb();
    }
}

void Timeline::resolveTracks() {
    resolved_ = true;
    liveKnown_ = false;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        const std::string& path = data_->tracks[i].node;
        Node* n = path.empty() ? node_ : node_->findPath(path);
        tracks_[i] = {};
        if (n) tracks_[i].node = n->weak_from_this();
    }
}

void Timeline::apply(bool force) {
    if (!node_) {
        pending_ = true;
        return;
    }
    if (!resolved_) resolveTracks();
    // Between the last frame and the wrap of a looped range the end frame holds.
    const int64_t at = std::min(ticks_, to_ * kTicks);
    if (force || !liveKnown_) {
        for (size_t i = 0; i < tracks_.size(); ++i) applyTrack(i, at, force);
        findLiveTracks();
        return;
    }
    for (uint32_t i : live_) applyTrack(i, at, false);
}

void Timeline::applyTrack(size_t i, int64_t at, bool force) {
    const TimelineData::Track& track = data_->tracks[i];
    TrackState& state = tracks_[i];
    const std::vector<Key>& keys = track.keys;
    // The segment of the playhead: the last key at or before it (-1: before the first). The
    // playhead mostly stays in the segment it was in, so that one is looked at first.
    const int n = int(keys.size());
    int segment = state.seen;
    const bool same = segment >= -1 && segment < n && (segment < 0 || keys[size_t(segment)].frame * kTicks <= at) &&
                      (segment + 1 >= n || at < keys[size_t(segment + 1)].frame * kTicks);
    if (!same) {
        segment = segmentAt(keys, at);
        state.seen = segment;
    }
    const Key& a = keys[size_t(std::max(segment, 0))];
    const Key* b = nullptr;
    double t = 0;
    if (segment >= 0 && segment + 1 < n && !a.step && !stepOnly(track.property)) {
        b = &keys[size_t(segment + 1)];
        t = double(at - a.frame * kTicks) / double((b->frame - a.frame) * kTicks);
    }
    // A held value is written once when its segment is entered, so that other timelines and
    // actions may move the node meanwhile; a moving one every frame.
    if (!b && !force && segment == state.segment) return;
    const Node::Ptr node = state.node.lock();
    if (!node) return;
    state.segment = segment;
    write(*node, track.property, a, b, t);
}

// After a pass over every track, a track that holds one value over the whole range has written
// it (or has no node): until the range changes only the others can write.
void Timeline::findLiveTracks() {
    live_.clear();
    const int64_t from = int64_t(from_) * kTicks, to = int64_t(to_) * kTicks;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        const TimelineData::Track& track = data_->tracks[i];
        const std::vector<Key>& keys = track.keys;
        const int first = from <= to ? segmentAt(keys, from) : -2;
        const bool held = first == segmentAt(keys, to) &&
                          (first < 0 || first + 1 >= int(keys.size()) || keys[size_t(first)].step || stepOnly(track.property));
        if (!held) live_.push_back(uint32_t(i));
    }
    liveKnown_ = true;
}

json_t* Timeline::traceFields() const {
    // A non-null result also tells callers that the engine exists, so they use Engine::current()
    // without a check of their own.
    if (!Engine::exists() || !Engine::current().trace().enabled()) return nullptr;
    json_t* o = json_object();
    json_object_set_new(o, "target", jsonString(node_ ? node_->name() : std::string()));
    json_object_set_new(o, "file", jsonString(data_->file));
    return o;
}

}  // namespace engine
