// The node tree: order, lookup, transforms and bounding boxes.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/action.h"
#include "tests/engine/engine_fixture.h"

using namespace engine;

namespace {

using NodeTest = EngineTest;

// Makes a node with a name for lookups and, where boxes matter, a size.
Node::Ptr named(const std::string& name, Size size = {}) {
    auto n = Node::create();
    n->setName(name);
    n->setContentSize(size);
    return n;
}

// Lists the direct children in the order the parent holds them, which is what the ordering tests
// compare.
std::vector<std::string> childNames(const Node& n) {
    std::vector<std::string> out;
    for (const auto& c : n.children()) out.push_back(c->name());
    return out;
}

TEST_F(NodeTest, ChildrenAreOrderedByLocalZThenByAddition) {
    auto p = named("p");
    p->addChild(named("a"), 2);
    p->addChild(named("b"), -1);
    p->addChild(named("c"), 2);
    p->addChild(named("d"), 0);
    // By z: b at -1, d at 0, then a and c, which share 2 and so stay in the order they were added.
    EXPECT_EQ(childNames(*p), (std::vector<std::string>{"b", "d", "a", "c"}));
    // Changing z on a node already in the tree must move it among its siblings: -5 puts a before
    // b.
    p->child("a")->setLocalZOrder(-5);
    EXPECT_EQ(childNames(*p), (std::vector<std::string>{"a", "b", "d", "c"}));
}

TEST_F(NodeTest, LookupIsBreadthFirstAndFollowsPaths) {
    // root ─ a ─ deep "x"
    //      └ b ─ "x" (shallower in b's subtree, but deeper than nothing at depth 1)
    auto root = named("root");
    auto a = named("a"), b = named("b"), ax = named("x"), ay = named("y"), bx = named("x");
    root->addChild(a);
    root->addChild(b);
    a->addChild(ay);
    ay->addChild(ax);
    b->addChild(bx);
    EXPECT_EQ(root->find("x"), bx.get());   // depth 2 beats depth 3
    // The x under a is a grandchild, held by y, so each part of a path is searched for in the
    // whole subtree and not just among direct children.
    EXPECT_EQ(root->findPath("a/x"), ax.get());
    EXPECT_EQ(root->findPath("b/x"), bx.get());
    EXPECT_EQ(root->findPath("a/nothing"), nullptr);
    // An empty part between two slashes matches nothing; it is not skipped.
    EXPECT_EQ(root->findPath("a//x"), nullptr);
    // child looks at direct children only, unlike find.
    EXPECT_EQ(root->child("x"), nullptr);
}

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotation) {
    struct Case {
        const char* what;
        Vec2 anchor;
        float sx, sy, rot;
        Rect box;
    };
    // The position is where the anchor lands. Centred: 100 - 20 = 80 and 50 - 10 = 40. Flipped:
    // the node runs left from 100 to 60, yet the width stays positive. Quarter turn: 40 by 20
    // becomes 20 by 40 around (100, 50), so the corner is (90, 30).
    for (Case c : {Case{"plain", {0, 0}, 1, 1, 0, {100, 50, 40, 20}},
                   Case{"centred", {0.5f, 0.5f}, 1, 1, 0, {80, 40, 40, 20}},
                   Case{"scaled", {0.5f, 0.5f}, 2, 0.5f, 0, {60, 45, 80, 10}},
                   Case{"flipped", {0, 0}, -1, 1, 0, {60, 50, 40, 20}},
                   Case{"quarter turn", {0.5f, 0.5f}, 1, 1, 90, {90, 30, 20, 40}}}) {
        auto n = named("n", {40, 20});
        n->setPosition(100, 50);
        n->setAnchor(c.anchor);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rot);
        const Rect b = n->boundingBox();
        EXPECT_NEAR(b.origin.x, c.box.origin.x, 1e-3) << c.what;
        EXPECT_NEAR(b.origin.y, c.box.origin.y, 1e-3) << c.what;
        EXPECT_NEAR(b.size.width, c.box.size.width, 1e-3) << c.what;
        EXPECT_NEAR(b.size.height, c.box.size.height, 1e-3) << c.what;
    }
}

TEST_F(NodeTest, WorldAndNodeSpaceConvertBothWays) {
    auto parent = named("parent", {100, 100});
    parent->setPosition(200, 100);
    parent->setScale(2);
    parent->setRotation(90);   // clockwise: +x of the node points down the screen
    auto kid = named("kid", {10, 10});
    kid->setPosition(10, 0);
    parent->addChild(kid);
    scene_->addChild(parent);
    // The kid's origin is at (10, 0) in the parent. Doubled it is (20, 0), turned a quarter
    // clockwise (0, -20), and moved by the parent's position (200, 80).
    const Vec2 w = kid->toWorld({0, 0});
    EXPECT_NEAR(w.x, 200, 1e-3);
    EXPECT_NEAR(w.y, 80, 1e-3);
    const Vec2 back = kid->toNode(w);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
}

TEST_F(NodeTest, WorldTransformFollowsEveryChangeAboveTheNode) {
    // root ─ a ─ b ─ leaf, and c beside a; each row changes one thing, then the leaf's world
    // transform must be the product up its chain as it is now, bit for bit.
    auto a = named("a", {40, 20}), b = named("b", {10, 10}), c = named("c", {5, 5}), leaf = named("leaf", {2, 2});
    scene_->addChild(a);
    scene_->addChild(c);
    a->addChild(b);
    b->addChild(leaf);
    c->setPosition(300, 7);
    leaf->setPosition(1, 1);
    struct Row {
        const char* change;
        std::function<void()> apply;
    };
    const std::vector<Row> rows = {
        {"position", [&] { a->setPosition(30, 40); }},
        {"position as a pair", [&] { b->setPosition(Vec2{5, 6}); }},
        {"anchor", [&] { a->setAnchor({0.25f, 0.75f}); }},
        {"content size", [&] { a->setContentSize({80, 10}); }},
        {"scale", [&] { b->setScale(1.5f); }},
        {"scale in x and y", [&] { a->setScale(2, 0.5f); }},
        {"scale x", [&] { b->setScaleX(3); }},
        {"scale y", [&] { b->setScaleY(0.25f); }},
        {"rotation", [&] { a->setRotation(33); }},
        {"anchor ignored", [&] { a->setIgnoreAnchorForPosition(true); }},
        {"the leaf itself", [&] { leaf->setRotation(-12); }},
        {"moved under another node", [&] {
             Node::Ptr keep = b;
             a->removeChild(b.get());
             c->addChild(keep);
         }},
        {"taken out of the tree", [&] { c->removeChild(b.get()); }},
        {"put back deeper", [&] { a->addChild(b); }},
    };
    auto product = [](const Node& n) {
        Affine t = n.nodeToParent();
        for (const Node* p = n.parent(); p; p = p->parent()) t = p->nodeToParent() * t;
        return t;
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.change);
        (void)leaf->nodeToWorld();   // known before the change
        r.apply();
        const Affine got = leaf->nodeToWorld(), want = product(*leaf);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0)
            << got.a << " " << got.b << " " << got.c << " " << got.d << " " << got.tx << " " << got.ty;
    }
}

TEST_F(NodeTest, BoxesContainTheirEdgesAndTouchingBoxesIntersect) {
    const Rect r{0, 0, 10, 10};
    EXPECT_TRUE(r.contains({10, 10}));
    EXPECT_TRUE(r.contains({0, 5}));
    EXPECT_FALSE(r.contains({10.01f, 5}));
    EXPECT_TRUE(r.intersects({10, 10, 5, 5}));
    EXPECT_FALSE(r.intersects({10.5f, 0, 5, 5}));
    // A box without area (a node at scale 0) contains no point, not even its own corner.
    for (const Rect empty : {Rect{5, 5, 0, 0}, Rect{5, 5, 10, 0}, Rect{5, 5, 0, 10}})
        EXPECT_FALSE(empty.contains({5, 5})) << empty.size.width << "x" << empty.size.height;
}

TEST_F(NodeTest, RunningStateFollowsTheScene) {
    auto n = named("n");
    auto kid = named("kid");
    n->addChild(kid);
    // Having a parent is not enough: n is not in a scene yet, so its kid isn't running either.
    EXPECT_FALSE(kid->isRunning());
    scene_->addChild(n);
    EXPECT_TRUE(kid->isRunning());
    // Leaving the scene has to reach the whole subtree, not only the node removed.
    n->removeFromParent();
    EXPECT_FALSE(kid->isRunning());
}

/// Logs its hooks and never calls a base version.
class HookLog : public Node {
public:
    HookLog(std::vector<std::string>& log, std::string name) : log_(log) { setName(std::move(name)); }

protected:
    void onEnter() override { log_.push_back(name() + ".enter" + (isRunning() ? "+" : "-")); }
    void onEnterTransitionDidFinish() override { log_.push_back(name() + ".finished"); }
    void onExitTransitionDidStart() override { log_.push_back(name() + ".leaving"); }
    void onExit() override { log_.push_back(name() + ".exit" + (isRunning() ? "+" : "-")); }

private:
    std::vector<std::string>& log_;
};

TEST_F(NodeTest, HooksThatSkipTheirBaseStillEnterAndLeaveTheWholeSubtree) {
    std::vector<std::string> log;
    auto parent = make<HookLog>(log, "p");
    auto kid = make<HookLog>(log, "k");
    auto grandchild = named("g");
    kid->addChild(grandchild);
    parent->addChild(kid);
    int moved = 0;
    grandchild->runAction(act::forever(act::call([&] { ++moved; })));
    scene_->addChild(parent);
    frames(2);
    EXPECT_TRUE(grandchild->isRunning());
    EXPECT_EQ(moved, 2) << "the grandchild's action runs";

    auto next = Scene::create();
    next->addChild(make<HookLog>(log, "n"));
    e().director().replaceScene(next, 0.5);
    frames(20);
    parent->removeFromParent();
    EXPECT_FALSE(grandchild->isRunning());
    // Entry and exit go down the tree (a node runs from after its entry hook to after its exit
    // hook); the end of the entry fade comes up it.
    EXPECT_EQ(log, (std::vector<std::string>{"p.enter-", "k.enter-", "k.finished", "p.finished", "p.leaving",
                                             "k.leaving", "n.enter-", "p.exit+", "k.exit+", "n.finished"}))
        << ::testing::PrintToString(log);
    next->removeAllChildren();   // "n" logs its exit: before `log` goes, not at the engine's end
}

}  // namespace
