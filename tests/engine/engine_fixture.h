#pragma once
// An engine with headless services and one running scene, for engine unit tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/headless/services.h"
#include "tests/support/scenario.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = testing_support::freshDir("engine");
        engine_ = std::make_unique<engine::Engine>(VM_TEST_DATA, dataDir_, engine::headless::makeServices(dataDir_, true));
        engine_->trace().setSink([this](const std::string& line) { trace_.push_back(line); });
        scene_ = engine::Scene::create();
        engine_->director().runWithScene(scene_);
    }
    void TearDown() override {
        scene_.reset();
        engine_.reset();
    }
    engine::Engine& e() { return *engine_; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->director().tick();
    }
    /// Trace lines that contain the fragment.
    std::vector<std::string> lines(const std::string& fragment) const {
        std::vector<std::string> out;
        for (const auto& l : trace_)
            if (l.find(fragment) != std::string::npos) out.push_back(l);
        return out;
    }

    std::string dataDir_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Scene::Ptr scene_;
    std::vector<std::string> trace_;
};
