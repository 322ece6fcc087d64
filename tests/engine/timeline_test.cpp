#include "engine/core/timeline.h"

#include <jansson.h>

#include <string>
#include <vector>

#include "engine/core/json_util.h"
#include "engine/core/layout.h"
#include "engine/core/sprite.h"
#include "tests/engine/engine_fixture.h"

namespace {

using engine::Node;
using engine::Sprite;
using engine::Timeline;
namespace layout = engine::layout;

// root ─ a ─ b (sprite of red.png)
//      └ c
const char* kTree = R"({"root": {"name": "root", "children": [
    {"name": "a", "children": [{"name": "b", "kind": "sprite", "picture": "layout/red.png"}]},
    {"name": "c"}]}})";

class TimelineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        root_ = layout::parse(kTree, "tree.csb", &error);
        ASSERT_TRUE(root_) << error;
        scene_->addChild(root_);
    }
    void TearDown() override {
        root_.reset();
        layout::clearCache();
        EngineTest::TearDown();
    }
    /// A timeline of the given "timeline" object text.
    std::shared_ptr<Timeline> make(const std::string& timeline) {
        std::string error;
        auto t = layout::parseTimeline(R"({"root": {}, "timeline": )" + timeline + "}", "t.csb", &error);
        EXPECT_TRUE(t) << error;
        return t;
    }
    std::shared_ptr<Timeline> run(const std::string& timeline) {
        auto t = make(timeline);
        if (t) root_->runAction(t);
        return t;
    }
    Node* a() { return root_->child("a"); }
    Node* c() { return root_->child("c"); }
    Sprite* b() { return static_cast<Sprite*>(root_->find("b")); }
    /// Events of a kind in the trace, parsed.
    std::vector<json_t*> events(const char* ev) {
        std::vector<json_t*> out;
        for (const std::string& line : trace_) {
            json_t* j = json_loads(line.c_str(), 0, nullptr);
            if (!j) continue;
            parsed_.emplace_back(j);
            if (const char* e = json_string_value(json_object_get(j, "ev")); e && std::string(e) == ev) out.push_back(j);
        }
        return out;
    }

    Node::Ptr root_;
    std::vector<engine::JsonPtr> parsed_;
};

// Builds a timeline without tracks, for tests that look only at the playhead. The duration of 200
// leaves room for the ranges used here, since an animation may not end after the last frame.
std::string range(int fps, int start, int end) {
    return R"({"fps": )" + std::to_string(fps) + R"(, "duration": 200, "animations": [{"name": "x", "start": )" +
           std::to_string(start) + R"(, "end": )" + std::to_string(end) + "}]}";
}

// The expected lists assume 30 engine frames a second, so a 60 fps timeline moves 2 frames per
// step and a 24 fps one 0.8. The latter gives 0, 0.8, 1.6, 2.4, 3.2, 4.0, seen as 0, 0, 1, 2, 3,
// 4. A range includes both ends: 0 to 10 is 11 frames, so stepping 2 on from 10 wraps to 1.
// Without looping the playhead stops at the end, as in 6 to 7 rather than 8.
TEST_F(TimelineTest, PlayheadMovesExactlyPerEngineFrame) {
    struct Case {
        const char* what;
        int fps, start, end;
        bool loop;
        std::vector<int> frames;   // right after play, then after each engine frame
        bool playingAfter;
    };
    const Case cases[] = {
        {"30 fps once", 30, 2, 5, false, {2, 3, 4, 5, 5, 5}, false},
        {"30 fps looped wraps with no lost frame", 30, 2, 5, true, {2, 3, 4, 5, 2, 3, 4, 5, 2}, true},
        {"60 fps once holds the end", 60, 0, 7, false, {0, 2, 4, 6, 7, 7}, false},
        {"60 fps looped, even length", 60, 0, 9, true, {0, 2, 4, 6, 8, 0, 2}, true},
        {"60 fps looped, odd length keeps exact time", 60, 0, 10, true, {0, 2, 4, 6, 8, 10, 1, 3, 5, 7, 9, 0}, true},
        {"24 fps", 24, 0, 100, false, {0, 0, 1, 2, 3, 4}, true},
        {"single frame", 30, 7, 7, false, {7, 7}, false},
    };
    for (const Case& c : cases) {
        auto t = run(range(c.fps, c.start, c.end));
        ASSERT_TRUE(t);
        t->play("x", c.loop);
        // The first entry is read before any engine frame, which pins down that play() puts the
        // playhead on the start frame itself.
        std::vector<int> seen{t->currentFrame()};
        while (seen.size() < c.frames.size()) {
            frames(1);
            seen.push_back(t->currentFrame());
        }
        EXPECT_EQ(seen, c.frames) << c.what;
        EXPECT_EQ(t->isPlaying(), c.playingAfter) << c.what;
        // Takes this case's timeline off root_ before the next one is attached, so that only one
        // runs at a time.
        root_->stopAllActions();
    }
}

TEST_F(TimelineTest, LoopStaysOnTimeForAnHour) {
    // 11 frames at 60 fps: a cycle of 5.5 engine frames never lines up with them.
    auto t = run(range(60, 0, 10));
    t->play("x", true);
    frames(30 * 3600);
    // 108000 engine frames make 216000 timeline frames, and 216000 mod 11 is 4. Rounding each
    // 5.5-frame cycle to whole engine frames would drift far from that.
    EXPECT_EQ(t->currentFrame(), (30 * 3600 * 2) % 11);
}

// Uses gotoFrameAndPause() to sample tracks at chosen frames, so nothing here depends on playback
// speed. The rotation keys are deliberately listed out of order.
TEST_F(TimelineTest, ValuesBetweenAndAroundKeys) {
    auto t = run(R"({"fps": 30, "duration": 60, "tracks": [
        {"node": "a", "property": "position", "keys": [
            {"frame": 10, "value": [0, 0]}, {"frame": 20, "value": [100, -50]},
            {"frame": 30, "value": [5, 5], "ease": "step"}, {"frame": 40, "value": [7, 7]}]},
        {"node": "a", "property": "rotation", "keys": [{"frame": 10, "value": 90}, {"frame": 0, "value": 0}]},
        {"node": "a", "property": "opacity", "keys": [{"frame": 0, "value": 0}, {"frame": 3, "value": 255}]},
        {"node": "a", "property": "scale", "keys": [{"frame": 0, "value": [1, 1]}, {"frame": 10, "value": [2, 3]}]},
        {"node": "a", "property": "color", "keys": [{"frame": 0, "value": [0, 0, 0]}, {"frame": 10, "value": [255, 100, 11]}]}
    ]})");
    struct Case {
        int frame;
        float x, y;
    };
    // Before the first key the first value holds, after the last the last; a step key holds until the next.
    const Case positions[] = {{0, 0, 0},   {15, 50, -25}, {20, 100, -50}, {25, 52.5f, -22.5f},
                              {30, 5, 5},  {39, 5, 5},    {40, 7, 7},     {60, 7, 7}};
    // The ease belongs to the key that opens a stretch. Frame 25 is still linear between 20 and
    // 30, giving x = (100 + 5) / 2 = 52.5, although the key at 30 is a step; that one only freezes
    // frames 30 to 39.
    for (const Case& c : positions) {
        t->gotoFrameAndPause(c.frame);
        EXPECT_FLOAT_EQ(a()->position().x, c.x) << "frame " << c.frame;
        EXPECT_FLOAT_EQ(a()->position().y, c.y) << "frame " << c.frame;
    }
    t->gotoFrameAndPause(1);
    // One third of the way from 0 to 255.
    EXPECT_EQ(a()->opacity(), 85);
    t->gotoFrameAndPause(5);
    EXPECT_FLOAT_EQ(a()->rotation(), 45) << "keys are taken in frame order";
    EXPECT_FLOAT_EQ(a()->scaleX(), 1.5f);
    EXPECT_FLOAT_EQ(a()->scaleY(), 2);
    // Halfway the channels are 127.5, 50 and 5.5; the halves round up, to 128 and 6.
    EXPECT_EQ(a()->color(), (engine::Color3{128, 50, 6}));
}

TEST_F(TimelineTest, PictureAndVisibleStep) {
    auto t = run(R"({"fps": 30, "animations": [{"name": "x", "start": 0, "end": 10}], "tracks": [
        {"node": "a/b", "property": "picture", "keys": [{"frame": 0, "value": "layout/red.png"}, {"frame": 10, "value": "layout/blue.png"}]},
        {"node": "b", "property": "visible", "keys": [{"frame": 0, "value": true}, {"frame": 5, "value": false}, {"frame": 10, "value": true}]}
    ]})");
    t->play("x", false);
    // play() starts on frame 0 and each engine frame adds one, so the checks below see frames 4,
    // 5, 9 and 10. Picture and visible values cannot be blended: each holds until the exact frame
    // of the next key.
    frames(4);
    EXPECT_TRUE(b()->visible());
    frames(1);
    EXPECT_FALSE(b()->visible());
    frames(4);
    EXPECT_EQ(b()->picture(), "layout/red.png");
    frames(1);
    EXPECT_TRUE(b()->visible());
    EXPECT_EQ(b()->picture(), "layout/blue.png");
    // Switching the picture by a key must also leave the sprite with the 8 x 6 size.
    EXPECT_EQ(b()->contentSize(), (engine::Size{8, 6}));
}

TEST_F(TimelineTest, PlayAndHoldApplyAtOnce) {
    const std::string data = R"({"fps": 60, "animations": [{"name": "x", "start": 20, "end": 40}], "tracks": [
        {"property": "position", "keys": [{"frame": 0, "value": [0, 0]}, {"frame": 40, "value": [400, 0]}]}]})";
    // Right after being run, before any frame.
    auto t = run(data);
    t->play("x", false);
    // Frame 20 is halfway to the key at 40, so x is 200 although no engine frame has passed.
    EXPECT_FLOAT_EQ(root_->position().x, 200);
    // Frame 10 lies outside animation "x", which starts at 20; a hold may go to it all the same.
    t->gotoFrameAndPause(10);
    EXPECT_FLOAT_EQ(root_->position().x, 100);
    EXPECT_EQ(t->currentFrame(), 10);
    frames(3);
    EXPECT_FLOAT_EQ(root_->position().x, 100) << "held";
    EXPECT_FALSE(t->isPlaying());
    root_->stopAllActions();

    // Asked before being run: shown as soon as it is run.
    auto early = make(data);
    early->gotoFrameAndPause(30);
    // Still the value held by the first timeline: a timeline not yet attached has no node to write
    // to. Once run, frame 30 gives 300.
    EXPECT_FLOAT_EQ(root_->position().x, 100);
    root_->runAction(early);
    EXPECT_FLOAT_EQ(root_->position().x, 300);

    // Nothing asked: running it alone leaves the tree as loaded.
    root_->stopAllActions();
    // A position that no frame of the track yields, so a write by the idle timeline would show up.
    root_->setPosition(1, 1);
    run(data);
    frames(2);
    EXPECT_FLOAT_EQ(root_->position().x, 1);
}

TEST_F(TimelineTest, PauseResumeAndPlayToTheLastFrame) {
    auto t = run(R"({"fps": 30, "duration": 12, "tracks": []})");
    int ends = 0;
    t->setLastFrameCallback([&] { ++ends; });
    // With no animations named, playback runs from frame 8 to the duration, 12. Two engine frames
    // reach 10, the pause holds it there, and two more after resume() reach the end.
    t->gotoFrameAndPlay(8, false);
    frames(2);
    t->pause();
    frames(5);
    EXPECT_EQ(t->currentFrame(), 10);
    t->resume();
    frames(2);
    EXPECT_EQ(t->currentFrame(), 12);
    EXPECT_EQ(ends, 1);
    frames(3);
    t->resume();
    EXPECT_FALSE(t->isPlaying()) << "a finished range stays finished";
    // A frame past the end is clamped to the last one.
    t->gotoFrameAndPause(99);
    EXPECT_EQ(t->currentFrame(), 12);
}

TEST_F(TimelineTest, LastFrameCallbackOncePerEnd) {
    auto t = run(range(30, 0, 4));
    int ends = 0;
    t->setLastFrameCallback([&] { ++ends; });
    t->play("x", false);
    // Steps to frame 3, one short of the end. The callback comes in the engine frame that reaches
    // 4, and the idle frames after it must not repeat it.
    frames(3);
    EXPECT_EQ(ends, 0);
    frames(1);
    EXPECT_EQ(ends, 1);
    frames(5);
    EXPECT_EQ(ends, 1);

    t->play("x", true);
    frames(20);
    EXPECT_EQ(ends, 1) << "looped animations have no end";

    // The callback may start the animation again: it then runs on without a gap.
    t->setLastFrameCallback([&] {
        ++ends;
        t->play("x", false);
    });
    t->play("x", false);
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        frames(1);
        seen.push_back(t->currentFrame());
    }
    // The fourth engine frame reaches 4 and fires the callback, whose play() resets the playhead
    // before it is read, hence 0 in place of 4. The counter goes from 1 to 2.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1, 2}));
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(t->isPlaying());
}

TEST_F(TimelineTest, ALastFrameCallbackThatRemovesTheNodeFindsItAliveUntilItReturns) {
    std::weak_ptr<Node> weak = root_;
    auto t = run(range(30, 0, 4));
    int alive = -1;
    t->setLastFrameCallback([&] {
        root_->removeFromParent();
        root_.reset();
        alive = !weak.expired();
    });
    t->play("x", false);
    frames(5);
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(weak.expired());
}

// Both timelines hold both tracks but play different ranges. Frames 20 to 30 lie after the last
// position key, where the track's value is 100; frames 0 to 10 lie before the first rotation key,
// where it is 0.
TEST_F(TimelineTest, TwoTimelinesOfOneFileOnOneNode) {
    const std::string data = R"({"fps": 30, "animations": [{"name": "move", "start": 0, "end": 10}, {"name": "spin", "start": 20, "end": 30}],
      "tracks": [
        {"node": "a", "property": "position", "keys": [{"frame": 0, "value": [0, 0]}, {"frame": 10, "value": [100, 0]}]},
        {"node": "c", "property": "rotation", "keys": [{"frame": 20, "value": 0}, {"frame": 30, "value": 90}]}]})";
    auto move = run(data);
    auto spin = run(data);
    move->play("move", true);
    spin->play("spin", true);
    frames(5);
    EXPECT_EQ(move->currentFrame(), 5);
    EXPECT_EQ(spin->currentFrame(), 25);
    // Each moves its own track; the other's held value does not pull it back.
    EXPECT_FLOAT_EQ(a()->position().x, 50);
    EXPECT_FLOAT_EQ(c()->rotation(), 45);
    spin->pause();
    frames(2);
    EXPECT_EQ(spin->currentFrame(), 25);
    // Frame 7 of "move": pausing one timeline leaves the other running.
    EXPECT_FLOAT_EQ(a()->position().x, 70);
}

// A missing or empty "node" means the node running the timeline. A bare name such as "b" is found
// at any depth, while "a/b" is followed step by step.
TEST_F(TimelineTest, TrackNodesByPathAndMissingOnesSkipped) {
    auto t = run(R"({"fps": 30, "tracks": [
        {"node": "nobody", "property": "opacity", "keys": [{"frame": 0, "value": 1}]},
        {"property": "opacity", "keys": [{"frame": 0, "value": 10}]},
        {"node": "", "property": "rotation", "keys": [{"frame": 0, "value": 5}]},
        {"node": "b", "property": "opacity", "keys": [{"frame": 0, "value": 20}]},
        {"node": "a/b", "property": "rotation", "keys": [{"frame": 0, "value": 30}]},
        {"node": "c/b", "property": "opacity", "keys": [{"frame": 0, "value": 40}]}]})");
    const size_t before = trace_.size();
    t->gotoFrameAndPause(0);
    EXPECT_EQ(root_->opacity(), 10);
    EXPECT_FLOAT_EQ(root_->rotation(), 5);
    // c has no child b, so the "c/b" track must be dropped. It comes after the "b" track, so
    // falling back to the bare name would leave 40 here.
    EXPECT_EQ(b()->opacity(), 20);
    EXPECT_FLOAT_EQ(b()->rotation(), 30);
    EXPECT_EQ(c()->opacity(), 255);
    EXPECT_EQ(trace_.size(), before + 1) << "only the anim_pause event, no log";
}

TEST_F(TimelineTest, StoppedTimelineNeverTouchesNodes) {
    const std::string data = R"({"fps": 30, "animations": [{"name": "x", "start": 0, "end": 10}], "tracks": [
        {"node": "c", "property": "position", "keys": [{"frame": 0, "value": [0, 0]}, {"frame": 10, "value": [10, 0]}]},
        {"node": "b", "property": "position", "keys": [{"frame": 0, "value": [0, 0]}, {"frame": 10, "value": [10, 0]}]}]})";
    auto t = run(data);
    t->play("x", true);
    frames(2);
    // A track's node that goes away mid-play is left out; the others go on.
    a()->removeFromParent();
    frames(1);
    EXPECT_FLOAT_EQ(c()->position().x, 3);

    root_->stopAllActions();
    c()->setPosition(-1, -1);
    // Once detached, the timeline accepts these calls but neither writes to c nor counts as
    // playing; the position set just before must survive all three.
    t->play("x", false);
    t->gotoFrameAndPause(5);
    t->resume();
    frames(3);
    EXPECT_FLOAT_EQ(c()->position().x, -1);
    EXPECT_FALSE(t->isPlaying());

    // Run again, it starts afresh.
    root_->runAction(t);
    t->gotoFrameAndPause(5);
    EXPECT_FLOAT_EQ(c()->position().x, 5);
    root_->stopAllActions();

    // Leaving the scene stops it too.
    auto other = run(data);
    other->play("x", true);
    // root_ still owns the tree after it leaves the scene, so c() can be used to check that
    // nothing is written.
    root_->removeFromParent();
    c()->setPosition(-2, -2);
    other->gotoFrameAndPause(5);
    EXPECT_FLOAT_EQ(c()->position().x, -2);
}

TEST_F(TimelineTest, TraceEventsAndUnknownNames) {
    root_->setName("kitty");
    auto t = run(range(60, 3, 9));
    t->play("x", true);
    t->gotoFrameAndPause(4);
    // A failed play() leaves the hold at frame 4 in place and adds one log line but no "anim"
    // event, which is why the counts below are 1.
    t->play("nope", false);
    EXPECT_EQ(t->currentFrame(), 4) << "unknown names change nothing";
    EXPECT_FALSE(t->isPlaying());

    auto anims = events("anim");
    // Fatal, because indexing an empty vector on the next line would be undefined.
    ASSERT_EQ(anims.size(), 1u);
    EXPECT_STREQ(json_string_value(json_object_get(anims[0], "target")), "kitty");
    EXPECT_STREQ(json_string_value(json_object_get(anims[0], "file")), "t.csb");
    EXPECT_STREQ(json_string_value(json_object_get(anims[0], "name")), "x");
    EXPECT_TRUE(json_is_true(json_object_get(anims[0], "loop")));
    auto pauses = events("anim_pause");
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_STREQ(json_string_value(json_object_get(pauses[0], "target")), "kitty");
    EXPECT_STREQ(json_string_value(json_object_get(pauses[0], "file")), "t.csb");
    EXPECT_EQ(json_integer_value(json_object_get(pauses[0], "frame")), 4);
    auto logs = events("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_STREQ(json_string_value(json_object_get(logs[0], "text")), "t.csb: no animation \"nope\"");
}

TEST_F(TimelineTest, FromALayoutFile) {
    auto t = layout::timeline("layout/kitty.csb");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->file(), "layout/kitty.csb");
    EXPECT_EQ(t->fps(), 30);
    EXPECT_EQ(t->duration(), 10) << "the last frame named, when not given";
    EXPECT_TRUE(t->hasAnimation("wag"));
    EXPECT_FALSE(t->hasAnimation("bark"));
    // Nodes and timeline are read from the same file by separate calls and meet only in
    // runAction().
    Node::Ptr kitty = layout::load("layout/kitty.csb");
    scene_->addChild(kitty);
    kitty->runAction(t);
    t->play("wag", false);
    frames(5);
    EXPECT_FLOAT_EQ(kitty->child("tail")->rotation(), 20);
}

// Each error gives the file, the path to the faulty value with indexes counted from 0, and what
// was expected. Several cases sit just past a limit: opacity 256, frame -1, end 11 with a duration
// of 10.
TEST_F(TimelineTest, MalformedTimelinesNameThePlace) {
    struct Case {
        const char* timeline;
        const char* error;   // the error starts with this
    };
    const Case cases[] = {
        {R"([])", "t.csb: timeline: expected an object"},
        {R"({"fps": "60"})", "t.csb: timeline/fps: expected frames per second"},
        {R"({"fps": 0})", "t.csb: timeline/fps: expected frames per second"},
        {R"({"speed": 2})", "t.csb: timeline/speed: unknown property"},
        {R"({"duration": -1})", "t.csb: timeline/duration: expected a frame number"},
        {R"({"animations": [{"start": 0, "end": 1}]})", "t.csb: timeline/animations[0]/name: missing"},
        {R"({"animations": [{"name": "a", "start": 5, "end": 1}]})", "t.csb: timeline/animations[0]: ends before it starts"},
        {R"({"duration": 10, "animations": [{"name": "a", "start": 0, "end": 11}]})",
         "t.csb: timeline/animations[0]/end: after the last frame (10)"},
        {R"({"animations": [{"name": "a", "start": 0, "end": 1}, {"name": "a", "start": 2, "end": 3}]})",
         "t.csb: timeline/animations[1]/name: \"a\" is named twice"},
        {R"({"tracks": [{"node": "x", "property": "skew", "keys": [{"frame": 0, "value": 1}]}]})",
         "t.csb: timeline/tracks[0]/property: unknown property \"skew\""},
        {R"({"tracks": [{"node": "x", "keys": []}]})", "t.csb: timeline/tracks[0]/property: missing"},
        {R"({"tracks": [{"node": "x", "property": "opacity", "keys": []}]})", "t.csb: timeline/tracks[0]/keys: expected a list"},
        {R"({"tracks": [{"property": "position", "keys": [{"frame": 0, "value": [1, 2]}, {"frame": 1, "value": [1]}]}]})",
         "t.csb: timeline/tracks[0]/keys[1]/value: expected [x, y]"},
        {R"({"tracks": [{"property": "scale", "keys": [{"frame": 0, "value": 1}]}]})",
         "t.csb: timeline/tracks[0]/keys[0]/value: expected [sx, sy]"},
        {R"({"tracks": [{"property": "opacity", "keys": [{"frame": 0, "value": 256}]}]})",
         "t.csb: timeline/tracks[0]/keys[0]/value: expected 0..255"},
        {R"({"tracks": [{"property": "visible", "keys": [{"frame": 0, "value": 1}]}]})",
         "t.csb: timeline/tracks[0]/keys[0]/value: expected true or false"},
        {R"({"tracks": [{"property": "picture", "keys": [{"frame": 0, "value": 3}]}]})",
         "t.csb: timeline/tracks[0]/keys[0]/value: expected a picture name"},
        {R"({"tracks": [{"property": "color", "keys": [{"frame": 0, "value": [1, 2, -3]}]}]})",
         "t.csb: timeline/tracks[0]/keys[0]/value: expected [r, g, b]"},
        {R"({"tracks": [{"property": "rotation", "keys": [{"frame": 0, "value": 1, "ease": "bounce"}]}]})",
         "t.csb: timeline/tracks[0]/keys[0]/ease: expected \"linear\" or \"step\""},
        {R"({"tracks": [{"property": "rotation", "keys": [{"frame": -1, "value": 1}]}]})",
         "t.csb: timeline/tracks[0]/keys[0]/frame: expected a frame number"},
        {R"({"tracks": [{"property": "rotation", "keys": [{"value": 1}]}]})", "t.csb: timeline/tracks[0]/keys[0]/frame: missing"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message left by one case cannot satisfy the next.
        std::string error;
        const std::string text = std::string(R"({"root": {}, "timeline": )") + c.timeline + "}";
        EXPECT_EQ(layout::parseTimeline(text, "t.csb", &error), nullptr) << c.timeline;
        // rfind with position 0 matches only at the start, so the parser may add detail after the
        // expected text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.timeline << "\n  gave: " << error;
    }
    std::string error;
    // A valid layout without a timeline also gives null, with a message that names no place inside
    // the file.
    EXPECT_EQ(layout::parseTimeline(R"({"root": {}})", "t.csb", &error), nullptr);
    EXPECT_EQ(error, "t.csb: no timeline");
}

}  // namespace
