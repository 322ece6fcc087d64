// One whole scripted run through the headless runtime over a tiny layout of its own.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/layout.h"
#include "engine/core/timeline.h"
#include "engine/headless/runtime.h"
#include "engine/headless/services.h"
#include "tests/support/scenario.h"

using namespace engine;

namespace {

// The rotation goes from 0 to 90 degrees over 30 timeline frames, which is 3 degrees per frame and
// half a second at 60 fps. The run test's expected angles and frame numbers depend on these
// values.
constexpr const char* kLayout = R"({
  "root": { "name": "root", "kind": "node", "size": [960, 640], "children": [
    { "name": "button", "kind": "sprite", "picture": "button.png", "pos": [200, 100] }
  ]},
  "timeline": { "fps": 60, "duration": 30,
    "animations": [ { "name": "wiggle", "start": 0, "end": 30 } ],
    "tracks": [ { "node": "button", "property": "rotation",
                  "keys": [ {"frame": 0, "value": 0}, {"frame": 30, "value": 90} ] } ] }
})";

/// A screen with one button: a tap plays a sound and wiggles it; back ends the game.
class ButtonLayer : public Layer {
public:
    // The tree dump reports this string as its "scene", which the run test checks.
    const char* className() const override { return "ButtonLayer"; }
    bool init() override {
        // The name is looked up in the assets directory that Fixture::run sets, where the Fixture
        // constructor has written the layout.
        root_ = layout::load("test.csb");
        if (!root_) return false;
        addChild(root_);
        timeline_ = layout::timeline("test.csb");
        root_->runAction(timeline_);
        // Holds the button at its first frame, so it doesn't turn until a tap calls play.
        timeline_->gotoFrameAndPause(0);
        listenForTouches(true);
        listenForKeys(3);
        return true;
    }
    bool onTouchBegan(Touch& t) override {
        // The touch is converted into root_'s space because the button's box is expressed in its
        // parent's coordinates. Returning false leaves the touch unclaimed, which the trace shows
        // as "claimed": false.
        if (!root_->child("button")->boundingBox().contains(root_->toNode(t.location))) return false;
        Engine::current().audio().playEffect("pop.mp3", false, 1, 0, 1);
        Engine::current().store().setInt("taps", Engine::current().store().getInt("taps") + 1);
        timeline_->play("wiggle", false);
        return true;
    }
    // The key itself is ignored: releasing any key that reaches the layer ends the game with
    // status 0.
    void onKeyReleased(KeyCode) override { Engine::current().director().end(0); }

private:
    Node::Ptr root_;
    std::shared_ptr<Timeline> timeline_;
};

class ButtonApp : public Application {
public:
    bool applicationDidFinishLaunching() override {
        auto scene = Scene::create();
        auto layer = std::make_shared<ButtonLayer>();
        if (!layer->init()) return false;
        scene->addChild(layer);
        Engine::current().director().runWithScene(scene);
        return true;
    }
    // Stopping the animation keeps the wiggle where it is while in the background, so the script's
    // "wait 5" there doesn't move it.
    void applicationDidEnterBackground() override { Engine::current().director().stopAnimation(); }
    void applicationWillEnterForeground() override { Engine::current().director().startAnimation(); }
};

struct Fixture {
    std::string dir = testing_support::freshDir("scripted");
    Fixture() {
        std::ofstream(dir + "/test.csb") << kLayout;
        std::vector<uint32_t> px(40 * 40, 0xFF30A0F0u);
        headless::writePng(dir + "/button.png", px.data(), 40, 40);
    }
    int run(const std::string& script, testing_support::Run& out) {
        std::ofstream(dir + "/script.txt") << script;
        runtime::Options o;
        o.headless = true;
        o.script = dir + "/script.txt";
        o.trace = dir + "/trace.jsonl";
        o.assets = dir;
        o.dataDir = dir + "/data";
        const int status = headless::run(o, {.name = "scripted", .title = "", .makeApp = [] { return std::make_unique<ButtonApp>(); }, .makeBridgeHost = {}, .withoutAdverts = {}});
        std::ifstream in(o.trace);
        for (std::string line; std::getline(in, line);) {
            json_error_t err;
            if (json_t* j = json_loads(line.c_str(), 0, &err)) out.events.emplace_back(j);
        }
        return status;
    }
};

TEST(ScriptedRun, TapsWaitsKeysAndDumpsShowUpInTheTraceInOrder) {
    Fixture fx;
    testing_support::Run run;
    // "wait 1" takes 30 frames, so the engine runs 30 frames a second and each one moves the 60
    // fps timeline by two. The wiggle therefore lasts 15 engine frames, split here into 7 before
    // the background and 8 after it.
    const int status = fx.run("wait 1\n"
                              "tap 10 10          # misses the button\n"
                              "tap @button\n"
                              "frames 7\n"
                              "dump tree\n"
                              "background\nwait 5\nforeground\n"
                              "frames 8\n"
                              "dump tree\n"
                              "bridge {\"calling_method_name\":\"x\"}\n"
                              "dump store\n"
                              "key back\n"
                              "tap @button        # never reached: the game has ended\n",
                              run);
    EXPECT_EQ(status, 0);
    using testing_support::frameOf;
    auto touches = run.all("touch");
    // Two taps with two touch events each: indices 0 and 1 belong to the miss, 2 and 3 to the hit.
    // The tap after "key back" would add more.
    ASSERT_EQ(touches.size(), 4u);
    EXPECT_FALSE(json_is_true(json_object_get(touches[0], "claimed")));
    EXPECT_TRUE(json_is_true(json_object_get(touches[2], "claimed")));
    EXPECT_EQ(frameOf(touches[2]), 30);
    ASSERT_NE(run.first("effect", "file", "pop.mp3"), nullptr);
    EXPECT_EQ(frameOf(run.first("anim", "name", "wiggle")), 30);
    EXPECT_LT(run.indexOf("touch"), run.indexOf("effect"));

    // Partway through the wiggle; the background froze time, and 8 more frames end it.
    auto trees = run.all("tree");
    ASSERT_EQ(trees.size(), 2u);
    json_t* mid = testing_support::findNode(json_object_get(trees[0], "root"), "root/button");
    json_t* end = testing_support::findNode(json_object_get(trees[1], "root"), "root/button");
    ASSERT_NE(mid, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_NEAR(json_real_value(json_object_get(mid, "rotation")), 42, 1e-3);   // 7 frames = 14 of its 30
    EXPECT_NEAR(json_real_value(json_object_get(end, "rotation")), 90, 1e-3);
    // 30 + 7 + 8 = 45, so the five seconds in the background add no frames.
    EXPECT_EQ(frameOf(trees[1]), 45);
    EXPECT_EQ(testing_support::str(trees[0], "scene"), "ButtonLayer");

    ASSERT_NE(run.first("bridge_in"), nullptr);
    json_t* store = json_object_get(run.first("store_dump"), "values");
    // Two taps were made, but the one that missed returned before the counter was raised.
    EXPECT_EQ(json_integer_value(json_object_get(store, "taps")), 1);
    ASSERT_NE(run.first("exit"), nullptr);
    EXPECT_EQ(run.all("touch").size(), 4u);
}

TEST(ScriptedRun, ErrorsStopTheRunWithTheirStatus) {
    struct Case {
        const char* script;
        int status;
    };
    // The first script has a line that doesn't parse and ends with status 2. The second parses but
    // names a node that doesn't exist, which shows up once the run reaches it, and ends with
    // status 3.
    for (Case c : {Case{"wait 1\njump 3 4\n", 2}, Case{"wait 1\ntap @nothing/here\nwait 1\n", 3}}) {
        Fixture fx;
        testing_support::Run run;
        EXPECT_EQ(fx.run(c.script, run), c.status) << c.script;
        // With status 3 the run has already started, so an empty trace is demanded for the refused
        // script alone.
        if (c.status == 2) {
            EXPECT_TRUE(run.events.empty()) << "nothing runs before a bad script is refused";
        }
    }
}

}  // namespace
