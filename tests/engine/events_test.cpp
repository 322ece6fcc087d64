// Touch claiming, swallowing and priority; keys; listener lifetime.

#include <gtest/gtest.h>

#include "tests/engine/engine_fixture.h"

using namespace engine;

namespace {

class EventsTest : public EngineTest {
protected:
    /// A node covering the whole screen whose listener logs under its name.
    Node::Ptr listening(const std::string& name, bool claims, bool swallow, Node* parent = nullptr, int z = 0) {
        auto n = Node::create();
        n->setName(name);
        n->setContentSize({960, 640});
        (parent ? parent : scene_.get())->addChild(n, z);
        e().events().addTouch(listener(name, claims, swallow), n.get());
        return n;
    }
    TouchListener listener(const std::string& name, bool claims, bool swallow) {
        TouchListener l;
        l.swallow = swallow;
        l.began = [this, name, claims](Touch&) {
            log_.push_back(name + ".began");
            return claims;
        };
        l.moved = [this, name](Touch&) { log_.push_back(name + ".moved"); };
        l.ended = [this, name](Touch&) { log_.push_back(name + ".ended"); };
        return l;
    }
    void tap() {
        e().events().touchBegan({10, 10});
        e().events().touchMoved({12, 10});
        e().events().touchEnded({12, 10});
    }
    std::vector<std::string> log_;
};

TEST_F(EventsTest, TheTopmostIsAskedFirstAndASwallowingClaimEndsTheSearch) {
    listening("below", true, true);
    listening("above", true, true);
    tap();
    EXPECT_EQ(log_, (std::vector<std::string>{"above.began", "above.moved", "above.ended"}));
}

TEST_F(EventsTest, AListenerThatDoesNotClaimPassesTheTouchOn) {
    listening("below", true, true);
    listening("above", false, true);
    tap();
    EXPECT_EQ(log_, (std::vector<std::string>{"above.began", "below.began", "below.moved", "below.ended"}));
}

TEST_F(EventsTest, NonSwallowingClaimersAllFollowTheTouch) {
    listening("below", true, true);
    listening("above", true, false);
    tap();
    EXPECT_EQ(log_, (std::vector<std::string>{"above.began", "below.began", "above.moved", "below.moved",
                                              "above.ended", "below.ended"}));
}

TEST_F(EventsTest, DrawingOrderDecidesPriority) {
    struct Case {
        const char* what;
        float globalA, globalB;
        int zA, zB;
        const char* first;
    };
    for (Case c : {Case{"later sibling on top", 0, 0, 0, 0, "b"}, Case{"higher local z", 0, 0, 5, 1, "a"},
                   Case{"higher global z", 3, 0, 0, 0, "a"}, Case{"negative z under parent", 0, 0, 0, -1, "a"}}) {
        e().events().removeAll();
        scene_->removeAllChildren();
        log_.clear();
        auto parent = Node::create();
        scene_->addChild(parent);
        auto a = listening("a", false, true, parent.get(), c.zA);
        auto b = listening("b", false, true, c.zB < 0 ? a.get() : parent.get(), c.zB);
        a->setGlobalZOrder(c.globalA);
        b->setGlobalZOrder(c.globalB);
        e().events().touchBegan({1, 1});
        ASSERT_EQ(log_.size(), 2u) << c.what;
        EXPECT_EQ(log_[0], std::string(c.first) + ".began") << c.what;
    }
}

TEST_F(EventsTest, FixedPrioritiesComeBeforeAndAfterTheSceneGraph) {
    listening("graph", false, true);
    e().events().addTouchFixed(listener("late", false, true), 5);
    e().events().addTouchFixed(listener("early", false, true), -5);
    e().events().addTouchFixed(listener("later", false, true), 9);
    e().events().touchBegan({1, 1});
    EXPECT_EQ(log_, (std::vector<std::string>{"early.began", "graph.began", "late.began", "later.began"}));
}

TEST_F(EventsTest, RemovingEveryListenerEndsTheDispatch) {
    listening("below", true, true);
    TouchListener l = listener("above", false, true);
    l.began = [this](Touch&) {
        log_.push_back("above.began");
        e().events().removeAll();
        return false;
    };
    auto n = Node::create();
    n->setContentSize({960, 640});
    scene_->addChild(n);
    e().events().addTouch(std::move(l), n.get());
    tap();
    EXPECT_EQ(log_, (std::vector<std::string>{"above.began"}));
}

TEST_F(EventsTest, AListenerWhoseNodeIsGoneOrOutsideTheSceneIsNeverCalled) {
    auto n = listening("gone", true, true);
    n->removeFromParent();
    n.reset();
    auto loose = Node::create();
    e().events().addTouch(listener("loose", true, true), loose.get());
    EXPECT_FALSE(e().events().touchBegan({1, 1}));
    EXPECT_TRUE(log_.empty());
}

TEST_F(EventsTest, KeysGoToListenersInPriorityOrderOnRelease) {
    std::vector<std::string> keys;
    KeyListener a, b;
    a.released = [&](KeyCode) { keys.push_back("p3"); };
    b.released = [&](KeyCode) { keys.push_back("p1"); };
    e().events().addKeyFixed(a, 3);
    e().events().addKeyFixed(b, 1);
    e().events().keyPressed(KeyCode::Back);
    EXPECT_TRUE(keys.empty());
    e().events().keyReleased(KeyCode::Back);
    EXPECT_EQ(keys, (std::vector<std::string>{"p1", "p3"}));
}

}  // namespace
