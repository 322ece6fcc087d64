// The interstitial loading overlay and the banner requests of the base chain.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/menu.h"
#include "engine/core/progress.h"
#include "engine/core/sprite.h"
#include "engine/headless/services.h"
#include "game/ads/NativeBridge.h"
#include "game/app/keys.h"
#include "game/base/create.h"
#include "game/base/loadAd.h"
#include "tests/support/game_fixture.h"
#include "tests/support/scenario.h"

namespace {

namespace keys = game::keys;
using game::NativeBridge;

/// A scene layer that covers itself with the overlay when it enters, as the activities do.
class CoveredLayer : public game::loadAd {
public:
    const char* className() const override { return "CoveredLayer"; }
    bool init() override {
        auto item = engine::MenuItemImage::create("home.png", "home.png", nullptr);
        menu = engine::Menu::create(item);
        addChild(menu, 2);
        return true;
    }
    void onEnter() override {
        loadInterAd(this, menu.get());
    }
    engine::Menu::Ptr menu;
};

class Overlay : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        NativeBridge::install();
        e().bridge().setTransport([this](const std::string& json) { sent_.push_back({ticks_, json}); });
        scene_ = engine::Scene::create();
        e().director().runWithScene(scene_);
    }
    void TearDown() override {
        scene_.reset();
        GameTest::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++ticks_;
            e().director().tick();
        }
    }
    std::shared_ptr<CoveredLayer> enter() {
        auto layer = game::create<CoveredLayer>();
        scene_->addChild(layer);
        return layer;
    }
    /// Names of the messages sent, in order.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& m : sent_) {
            json_t* j = json_loads(m.json.c_str(), 0, nullptr);
            out.push_back(json_string_value(json_object_get(j, "calling_method_name")));
            json_decref(j);
        }
        return out;
    }
    int tickOf(const std::string& fragment) const {
        for (const auto& m : sent_)
            if (m.json.find(fragment) != std::string::npos) return m.tick;
        return -1;
    }

    struct Sent {
        int tick;
        std::string json;
    };
    engine::Scene::Ptr scene_;
    std::vector<Sent> sent_;
    int ticks_ = 0;
};

// Follows one overlay by frame count: the bar rests until frame 30, fills until 180, and the
// overlay leaves at 186, which is 6.2 s × 30.
TEST_F(Overlay, DefaultTimingFillsTheBarAndLeavesAt6Point2Seconds) {
    auto layer = enter();
    ASSERT_NE(layer->overlay(), nullptr);
    EXPECT_EQ(layer->overlay()->parent(), layer.get());
    EXPECT_EQ(layer->overlay()->localZ(), 9);
    EXPECT_TRUE(e().store().getBool(keys::isOnLoading, false));
    EXPECT_FALSE(e().store().getBool(keys::BigBannerload, true));
    EXPECT_FALSE(layer->menu->isEnabled());
    EXPECT_EQ(names(), (std::vector<std::string>{"hideAd", "requestAdMobInterstitial"}));
    EXPECT_EQ(sent_[1].json,
              "{\"calling_method_name\":\"requestAdMobInterstitial\",\"calling_method_params\":{\"bundleid\":\"loadADMob\"}}");
    const engine::Bridge::Registration* r = e().bridge().find(NativeBridge::returnFromAD);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->target.lock().get(), layer.get());

    auto* bar = layer->progressBar();
    ASSERT_NE(bar, nullptr);
    // The bar sits 34 percent of the 640 high screen below its middle: 320 - 217.6 = 102.4.
    EXPECT_EQ(bar->position(), engine::Vec2(480, 320 - 640 * 34.0f / 100));
    frames(30);
    EXPECT_FLOAT_EQ(bar->percentage(), 0.0f) << "the bar waits 1 s";
    frames(75);
    // Frame 105 is 75 frames into a fill of 150, hence 50 percent.
    EXPECT_NEAR(bar->percentage(), 50.0f, 0.01f);

    frames(74);  // 179 frames: 5.97 s
    EXPECT_EQ(tickOf("loadAdMobInterstitial"), -1);
    frames(1);
    EXPECT_EQ(tickOf("loadAdMobInterstitial"), 180);
    EXPECT_EQ(names().back(), "loadAdMobInterstitial");
    EXPECT_NE(e().bridge().find(NativeBridge::onCloseReturn), nullptr);
    EXPECT_EQ(e().bridge().find(NativeBridge::returnFromAD), nullptr) << "the group was replaced";
    EXPECT_FLOAT_EQ(bar->percentage(), 100.0f);
    EXPECT_FALSE(e().store().getBool(keys::isOnLoading, true));

    frames(5);
    EXPECT_NE(layer->overlay(), nullptr);
    // Frame 185 still shows the overlay and 186 does not, which pins the removal to a single
    // frame. The menu and the banner flag come back in that same step.
    frames(1);  // 6.2 s
    EXPECT_EQ(layer->overlay(), nullptr);
    EXPECT_TRUE(e().store().getBool(keys::BigBannerload, false));
    EXPECT_TRUE(layer->menu->isEnabled());
}

// The short variant sends its load message at 6 frames (0.2 s) and is gone at 12 (0.4 s). The
// loading flag stays set until the removal, because the bar does not fill here.
TEST_F(Overlay, UseCase3LeavesAfter0Point4SecondsWithTheBarStill) {
    e().store().setInt(keys::useCase, 3);
    auto layer = enter();
    auto* bar = layer->progressBar();
    ASSERT_NE(bar, nullptr);
    const auto keepBar = bar->shared_from_this();  // still read after the overlay has removed it
    frames(6);
    EXPECT_EQ(tickOf("loadAdMobInterstitial"), 6);
    EXPECT_TRUE(e().store().getBool(keys::isOnLoading, false));
    frames(5);
    EXPECT_NE(layer->overlay(), nullptr);
    EXPECT_FLOAT_EQ(bar->percentage(), 0.0f);
    frames(1);
    EXPECT_EQ(layer->overlay(), nullptr);
    EXPECT_FALSE(e().store().getBool(keys::isOnLoading, true));
    EXPECT_TRUE(e().store().getBool(keys::BigBannerload, false));
    EXPECT_TRUE(layer->menu->isEnabled());
    // Runs well past the 1 s after which the default timing would start the fill, to show that the
    // bar was not merely late.
    frames(200);
    EXPECT_FLOAT_EQ(bar->percentage(), 0.0f);
}

TEST_F(Overlay, IncomingCloseReopensTheMenuWhileTheOverlayIsUp) {
    e().store().setInt(keys::show, 0);  // the finish step comes at 5 s, before the bar is full
    auto layer = enter();
    frames(150);
    ASSERT_EQ(tickOf("loadAdMobInterstitial"), 150);
    EXPECT_TRUE(e().store().getBool(keys::isOnLoading, false));
    EXPECT_FALSE(layer->menu->isEnabled());

    e().bridge().receive("{\"calling_method_name\":\"onCloseReturn\"}");
    // The state is read one frame later, at 151, long before the overlay's own timer could have
    // opened the menu.
    frames(1);
    EXPECT_FALSE(e().store().getBool(keys::isOnLoading, true));
    EXPECT_TRUE(e().store().getBool(keys::BigBannerload, false));
    EXPECT_TRUE(layer->menu->isEnabled());
    EXPECT_NE(layer->overlay(), nullptr) << "the overlay keeps its own timer";
}

TEST_F(Overlay, ReenteringReplacesTheAdCallbacks) {
    e().store().setInt(keys::useCase, 3);
    auto first = enter();
    // Twelve frames are the full 0.4 s of the short overlay, so the first one has left and opened
    // its menu before the second layer enters.
    frames(12);
    auto second = enter();
    const engine::Bridge::Registration* r = e().bridge().find(NativeBridge::returnFromAD);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->target.lock().get(), second.get());
    frames(12);
    r = e().bridge().find(NativeBridge::onCloseReturn);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->target.lock().get(), second.get());

    // Only the newest layer is told; the first one's menu stays as its own overlay left it.
    first->menu->setEnabled(false);
    e().bridge().receive("{\"calling_method_name\":\"onCloseReturn\"}");
    frames(1);
    // The menu was closed by hand, so a close report that still reached the first layer would show
    // up as an enabled menu.
    EXPECT_FALSE(first->menu->isEnabled());
}

TEST_F(Overlay, BannerRequestsFollowTheStoredFlags) {
    // Each row is a pair of stored flags with the messages they must cause. A load is sent, and a
    // callback registered, just for the row where scaleY is false and banners are allowed.
    const struct {
        bool scaleY, allowed;
        std::vector<std::string> sent;
        bool registered;
    } cases[] = {
        {false, true, {"showAd", "loadAdMobBanner"}, true},
        {false, false, {"showAd"}, false},
        {true, true, {"showAd"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scaleY " << c.scaleY << " allowed " << c.allowed);
        // Drops the callback left by the row before; otherwise the first row's registration would
        // still be found in the rows that expect none.
        e().bridge().removeGroup(NativeBridge::bannerSel);
        sent_.clear();
        e().store().setBool(keys::scaleY, c.scaleY);
        e().store().setBool(keys::bannerAllowed, c.allowed);
        // The layer is not added to the scene, so it does not enter and no interstitial messages
        // mix with the banner ones.
        auto layer = game::create<CoveredLayer>();
        layer->setSceneScale(layer.get());
        EXPECT_EQ(names(), c.sent);
        const auto* r = e().bridge().find(NativeBridge::returnFromBanner);
        EXPECT_EQ(r != nullptr, c.registered);
        if (r) {
            EXPECT_EQ(r->target.lock().get(), layer.get());
            EXPECT_EQ(sent_.back().json,
                      "{\"calling_method_name\":\"loadAdMobBanner\",\"calling_method_params\":{\"bundleid\":\"loadADMob\"}}");
        }
    }
}

TEST_F(Overlay, BannerHeightReportSwitchesLaterRequestsToShowOnly) {
    auto layer = game::create<CoveredLayer>();
    scene_->addChild(layer);
    // Discards the messages the layer sent on entering, leaving the banner request alone in the
    // list.
    sent_.clear();
    layer->loadBannerAd(layer.get());
    EXPECT_EQ(names(), (std::vector<std::string>{"loadAdMobBanner"}));

    // The height arrives as the string "120" and is stored as the integer 120. The report also
    // sets scaleY, and both are visible without running a frame.
    e().bridge().receive(
        "{\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":{\"bundleid\":\"120\"}}");
    EXPECT_EQ(e().store().getInt(keys::adData, 0), 120);
    EXPECT_TRUE(e().store().getBool(keys::scaleY, false));

    sent_.clear();
    layer->loadBannerAd(layer.get());
    EXPECT_EQ(names(), (std::vector<std::string>{"showAd"}));
}

}  // namespace
