// Scripted runs of the real game through the dress-up activity, and the next buttons that lead there.

#include <gtest/gtest.h>
#include <jansson.h>

#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace {

using testing_support::findNode;
using testing_support::frameOf;
using testing_support::str;

/// From launch through the selection screen into dress-up, past the loading overlay.
const std::string kToDressUp = "wait 6\ntap @playBtn\nwait 6\ntap @btns/btn4\nwait 7\n";

/// Thumbnail slot 0 of the open panel, in design points ("grid" spans 725..869 x 38..518).
const std::string kFirstSlot = "797 389";

/// Opens a category and drags its first item of the current page onto the kitty.
std::string dressStep(int category) {
    // For category 2 this gives "tap @btn2", a short wait, "drag 797 389 @rect 8" and a one-second
    // wait. That last wait is longer than the item's 0.4 s flight, so a dump taken after the step
    // shows it finished.
    return "tap @btn" + std::to_string(category) + "\nwait 0.3\ndrag " + kFirstSlot + " @rect 8\nwait 1\n";
}

// False also comes back for a missing node, so a test that means "present but hidden" has to check
// findNode first.
bool visibleAt(json_t* tree, const std::string& path) {
    json_t* n = findNode(tree, path);
    return n && json_is_true(json_object_get(n, "visible"));
}

// A missing node gives -1, which matches neither 0 nor 1, so a button that is not in the tree
// fails the comparison instead of passing as hidden.
double scaleXAt(json_t* tree, const std::string& path) {
    json_t* n = findNode(tree, path);
    return n ? json_number_value(json_array_get(json_object_get(n, "scale"), 0)) : -1;
}

std::vector<json_t*> trees(const testing_support::Run& run) { return run.all("tree"); }

TEST(DressUpPlaythrough, OneDropPerCategoryShowsDoneAndEndsInThePopupWithoutNext) {
    std::string script = kToDressUp;
    // One dump follows each drop, so dumps[c] shows the scene after categories 0 to c have been
    // dressed.
    for (int c = 0; c < 6; ++c) script += dressStep(c) + "dump tree\n";
    // The popup comes 1.5 s after the tap: the dump at 1.4 s (index 6) falls before it, and the
    // one 2 s later (index 7) after it.
    script += "tap @doneBtn\nwait 1.4\ndump tree\nwait 2\ndump tree\n";
    const auto run = testing_support::runScript(script);
    ASSERT_EQ(run.status, 0) << run.stderrText;

    const auto dumps = trees(run);
    ASSERT_EQ(dumps.size(), 8u);
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        json_t* root = json_object_get(dumps[size_t(c)], "root");
        // The button stays at scale 0 through the first five drops and reaches 1 only in the dump
        // after the sixth, c = 5.
        EXPECT_EQ(scaleXAt(root, "doneBtn"), c < 5 ? 0.0 : 1.0);
    }
    EXPECT_EQ(findNode(json_object_get(dumps[6], "root"), "Text1"), nullptr) << "the popup waits 1.5 s";
    json_t* popup = run.first("layer", "class", "LevelUp");
    ASSERT_NE(popup, nullptr);
    EXPECT_GT(frameOf(popup), frameOf(dumps[6]));

    json_t* last = json_object_get(dumps[7], "root");
    EXPECT_FALSE(visibleAt(last, "doneBtn"));
    // The node must exist here, otherwise the visibility check below would pass for an absent
    // button too.
    ASSERT_NE(findNode(last, "next"), nullptr);
    EXPECT_FALSE(visibleAt(last, "next"));
    EXPECT_TRUE(visibleAt(last, "popup/Text1"));
    EXPECT_NE(run.first("effect", "file", "sounds/star-particles-2.mp3"), nullptr);
}

TEST(NextChain, EachActivitysNextButtonLeadsToTheFollowingOne) {
    // Next buttons: hair styling (910, 230), spa (50, 230), room cleaning (50, 170), dress-up (50, 190).
    const std::string script = "wait 6\ntap @playBtn\nwait 6\ntap @btns/btn1\nwait 1\n"
                               "tap 910 230\nwait 1\n"
                               "tap 50 230\nwait 1\n"
                               "tap 50 170\nwait 1\n"
                               "tap 50 190\nwait 1\n";
    const auto run = testing_support::runScript(script);
    ASSERT_EQ(run.status, 0) << run.stderrText;
    std::vector<std::string> scenes;
    for (json_t* e : run.all("entered")) scenes.push_back(str(e, "class"));
    // Policy, Splash and MainMenu are entered before the play button is tapped. The last name
    // appears twice because the next button of dress-up starts another dress-up scene, so the
    // chain ends by repeating itself.
    const std::vector<std::string> expected = {"Policy",
                                               "Splash",
                                               "MainMenu",
                                               "GamePlayScenceSelection",
                                               "GamePlaySceneHairStyle",
                                               "GamePlaySceneSpa",
                                               "GamePlaySceneCleaning",
                                               "GamePlaySceneDressUp",
                                               "GamePlaySceneDressUp"};
    EXPECT_EQ(scenes, expected);
}

}  // namespace
