// The desktop's stand-in for the app's Java part: what it answers, when, and the photo gallery.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "engine/core/bridge.h"
#include "engine/core/trace.h"
#include "game/app/DesktopBridgeHost.h"
#include "tests/support/files.h"
#include "tests/support/full_disk.h"
#include "tests/support/scenario.h"

using game::DesktopBridgeHost;
namespace fs = std::filesystem;
using testing_support::readFile;

namespace {

class BridgeHostTest : public ::testing::Test {
protected:
    // Joins both directions in memory: what the bridge sends goes straight into the host's handle,
    // and what the host delivers ends up in received_. Each test starts with a fresh folder and
    // host.
    void SetUp() override {
        dir_ = testing_support::freshDir("bridgehost");
        host_ = std::make_unique<DesktopBridgeHost>(dir_, [this](const std::string& t) { logs_.push_back(t); });
        bridge_.setTransport([this](const std::string& json) { host_->handle(json); });
        bridge_.setIncomingHandler([this](const std::string& json) { received_.push_back(json); });
    }
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // the next call reads the file.
    void writeCapture(const std::string& bytes) { std::ofstream(dir_ + "/GalleryImageName.png", std::ios::binary) << bytes; }
    std::vector<fs::path> gallery() const {
        std::vector<fs::path> out;
        std::error_code ec;
        // With the error code, a missing folder or a plain file of that name gives an empty list
        // instead of an exception.
        for (const auto& e : fs::directory_iterator(dir_ + "/gallery", ec)) out.push_back(e.path());
        return out;
    }

    // The order of the members matters: trace_ must exist before bridge_ is built from it, and
    // logs_ must outlive host_, whose log callback writes to it.
    std::string dir_;
    std::vector<std::string> logs_;
    std::unique_ptr<DesktopBridgeHost> host_;
    engine::Trace trace_;
    engine::Bridge bridge_{trace_};
    std::vector<std::string> received_;
};

TEST_F(BridgeHostTest, AdMessagesAreAnsweredAsADeviceWithoutAds) {
    // An empty replies list means that the message must stay unanswered. "loadAdMobBanner" appears
    // twice because only the form with a bundle gets a reply.
    struct Case {
        const char* name;
        bool withBundle;
        std::vector<std::string> replies;
    };
    const std::vector<Case> cases = {
        {"requestAdMobInterstitial", true, {R"({"calling_method_name":"returnFromAD"})"}},
        {"loadAdMobInterstitial", true, {R"({"calling_method_name":"onCloseReturn"})"}},
        // No banner height is reported: that would mark the scene as scaled for a banner.
        {"loadAdMobBanner", true, {R"({"calling_method_name":"returnFromBanner"})"}},
        {"loadAdMobBanner", false, {}},
        {"showAd", false, {}},
        {"hideAd", false, {}},
        {"somethingNew", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        received_.clear();
        logs_.clear();
        if (c.withBundle) bridge_.send(c.name, {{"bundleid", "loadADMob"}});
        else bridge_.send(c.name);
        EXPECT_FALSE(logs_.empty()) << "every message leaves a log line";
        host_->deliver(bridge_);
        EXPECT_EQ(received_, c.replies);
    }
}

// Replies are queued, so game code is never re-entered from inside its own send.
TEST_F(BridgeHostTest, RepliesWaitForTheNextDeliveryAndNeverArriveInsideSend) {
    bridge_.send("requestAdMobInterstitial", {{"bundleid", "loadADMob"}});
    EXPECT_TRUE(received_.empty());
    EXPECT_TRUE(host_->hasReplies());

    // A reply whose handling sends again: the second answer waits for the next delivery.
    bridge_.setIncomingHandler([this](const std::string& json) {
        // Only the first reply triggers another send; without the size check each answer would ask
        // for a new one.
        received_.push_back(json);
        if (received_.size() == 1) bridge_.send("loadAdMobInterstitial", {{"bundleid", "loadADMob"}});
    });
    std::vector<std::string> recorded;
    host_->deliver(bridge_, [&](const std::string& json) { recorded.push_back(json); });
    // Still one: the reply queued during this delivery must not be handed out in the same pass.
    ASSERT_EQ(received_.size(), 1u);
    host_->deliver(bridge_, [&](const std::string& json) { recorded.push_back(json); });
    ASSERT_EQ(received_.size(), 2u);
    EXPECT_EQ(received_[1], R"({"calling_method_name":"onCloseReturn"})");
    // The optional callback sees the same strings in the same order as the bridge's handler.
    EXPECT_EQ(recorded, received_);
    EXPECT_FALSE(host_->hasReplies());
}

TEST_F(BridgeHostTest, SavePhotoCopiesTheCaptureUnderNewNames) {
    writeCapture("first picture");
    bridge_.send("savePhoto");
    writeCapture("second picture");
    bridge_.send("savePhoto");   // within the same second: must not overwrite the first

    const auto files = gallery();
    ASSERT_EQ(files.size(), 2u);
    std::set<std::string> contents;
    for (const auto& f : files) {
        EXPECT_EQ(f.extension(), ".png");
        EXPECT_EQ(f.filename().string().rfind("photo-", 0), 0u) << f;
        contents.insert(readFile(f));
    }
    EXPECT_EQ(contents, (std::set<std::string>{"first picture", "second picture"}));
    EXPECT_TRUE(received_.empty()) << "saving a photo has no answer";
}

TEST_F(BridgeHostTest, SavePhotoWithoutACaptureOrAGalleryFolderFailsWithALogLine) {
    EXPECT_EQ(host_->savePhoto(), "");
    EXPECT_FALSE(logs_.empty());
    EXPECT_TRUE(gallery().empty());

    writeCapture("picture");
    // A plain file takes the folder's name, so the capture exists this time but has nowhere to go.
    std::ofstream(dir_ + "/gallery") << "a file where the folder should be";
    logs_.clear();
    EXPECT_EQ(host_->savePhoto(), "");
    EXPECT_FALSE(logs_.empty());
}

TEST_F(BridgeHostTest, SavePhotoOnAFullDiskLeavesNoPartPhotoAndSaysWhy) {
    writeCapture(std::string(4096, 'p'));
    fs::create_directories(dir_ + "/gallery");
    {
        testing_support::FullDisk full(100);
        EXPECT_EQ(host_->savePhoto(), "");
    }
    EXPECT_TRUE(gallery().empty());
    ASSERT_FALSE(logs_.empty());
    EXPECT_NE(logs_.back().find("writing failed (File too large)"), std::string::npos) << logs_.back();
}

TEST_F(BridgeHostTest, MalformedOutgoingStringsAreLoggedAndIgnored) {
    // Four stages of failure: no text, text that is not JSON, JSON that is not an object, and an
    // object whose method name is not a string. Each must leave exactly one log line and no reply.
    for (const char* bad : {"", "not json", "[1,2]", R"({"calling_method_name":5})"}) {
        logs_.clear();
        host_->handle(bad);
        EXPECT_EQ(logs_.size(), 1u) << bad;
    }
    EXPECT_FALSE(host_->hasReplies());
}

}  // namespace
