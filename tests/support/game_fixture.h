#pragma once
// An engine built by the test over the game's assets: scenes run in it frame by frame, touches go
// straight to its dispatcher, and every trace line is kept for the checks.

#include <gtest/gtest.h>
#include <jansson.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/json_util.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"

namespace testing_support {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override { makeEngine(); }
    void TearDown() override { engine_.reset(); }

    /// A fresh engine with an empty store in a new data folder (cases of a table start one each).
    void makeEngine(const std::string& assets = VM_ASSET_DIR);
    engine::Engine& e() const { return *engine_; }

    // Scenes
    /// Runs the scene and returns its layer as L (nullptr and a failure when it is not one).
    template <class L>
    L* run(engine::Scene::Ptr scene) {
        auto* layer = scene ? dynamic_cast<L*>(scene->layer()) : nullptr;
        EXPECT_NE(layer, nullptr);
        engine_->director().runWithScene(std::move(scene));
        return layer;
    }
    engine::Scene* running() const { return engine_->director().runningScene(); }
    std::string runningClass() const;

    // Time
    void frames(int n);
    void seconds(double s);
    long now() const { return long(engine_->director().frame()); }
    /// Ticks until the condition holds; false after the limit.
    bool until(const std::function<bool()>& cond, int limit = 30 * 30);

    // Nodes of the running scene, as a script's @a/b/c finds them
    engine::Node* node(const std::string& path) const;
    /// The centre of the node's world box.
    engine::Vec2 at(const std::string& path) const;

    // Touches
    bool down(engine::Vec2 p) { return engine_->events().touchBegan(p); }
    void move(engine::Vec2 p) { engine_->events().touchMoved(p); }
    void up(engine::Vec2 p) { engine_->events().touchEnded(p); }
    bool tap(engine::Vec2 p);
    bool tap(const char* path) { return tap(at(path)); }
    /// n moves alternating r points either side of p, without a down or an up.
    void moves(engine::Vec2 p, int n, float r = 8);
    /// Down on one node, n moves over another, up there.
    void rub(const std::string& from, const std::string& over, int n);

    bool gateOpen() const;

    // Trace
    const std::vector<engine::JsonPtr>& trace() const { return trace_; }
    size_t mark() const { return trace_.size(); }
    /// Events of a kind from an index on, optionally with a string field of that value.
    std::vector<json_t*> since(size_t from, const std::string& ev, const char* field = nullptr,
                               const std::string& value = "") const;
    std::vector<json_t*> events(const std::string& ev) const { return since(0, ev); }
    /// Index of the first trace line (as written) holding the text, or -1.
    long lineOf(const std::string& fragment) const;
    /// Trace lines (as written) holding the text.
    int linesWith(const std::string& fragment) const;
    /// Forgets the trace so far.
    void clearTrace() {
        trace_.clear();
        lines_.clear();
    }
    int count(const std::string& ev, const char* field = nullptr, const std::string& value = "") const {
        return int(since(0, ev, field, value).size());
    }

    std::string data_;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<engine::JsonPtr> trace_;   // parsed
    std::vector<std::string> lines_;       // as written
};

}  // namespace testing_support
