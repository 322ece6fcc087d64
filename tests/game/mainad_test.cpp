// The main menu's promotion popup: it owns the back key there and carries the exit dialog.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/keys.h"
#include "tests/support/scenario.h"

namespace {

using testing_support::findNode;
using testing_support::frameOf;
using testing_support::runScript;
using testing_support::str;
namespace keys = game::keys;

/// Names of the animations one layout file's timelines start, in order.
std::vector<std::string> anims(const testing_support::Run& run, const std::string& file) {
    std::vector<std::string> out;
    for (json_t* e : run.all("anim"))
        if (str(e, "file") == file) out.push_back(str(e, "name"));
    return out;
}

/// Writes of the touch gate, as (frame, value).
std::vector<std::pair<long, bool>> gateWrites(const testing_support::Run& run) {
    std::vector<std::pair<long, bool>> out;
    for (json_t* e : run.all("store"))
        if (str(e, "key") == keys::touchState) out.push_back({frameOf(e), json_is_true(json_object_get(e, "value"))});
    return out;
}

/// Whether a node object of a tree dump has a box that overlaps the 960 × 640 screen.
bool onScreen(json_t* node) {
    json_t* box = json_object_get(node, "box");
    const double x = json_number_value(json_array_get(box, 0)), y = json_number_value(json_array_get(box, 1));
    const double w = json_number_value(json_array_get(box, 2)), h = json_number_value(json_array_get(box, 3));
    return x < 960 && x + w > 0 && y < 640 && y + h > 0;
}

TEST(MainMenuExitDialog, BackOpensItAndBackAgainClosesItWithTheGateReopeningHalfASecondLater) {
    const auto run = runScript("wait 6\ndump tree\nkey back\nwait 1\ndump tree\nkey back\nwait 1\ndump tree\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;

    EXPECT_EQ(anims(run, "exitMenu.csb"), (std::vector<std::string>{"exitIn", "exitOut"}));
    EXPECT_EQ(anims(run, "mainAd.csb"), (std::vector<std::string>{"policyOutGoing"}));

    const auto trees = run.all("tree");
    ASSERT_EQ(trees.size(), 3u);
    const bool expected[] = {false, true, false};
    for (size_t i = 0; i < 3; ++i) {
        json_t* panel = findNode(json_object_get(trees[i], "root"), "exitMenu/text");
        ASSERT_TRUE(panel);
        EXPECT_EQ(onScreen(panel), expected[i]) << "dump " << i;
        EXPECT_EQ(str(trees[i], "scene"), "MainMenu");
    }

    // The last writes of the gate: closed on the first back, reopened 0.5 s after the second.
    const auto writes = gateWrites(run);
    ASSERT_GE(writes.size(), 2u);
    const auto closed = writes[writes.size() - 2], reopened = writes.back();
    EXPECT_FALSE(closed.second);
    EXPECT_TRUE(reopened.second);
    EXPECT_EQ(reopened.first - closed.first, 30 + 15 - 1) << "1 s open, then the 0.5 s wait of the close";
}

TEST(MainMenuExitDialog, YesEndsTheGameWithStatusZero) {
    const auto run = runScript("wait 6\nkey back\nwait 1\ntap @exitMenu/text/yes\nwait 1\ntap @playBtn\nwait 2\n");
    EXPECT_EQ(run.status, 0) << run.stderrText;
    const auto exits = run.all("exit");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(json_integer_value(json_object_get(exits[0], "code")), 0);
    for (const auto& e : run.events)
        EXPECT_LE(frameOf(e.get()), frameOf(exits[0])) << "the game went on after ending";
    EXPECT_FALSE(run.first("scene", "class", "GamePlayScenceSelection"));
}

TEST(MainMenuExitDialog, TapsWhereTheButtonsShowWhileItIsClosedDoNothing) {
    // With the panel at the centre, "yes" and "no" sit at (360, 240) and (600, 240).
    const auto run = runScript("wait 6\ntap 360 240\ntap 600 240\nwait 1\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_TRUE(run.all("exit").empty());
    EXPECT_TRUE(anims(run, "exitMenu.csb").empty());
    const long firstTap = frameOf(run.all("touch").front());
    for (const auto& [frame, open] : gateWrites(run)) {
        if (frame >= firstTap) {
            EXPECT_TRUE(open) << "the gate closed at frame " << frame;
        }
    }
}

TEST(MainMenuExitDialog, BackDuringThePopupsFirstFourSecondsKeepsTheGateClosed) {
    // The popup reopens the gate 4 s after it is made; that must not happen under an open dialog.
    const auto run = runScript("wait 5\nkey back\nwait 4\ntap @playBtn\nwait 2\ndump store\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    json_t* store = json_object_get(run.all("store_dump").back(), "values");
    EXPECT_FALSE(json_is_true(json_object_get(store, keys::touchState)));
    EXPECT_FALSE(run.first("scene", "class", "GamePlayScenceSelection")) << "play worked under the open dialog";
}

TEST(MainMenuExitDialog, ThePromotionPlacesIgnoreTaps) {
    const auto run = runScript(
        // "newImg" is left out: it lies over the menu's own play button.
        "wait 6\ntap @mainAd/ad\ntap @mainAd/ad/cross\ntap @mainAd/privacyBtn\n"
        "tap @mainAd/modal/cross\ntap @mainAd/modal/link\ntap @mainAd/modal/btnOk\nwait 1\ndump tree\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_TRUE(run.all("url").empty());
    EXPECT_TRUE(run.all("exit").empty());
    EXPECT_TRUE(anims(run, "mainAd.csb").empty());
    EXPECT_TRUE(anims(run, "exitMenu.csb").empty());
    json_t* root = json_object_get(run.all("tree").back(), "root");
    for (const char* hidden : {"mainAd/ad", "mainAd/newImg"}) {
        json_t* n = findNode(root, hidden);
        ASSERT_TRUE(n) << hidden;
        EXPECT_FALSE(json_is_true(json_object_get(n, "visible"))) << hidden;
        EXPECT_EQ(json_integer_value(json_object_get(n, "opacity")), 0) << hidden;
    }
}

}  // namespace
