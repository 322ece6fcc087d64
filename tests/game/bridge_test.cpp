// Incoming native-bridge strings: what is stored, what is run, and what is dropped.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/headless/services.h"
#include "game/ads/NativeBridge.h"
#include "game/app/keys.h"
#include "tests/support/scenario.h"

namespace {

using game::NativeBridge;

// Each test gets its own engine, data directory and one-node scene, with a counting callback
// registered for that node. The tests feed message strings through receiveAndRun and then read
// calls_, lastParams_ and the store, so an outcome shows up as a callback run, a stored value or
// neither.
class IncomingBridge : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string dir = testing_support::freshDir("bridge");
        engine_ = std::make_unique<engine::Engine>(VM_ASSET_DIR, dir, engine::headless::makeServices(dir, true));
        scene_ = engine::Scene::create();
        target_ = engine::Node::create();
        scene_->addChild(target_);
        e().director().runWithScene(scene_);
        NativeBridge::install();
        // Values an accepted banner report would overwrite.
        e().store().setInt(game::keys::adData, 7);
        // 7 and false differ from the fallbacks the malformed-message checks pass to the getters
        // (-1 and true), so a key that had vanished would not look like one left alone.
        e().store().setBool(game::keys::scaleY, false);
        e().bridge().addCallback(NativeBridge::bannerSel, NativeBridge::returnFromBanner, target_.get(),
                                 [this](engine::Node*, json_t* params) {
                                     // Counted before the null check, so a message without
                                     // parameters still registers as a call.
                                     ++calls_;
                                     if (params) {
                                         // Compact output with sorted keys gives one fixed text
                                         // per object, which lets a test compare it as a plain
                                         // string. json_dumps allocates the text, so it is freed
                                         // here once copied.
                                         char* text = json_dumps(params, JSON_COMPACT | JSON_SORT_KEYS);
                                         lastParams_ = text;
                                         free(text);
                                     }
                                 });
    }
    void TearDown() override {
        // The engine goes while the fixture's members still exist, because the registered callback
        // captures this and writes to calls_ and lastParams_.
        scene_.reset();
        target_.reset();
        engine_.reset();
    }
    engine::Engine& e() { return *engine_; }
    // Receiving a message does not run its callback; that happens on a later frame. Three ticks
    // leave room beyond the one frame a callback needs, so a count of 0 afterwards means it was
    // dropped rather than still waiting.
    void receiveAndRun(const std::string& json) {
        e().bridge().receive(json);
        for (int i = 0; i < 3; ++i) e().director().tick();
    }

    std::unique_ptr<engine::Engine> engine_;
    engine::Scene::Ptr scene_;
    engine::Node::Ptr target_;
    int calls_ = 0;
    std::string lastParams_;
};

TEST_F(IncomingBridge, MalformedMessagesAreDroppedAndLeaveTheStoreAlone) {
    const std::string huge(200 * 1024, '1');
    const struct {
        const char* what;
        std::string json;
    } cases[] = {
        {"not JSON", "calling_method_name=returnFromBanner"},
        {"truncated JSON", "{\"calling_method_name\":\"returnFromBanner\""},
        {"an array", "[\"returnFromBanner\"]"},
        {"a bare string", "\"returnFromBanner\""},
        {"no name", "{\"calling_method_params\":{\"bundleid\":\"120\"}}"},
        {"a number as name", "{\"calling_method_name\":5,\"calling_method_params\":{\"bundleid\":\"120\"}}"},
        {"params an array", "{\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":[\"120\"]}"},
        {"bundleid letters", "{\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":{\"bundleid\":\"abc\"}}"},
        {"bundleid too big", "{\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":{\"bundleid\":\"99999999999\"}}"},
        {"bundleid empty", "{\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":{\"bundleid\":\"\"}}"},
        {"bundleid trailing junk", "{\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":{\"bundleid\":\"12px\"}}"},
        {"bundleid a number", "{\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":{\"bundleid\":120}}"},
        {"huge bundleid", "{\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":{\"bundleid\":\"" + huge + "\"}}"},
        {"huge name", "{\"calling_method_name\":\"" + huge + "\"}"},
        // No registered callback of that name: even a good banner report is ignored.
        {"unregistered name", "{\"calling_method_name\":\"nobodyHome\",\"calling_method_params\":{\"bundleid\":\"120\"}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        receiveAndRun(c.json);
        const std::string err = testing::internal::GetCapturedStderr();
        if (std::string(c.what) == "unregistered name") {
            EXPECT_EQ(err, "") << "nobody listens for it: nothing to say";
        } else {
            // One line that says where it comes from, the refused string shown but cut short.
            EXPECT_EQ(err.rfind("bridge: ", 0), 0u) << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_LT(err.size(), 400u);
        }
        EXPECT_EQ(calls_, 0);
        EXPECT_EQ(e().store().getInt(game::keys::adData, -1), 7);
        EXPECT_FALSE(e().store().getBool(game::keys::scaleY, true));
    }
    // Still handling messages afterwards.
    receiveAndRun("{\"calling_method_name\":\"returnFromBanner\"}");
    EXPECT_EQ(calls_, 1);
}

TEST_F(IncomingBridge, ParseFailureReportsLineAndTextOnStandardError) {
    testing::internal::CaptureStderr();
    receiveAndRun("{\n\"calling_method_name\": }\x01");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("bridge: error: on line 2: ", 0), 0u) << err;
    EXPECT_NE(err.find(R"((in "{\n"calling_method_name": }\x01"))"), std::string::npos) << err;
    EXPECT_EQ(err.back(), '\n');
    EXPECT_EQ(calls_, 0);
}

// A bundleid sends the message down the storing path although a callback is registered under the
// same name. Zero, a negative height and the largest 32-bit int are accepted; the malformed cases
// hold 99999999999, which does not fit.
TEST_F(IncomingBridge, BannerReportStoresHeightAndRunsNoCallback) {
    const struct {
        const char* bundleid;
        int stored;
    } cases[] = {{"120", 120}, {"0", 0}, {"-5", -5}, {"2147483647", 2147483647}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bundleid);
        // Cleared for each case, so the true checked below must come from this report and not from
        // the previous one.
        e().store().setBool(game::keys::scaleY, false);
        receiveAndRun(std::string("{\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":{\"bundleid\":\"") +
                      c.bundleid + "\"}}");
        EXPECT_EQ(e().store().getInt(game::keys::adData, -1), c.stored);
        EXPECT_TRUE(e().store().getBool(game::keys::scaleY, false));
        EXPECT_EQ(calls_, 0);
    }
}

TEST_F(IncomingBridge, CallbackRunsAsAnActionWithItsParameters) {
    // Without a bundleid the same method name reaches the registered callback, and the whole
    // parameter object is handed over.
    e().bridge().receive("{\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":{\"height\":\"50\"}}");
    EXPECT_EQ(calls_, 0) << "runs on the target's next frame, not inside receive";
    e().director().tick();
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(lastParams_, "{\"height\":\"50\"}");
}

TEST_F(IncomingBridge, CallbackOfAGoneTargetIsNotRun) {
    // The scene and the fixture both hold the node, so both must let go before it can disappear.
    // The callback was registered with a plain pointer to it.
    target_->removeFromParent();
    target_.reset();
    receiveAndRun("{\"calling_method_name\":\"returnFromBanner\"}");
    EXPECT_EQ(calls_, 0);
}

TEST(IncomingBridgeRun, BadStringsLeaveTheGameRunning) {
    auto run = testing_support::runScript(
        "wait 0.5\n"
        "bridge not json at all\n"
        "bridge [1,2,3]\n"
        "bridge {\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":{\"bundleid\":\"99999999999\"}}\n"
        "wait 5.5\n");
    EXPECT_EQ(run.status, 0) << run.stderrText;
    EXPECT_NE(run.stderrText.find("bridge: error: on line 1: "), std::string::npos) << run.stderrText;
    EXPECT_NE(run.first("scene", "class", "MainMenu"), nullptr);
}

}  // namespace
