// Timing and composition of actions: everything counts in whole frames of 1/30 s.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/action.h"
#include "tests/engine/engine_fixture.h"

using namespace engine;

namespace {

class ActionTest : public EngineTest {
protected:
    Node::Ptr addNode() {
        auto n = Node::create();
        scene_->addChild(n);
        return n;
    }
    /// Frame (1-based count of ticks) in which the callback ran, or -1.
    int runUntilCalled(Node& n, FinitePtr a, int limit = 10000) {
        int at = -1, tick = 0;
        n.runAction(act::sequence({std::move(a), act::call([&] { at = tick; })}));
        for (tick = 1; tick <= limit && at < 0; ++tick) e().director().tick();
        return at;
    }
};

TEST_F(ActionTest, IntervalsEndOnTheFrameTheirTimeIsReached) {
    struct Case {
        double seconds;
        int frame;
    };
    for (Case c : {Case{0.2, 6}, Case{0.4, 12}, Case{0.5, 15}, Case{0.666, 20}, Case{1.0, 30}, Case{1.5, 45},
                   Case{3.333, 100}, Case{5.333, 160}, Case{0.01, 1}}) {
        auto n = addNode();
        EXPECT_EQ(runUntilCalled(*n, act::moveBy(c.seconds, {30, 0})), c.frame) << c.seconds << " s";
        EXPECT_FLOAT_EQ(n->position().x, 30) << c.seconds << " s";
    }
}

TEST_F(ActionTest, ZeroLengthStepsRunInTheFrameTheyAreReached) {
    auto n = addNode();
    std::vector<std::string> log;
    int tick = 0;
    n->runAction(act::sequence({act::call([&] { log.push_back("a@" + std::to_string(tick)); }),
                                act::delay(0.1),
                                act::call([&] { log.push_back("b@" + std::to_string(tick)); }),
                                act::tintTo(0, {1, 2, 3}),
                                act::call([&] { log.push_back("c@" + std::to_string(tick)); })}));
    for (tick = 1; tick <= 5; ++tick) e().director().tick();
    // Started between frames: the first step runs at the next frame; 0.1 s = 3 frames.
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@3", "c@3"}));
    EXPECT_EQ(n->color(), (Color3{1, 2, 3}));
}

TEST_F(ActionTest, IntervalReadsTheStartingStateAtItsFirstStep) {
    auto n = addNode();
    n->runAction(act::moveBy(0.2, {10, 0}));
    n->setPosition(100, 0);   // after runAction, before the first frame
    frames(6);
    EXPECT_FLOAT_EQ(n->position().x, 110);
}

TEST_F(ActionTest, AMoveByStacksOnAPositionSetMeanwhile) {
    // A hint that bobs forever is shown somewhere else: it bobs there.
    auto n = addNode();
    n->runAction(act::forever(act::sequence({act::moveBy(0.5, {0, -5}), act::moveBy(0.5, {0, 5})})));
    frames(15);
    EXPECT_FLOAT_EQ(n->position().y, -5);
    n->setPosition(561, 439);
    frames(15);
    EXPECT_FLOAT_EQ(n->position().x, 561);
    EXPECT_FLOAT_EQ(n->position().y, 444);
    frames(15);
    EXPECT_FLOAT_EQ(n->position().y, 439);
}

TEST_F(ActionTest, RepeatForeverKeepsItsCycleExactForAnHour) {
    auto n = addNode();
    std::vector<int> at;
    int tick = 0;
    n->runAction(act::forever(act::sequence({act::delay(2.0), act::call([] {}), act::delay(3.333),
                                             act::call([&] { at.push_back(tick); })})));
    for (tick = 1; tick <= 30 * 3600; ++tick) e().director().tick();
    ASSERT_EQ(at.size(), size_t(30 * 3600 / 160));
    for (size_t i = 0; i < at.size(); ++i) ASSERT_EQ(at[i], int(160 * (i + 1))) << "cycle " << i;
}

TEST_F(ActionTest, RepeatForeverRunsLeadingInstantStepsInTheFrameItRestarts) {
    auto n = addNode();
    std::vector<int> at;
    int tick = 0;
    n->runAction(act::forever(act::sequence({act::call([&] { at.push_back(tick); }), act::delay(0.1)})));
    for (tick = 1; tick <= 10; ++tick) e().director().tick();
    EXPECT_EQ(at, (std::vector<int>{1, 3, 6, 9}));
}

TEST_F(ActionTest, SpawnOfUnequalLengthsEndsWithTheLongest) {
    auto n = addNode();
    int shortDone = -1, tick = 0;
    auto shortOne = act::sequence({act::moveBy(0.2, {10, 0}), act::call([&] { shortDone = tick; })});
    const int end = [&] {
        int at = -1;
        n->runAction(act::sequence({act::spawn({shortOne, act::scaleTo(0.5, 2.0f)}), act::call([&] { at = tick; })}));
        for (tick = 1; tick <= 40 && at < 0; ++tick) e().director().tick();
        return at;
    }();
    EXPECT_EQ(shortDone, 6);
    EXPECT_EQ(end, 15);
    EXPECT_FLOAT_EQ(n->scale(), 2.0f);
    EXPECT_FLOAT_EQ(n->position().x, 10);
}

TEST_F(ActionTest, RepeatRunsItsBodyTheGivenNumberOfTimes) {
    auto n = addNode();
    int calls = 0;
    const int end = runUntilCalled(*n, act::repeat(act::sequence({act::moveBy(0.1, {1, 0}), act::call([&] { ++calls; })}), 4));
    EXPECT_EQ(end, 12);
    EXPECT_EQ(calls, 4);
    EXPECT_FLOAT_EQ(n->position().x, 4);
}

/// Counts to the node's x from where it was at its begin; says how often it began.
class CountFrom : public IntervalAction {
public:
    CountFrom(int frames, int& begins) : IntervalAction(frames), begins_(begins) {}
    void update(double t) override { target()->setPosition(from_ + float(t * frames_), 0); }

protected:
    void begin() override {
        ++begins_;
        from_ = target()->position().x;
    }

private:
    int& begins_;
    float from_ = 0;
};

TEST_F(ActionTest, AnActionThatOnlyBeginsIsRewoundAndReboundOnEveryRun) {
    auto n = addNode();
    int begins = 0;
    // Each cycle starts from where the last one ended and runs its full three frames again.
    const int end = runUntilCalled(*n, act::repeat(std::make_shared<CountFrom>(3, begins), 3));
    EXPECT_EQ(end, 9);
    EXPECT_EQ(begins, 3);
    EXPECT_FLOAT_EQ(n->position().x, 9);
    // Run again on another node: bound to it, rewound to its first frame.
    auto other = addNode();
    other->setPosition(100, 0);
    auto again = std::make_shared<CountFrom>(3, begins);
    EXPECT_EQ(runUntilCalled(*other, again), 3);
    EXPECT_FLOAT_EQ(other->position().x, 103);
    EXPECT_EQ(runUntilCalled(*other, again), 3);
    EXPECT_FLOAT_EQ(other->position().x, 106);
}

TEST_F(ActionTest, EasingsKeepTheirEndPoints) {
    for (Ease::Curve curve : {easing::cubicInOut, easing::bounceInOut, easing::exponentialInOut}) {
        EXPECT_NEAR(curve(0.0), 0.0, 1e-3);
        EXPECT_NEAR(curve(1.0), 1.0, 1e-3);
        EXPECT_NEAR(curve(0.5), 0.5, 1e-3);
        auto n = addNode();
        EXPECT_EQ(runUntilCalled(*n, act::ease(act::moveTo(0.4, {50, 20}), curve)), 12);
        EXPECT_EQ(n->position(), (Vec2{50, 20}));
    }
}

TEST_F(ActionTest, EasedSequenceReachesEveryStep) {
    // A pulse: the whole cycle eased, as scene code asks for it.
    auto n = addNode();
    const int end = runUntilCalled(
        *n, act::bounceInOut(act::sequence({act::delay(0.3), act::scaleTo(0.3, 1.1f), act::delay(0.3), act::scaleTo(0.3, 1.0f)})));
    EXPECT_EQ(end, 36);
    EXPECT_FLOAT_EQ(n->scale(), 1.0f);
}

TEST_F(ActionTest, ActionsWaitUntilTheirNodeEntersTheRunningScene) {
    auto n = Node::create();
    n->runAction(act::moveBy(0.2, {12, 0}));
    frames(10);
    EXPECT_FLOAT_EQ(n->position().x, 0);
    scene_->addChild(n);
    frames(6);
    EXPECT_FLOAT_EQ(n->position().x, 12);
}

TEST_F(ActionTest, StoppingAllActionsStopsTheirSequences) {
    auto n = addNode();
    bool late = false;
    n->runAction(act::sequence({act::delay(0.2), act::call([&] { late = true; })}));
    n->runAction(act::forever(act::moveBy(0.1, {1, 0})));
    frames(3);
    n->stopAllActions();
    const float x = n->position().x;
    frames(30);
    EXPECT_FALSE(late);
    EXPECT_EQ(n->position().x, x);
    EXPECT_EQ(n->runningActions(), 0u);
}

TEST_F(ActionTest, CallbackMayStopItsOwnNodeOrRemoveIt) {
    auto n = addNode();
    bool after = false;
    n->runAction(act::sequence({act::call([&] { n->stopAllActions(); }), act::call([&] { after = true; })}));
    frames(2);
    EXPECT_FALSE(after);

    auto gone = addNode();
    std::weak_ptr<Node> weak = gone;
    bool ranAfterRemoval = false;
    gone->runAction(act::sequence({act::call([&] { gone->removeFromParent(); gone.reset(); }),
                                   act::call([&] { ranAfterRemoval = true; })}));
    frames(3);
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(ranAfterRemoval);
}

TEST_F(ActionTest, ACallbackInsideAnyWrapperKeepsItsNodeAliveThroughTheStep) {
    // The callback removes the node's parent, the last owner of both: the node must outlive the
    // callback and the rest of the step. The wrapper tells the manager that a callback may run.
    struct Row {
        const char* wrapper;
        std::function<ActionPtr(FinitePtr)> wrap;
    };
    const std::vector<Row> rows = {
        {"sequence", [](FinitePtr a) { return a; }},
        {"repeat", [](FinitePtr a) { return act::repeat(a, 2); }},
        {"ease", [](FinitePtr a) { return act::cubicInOut(a); }},
        {"spawn", [](FinitePtr a) { return act::spawn({act::moveBy(1, {1, 0}), a}); }},
        {"forever", [](FinitePtr a) { return act::forever(a); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.wrapper);
        auto parent = addNode();
        auto node = Node::create();
        parent->addChild(node);
        std::weak_ptr<Node> weak = node;
        Node* raw = node.get();
        int alive = -1;
        auto removeAll = act::call([&] {
            node.reset();
            parent->removeFromParent();
            parent.reset();
            alive = !weak.expired();
        });
        // Not at the first step, which keeps the node alive in any case.
        raw->runAction(r.wrap(act::sequence({act::delay(0.1), removeAll})));
        frames(5);
        EXPECT_EQ(alive, 1);
        EXPECT_TRUE(weak.expired()) << "released once the step is over";
    }
}

TEST_F(ActionTest, FadeAndTintInterpolateIn8Bits) {
    auto n = addNode();
    n->setOpacity(0);
    runUntilCalled(*n, act::fadeIn(0.5));
    EXPECT_EQ(n->opacity(), 255);
    runUntilCalled(*n, act::fadeTo(0.1, 100));
    EXPECT_EQ(n->opacity(), 100);
    runUntilCalled(*n, act::tintTo(0.2, {10, 20, 30}));
    EXPECT_EQ(n->color(), (Color3{10, 20, 30}));
}

}  // namespace
