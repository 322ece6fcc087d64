// The bridge's envelope and its callbacks' lifetime.

#include <gtest/gtest.h>

#include "engine/core/bridge.h"
#include "tests/engine/engine_fixture.h"

using namespace engine;

namespace {

using BridgeTest = EngineTest;

TEST_F(BridgeTest, EnvelopeIsCompactJsonWithParamsOnlyWhenGiven) {
    const Bridge::Params p{{"bundleid", "loadADMob"}};
    EXPECT_EQ(Bridge::envelope("hideAd", nullptr), R"({"calling_method_name":"hideAd"})");
    EXPECT_EQ(Bridge::envelope("loadAdMobBanner", &p),
              R"({"calling_method_name":"loadAdMobBanner","calling_method_params":{"bundleid":"loadADMob"}})");
    EXPECT_EQ(Bridge::envelope("", &p), "");
    EXPECT_EQ(Bridge::envelope("say \"hi\"", nullptr), R"({"calling_method_name":"say \"hi\""})");
}

TEST_F(BridgeTest, SendTracesAndHandsTheStringToTheTransport) {
    std::vector<std::string> sent;
    e().bridge().setTransport([&](const std::string& s) { sent.push_back(s); });
    e().bridge().send("showAd");
    e().bridge().send("");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(lines("bridge_out").size(), 1u);
    EXPECT_NE(lines("bridge_out")[0].find(R"("name":"showAd","params":null)"), std::string::npos);
}

TEST_F(BridgeTest, CallbacksRunAsOneStepActionsOnlyWhileTheTargetLives) {
    auto live = Node::create();
    auto doomed = Node::create();
    scene_->addChild(live);
    scene_->addChild(doomed);
    std::vector<std::string> ran;
    e().bridge().addCallback("g", "a", live.get(), [&](Node*, json_t*) { ran.push_back("a"); });
    e().bridge().addCallback("g", "b", doomed.get(), [&](Node*, json_t*) { ran.push_back("b"); });
    json_t* params = json_pack("{s:s}", "k", "v");
    e().bridge().deliver(*e().bridge().find("a"), params);
    e().bridge().deliver(*e().bridge().find("b"), params);
    json_decref(params);
    EXPECT_TRUE(ran.empty());   // not before the next frame
    doomed->removeFromParent();
    doomed.reset();
    frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
}

TEST_F(BridgeTest, RemovingAGroupDropsItsCallbacksAndTheFirstOfANameWins) {
    auto n = Node::create();
    scene_->addChild(n);
    e().bridge().addCallback("AdSelectors", "x", n.get(), [](Node*, json_t*) {});
    e().bridge().addCallback("other", "x", n.get(), [](Node*, json_t*) {});
    EXPECT_EQ(e().bridge().find("x")->group, "AdSelectors");
    e().bridge().removeGroup("AdSelectors");
    ASSERT_NE(e().bridge().find("x"), nullptr);
    EXPECT_EQ(e().bridge().find("x")->group, "other");
}

}  // namespace
