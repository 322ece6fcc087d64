// Scene replacement through the fade, its input gate, background, captures and shutdown.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/action.h"
#include "tests/engine/engine_fixture.h"

using namespace engine;

namespace {

/// A layer that logs its lifecycle and the touches it gets.
class ProbeLayer : public Layer {
public:
    explicit ProbeLayer(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    const char* className() const override { return name_.c_str(); }
    void onEnter() override {
        log_.push_back(name_ + ".enter@" + frame());
        listenForTouches(true);
    }
    void onEnterTransitionDidFinish() override {
        log_.push_back(name_ + ".finished@" + frame());
    }
    void onExit() override {
        log_.push_back(name_ + ".exit@" + frame());
    }
    bool onTouchBegan(Touch&) override {
        log_.push_back(name_ + ".touch@" + frame());
        return true;
    }

private:
    static std::string frame() { return std::to_string(Engine::current().director().frame()); }
    std::vector<std::string>& log_;
    std::string name_;
};

class DirectorTest : public EngineTest {
protected:
    Scene::Ptr sceneWith(const std::string& name) {
        auto s = Scene::create();
        s->addChild(std::make_shared<ProbeLayer>(log_, name));
        return s;
    }
    std::vector<std::string> log_;
};

TEST_F(DirectorTest, FadeEntersTheNewSceneAtOnceAndFinishesAfterHalfASecond) {
    e().director().replaceScene(sceneWith("A"), 0.5);
    frames(20);
    e().director().replaceScene(sceneWith("B"), 0.5);
    frames(20);
    EXPECT_EQ(log_, (std::vector<std::string>{"A.enter@0", "A.finished@14", "B.enter@20", "A.exit@34",
                                              "B.finished@34"}));
    ASSERT_EQ(lines("\"ev\":\"scene\"").size(), 3u);   // the empty first scene, A and B
    EXPECT_EQ(lines("\"ev\":\"entered\",\"class\":\"B\"").size(), 1u);
}

TEST_F(DirectorTest, FadeLastsFifteenFramesWhetherAskedBetweenFramesOrFromATimedCall) {
    // Each way asks for B once five frames of time have passed since `base` came.
    const std::vector<std::pair<const char*, std::function<void(Scene&)>>> cases = {
        {"between frames", [&](Scene&) {
             frames(5);
             e().director().replaceScene(sceneWith("B"), 0.5);
         }},
        {"timed call", [&](Scene& base) {
             base.runAction(act::sequence({act::delay(5.0 / 30), act::call([&] {
                                               e().director().replaceScene(sceneWith("B"), 0.5);
                                           })}));
             frames(5);
         }},
    };
    for (const auto& [name, ask] : cases) {
        SCOPED_TRACE(name);
        auto base = Scene::create();
        e().director().replaceScene(base, 0);
        log_.clear();
        const uint64_t start = e().director().frame();
        ask(*base);
        frames(30);
        ASSERT_EQ(log_.size(), 2u);
        EXPECT_EQ(log_[1], "B.finished@" + std::to_string(start + 19)) << "15 frames of fade after the request";
    }
}

TEST_F(DirectorTest, NoTouchReachesAnyLayerDuringTheFade) {
    e().director().replaceScene(sceneWith("A"), 0.5);
    frames(14);
    EXPECT_FALSE(e().events().touchBegan({100, 100}));
    frames(1);
    EXPECT_TRUE(e().events().touchBegan({100, 100}));
    e().events().touchEnded({100, 100});
    EXPECT_EQ(log_.back(), "A.touch@15");
}

TEST_F(DirectorTest, TheOldSceneStopsAndIsReleasedWhenTheFadeEnds) {
    auto old = sceneWith("A");
    e().director().replaceScene(old, 0);
    auto tool = Node::create();
    old->addChild(tool);
    int moves = 0;
    tool->runAction(act::forever(act::sequence({act::delay(0.1), act::call([&] { ++moves; })})));
    std::weak_ptr<Scene> weak = old;
    old.reset();
    frames(3);
    EXPECT_EQ(moves, 1);   // keeps running during the fade
    e().director().replaceScene(sceneWith("B"), 0.5);
    frames(15);
    const int atEnd = moves;
    frames(30);
    EXPECT_EQ(moves, atEnd);
    EXPECT_TRUE(weak.expired());
}

TEST_F(DirectorTest, ACallbackMayReplaceTheSceneItRunsIn) {
    auto a = sceneWith("A");
    e().director().replaceScene(a, 0);
    bool after = false;
    a->runAction(act::sequence({act::call([&] { e().director().replaceScene(sceneWith("B"), 0); }),
                                act::call([&] { after = true; })}));
    a.reset();
    frames(3);
    EXPECT_STREQ(e().director().runningScene()->className().c_str(), "B");
    EXPECT_FALSE(after);   // the old scene's actions stopped with it
}

TEST_F(DirectorTest, BackgroundStopsTimeAndForegroundResumesWhereItWas) {
    auto n = Node::create();
    scene_->addChild(n);
    n->runAction(act::moveBy(1.0, {30, 0}));
    frames(10);
    e().director().stopAnimation();
    const uint64_t f = e().director().frame();
    frames(100);
    EXPECT_EQ(e().director().frame(), f);
    EXPECT_FLOAT_EQ(n->position().x, 10);
    e().director().startAnimation();
    frames(20);
    EXPECT_FLOAT_EQ(n->position().x, 30);
}

TEST_F(DirectorTest, CaptureWritesThePictureAfterTheNextFrameAndCallsBack) {
    for (bool failing : {false, true}) {
        static_cast<headless::Capture&>(e().capture()).setFailing(failing);
        int calls = 0;
        bool result = !failing;
        std::string path;
        e().director().captureScreen([&](bool ok, const std::string& p) { ++calls, result = ok, path = p; }, "shot.png");
        EXPECT_EQ(calls, 0);
        frames(1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(result, !failing);
        EXPECT_EQ(path, dataDir_ + "/shot.png");
        if (!failing) {
            EXPECT_GT(std::filesystem::file_size(path), 0u);
        }
        std::filesystem::remove(path);
    }
    EXPECT_EQ(lines("\"ev\":\"capture\",\"file\":\"shot.png\",\"ok\":false").size(), 1u);
}

TEST_F(DirectorTest, EndStopsTheFrameLoopAndAsksToExit) {
    auto& platform = static_cast<headless::Platform&>(e().platform());
    e().director().end(0);
    EXPECT_TRUE(platform.exited());
    EXPECT_EQ(platform.exitCode(), 0);
    const uint64_t f = e().director().frame();
    frames(5);
    EXPECT_EQ(e().director().frame(), f);
    EXPECT_EQ(lines("\"ev\":\"exit\"").size(), 1u);
}

}  // namespace
