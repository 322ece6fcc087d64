// A launch through the real binary: start-up writes, boot and splash scenes, their timing.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace {

using testing_support::frameOf;
using Trace = testing_support::Run;
using testing_support::str;

/// Keys of the store writes, in order, up to (not including) the event at index `end`.
std::vector<std::string> writesBefore(const Trace& run, long end) {
    std::vector<std::string> keys;
    // A negative `end` yields an empty list, and an `end` past the trace is cut off at its size.
    for (long i = 0; i < end && i < long(run.events.size()); ++i)
        if (str(run.events[i].get(), "ev") == "store") keys.push_back(str(run.events[i].get(), "key"));
    return keys;
}

/// The value each key was last written with before the event at index `end`, as compact JSON.
std::map<std::string, std::string> valuesBefore(const Trace& run, long end) {
    std::map<std::string, std::string> values;
    // There is no clamp to the trace's size here, so `end` must be an index taken from the same
    // run; callers assert that it is not negative first.
    for (long i = 0; i < end; ++i) {
        json_t* ev = run.events[i].get();
        if (str(ev, "ev") != "store") continue;
        // Stored values are bare scalars, which jansson encodes on their own only with
        // JSON_ENCODE_ANY. Strings keep their quotes in the result, so a stored NULL string reads
        // as "\"NULL\"" with the quotes included.
        char* text = json_dumps(json_object_get(ev, "value"), JSON_ENCODE_ANY | JSON_COMPACT);
        // Assigning by key lets a later write replace an earlier one, and the map takes its own
        // copy, so the buffer can be freed right after.
        values[str(ev, "key")] = text;
        free(text);
    }
    return values;
}

// Six seconds are 180 frames at 30 per second. The main menu comes up at frame 116, so the run
// goes well past it.
const char* kLaunch = "wait 6\n";

TEST(Launch, StartUpWritesAndFirstMessageInOrder) {
    const Trace run = testing_support::runScript(kLaunch);
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const long policy = run.indexOf("scene", "class", "Policy");
    ASSERT_GE(policy, 0);
    // Order and repeats both count: touchState appears twice because it is written at two separate
    // points. A new, dropped or moved write before the Policy scene fails the comparison.
    const std::vector<std::string> expected = {
        "justOnce",
        "touchState",  // the boot layer's construction
        "scaleY", "adData", "soundState", "effectState", "firstStart", "touchState", "bannerAllowed", "useCase",
        "load", "show",
        "isAdLoaded", "unityAdLoaded",
        "selectionCheck", "Check1", "Check2", "Check3", "Check4", "video10Viewed", "video20Viewed",
        "video30Viewed", "internetoff", "privacyload", "downloadBigBanner", "downloadmoreapps",
    };
    EXPECT_EQ(writesBefore(run, policy), expected);

    json_t* first = run.first("bridge_out");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(str(first, "name"), "loadAdMobBanner");
    // The key has to be present with a JSON null. A missing key gives a C null pointer, for which
    // json_is_null is false.
    EXPECT_TRUE(json_is_null(json_object_get(first, "params")));
    const long sent = run.indexOf("bridge_out");
    // Together with the full list above, this pins the message between the unityAdLoaded and
    // selectionCheck writes.
    EXPECT_EQ(writesBefore(run, sent).back(), "unityAdLoaded");
    EXPECT_LT(sent, policy);
}

TEST(Launch, StoredFlagsHoldTheirResetValuesWhenTheMainMenuIsShown) {
    // Values are in the compact JSON form that valuesBefore returns, hence plain true or 5 but
    // quoted strings.
    const std::map<std::string, std::string> reset = {
        {"soundState", "true"},   {"effectState", "true"},  {"touchState", "true"},
        {"bannerAllowed", "false"}, {"scaleY", "false"},    {"useCase", "2"},
        {"load", "5"},            {"show", "1"},            {"adData", "0"},
        {"rulesMetaResponce", "\"NULL\""}, {"rulesExitMetaResponce", "\"NULL\""}, {"exitImagePath", "\"NULL\""},
        {"adImagePath", "\"NULL\""}, {"newImagePath", "\"NULL\""}, {"laodingImages", "true"},
        {"downloadAdImageComplete", "false"}, {"downloadExitImageComplete", "false"},
        {"downloadThumbImageComplete", "false"}, {"status", "false"}, {"justOnce", "true"},
    };
    // A later launch: the store holds the opposite of every reset value.
    const std::string dir = testing_support::freshDir("seeded");
    // The stream is a temporary, so it is closed and flushed at the end of this statement, before
    // the run below reads the file.
    std::ofstream(dir + "/settings.json")
        << R"({"soundState": false, "effectState": false, "touchState": false, "bannerAllowed": true,
              "scaleY": true, "useCase": 3, "load": 1, "show": 9, "adData": 77, "rulesMetaResponce": "x",
              "rulesExitMetaResponce": "y", "exitImagePath": "a.png", "adImagePath": "b.png",
              "newImagePath": "c.png", "laodingImages": false, "downloadAdImageComplete": true,
              "downloadExitImageComplete": true, "downloadThumbImageComplete": true, "status": true,
              "justOnce": false, "isOnMain": true})";
    const Trace seeded = testing_support::runScript(kLaunch, dir);
    const Trace fresh = testing_support::runScript(kLaunch);
    for (const Trace* run : {&seeded, &fresh}) {
        SCOPED_TRACE(run == &seeded ? "later launch" : "fresh install");
        ASSERT_EQ(run->status, 0) << run->stderrText;
        // The cut is the menu's layer event, so a value written after that point does not count,
        // even if it is right.
        const long menu = run->indexOf("layer", "class", "MainMenu");
        ASSERT_GE(menu, 0);
        const auto values = valuesBefore(*run, menu);
        for (const auto& [key, value] : reset) {
            auto it = values.find(key);
            // A key that was not written at all is told apart from one with a wrong value. The
            // assertion also keeps `it` from being dereferenced at the end of the map.
            ASSERT_NE(it, values.end()) << key << " was not written";
            EXPECT_EQ(it->second, value) << key;
        }
    }
    const long seededMenu = seeded.indexOf("layer", "class", "MainMenu");
    const long freshMenu = fresh.indexOf("layer", "class", "MainMenu");
    // Comparing the key sequences catches a write that depends on what is already stored, such as
    // one made only when the key is absent.
    EXPECT_EQ(writesBefore(seeded, seededMenu), writesBefore(fresh, freshMenu)) << "the same sequence either way";
}

TEST(Launch, BootThenSplashThenMainMenuOnTime) {
    const Trace run = testing_support::runScript(kLaunch);
    ASSERT_EQ(run.status, 0) << run.stderrText;
    std::vector<std::string> scenes;
    for (json_t* ev : run.all("scene")) scenes.push_back(str(ev, "class"));
    EXPECT_EQ(scenes, (std::vector<std::string>{"Policy", "Splash", "MainMenu"}));

    json_t* policyEntered = run.first("entered", "class", "Policy");
    json_t* splash = run.first("layer", "class", "Splash");
    json_t* menu = run.first("scene", "class", "MainMenu");
    // The frame arithmetic below reads all three events, so a missing one has to end the test
    // here.
    ASSERT_TRUE(policyEntered && splash && menu);
    // The boot scene enters during launch, before frame 0 runs: 0.4 s is frames 0..11.
    EXPECT_EQ(frameOf(policyEntered), 0);
    // At 30 frames per second 0.4 s is 12 frames, and counting from 0 the twelfth is frame 11.
    EXPECT_EQ(frameOf(splash), 11);
    // 3.5 × 30 = 105, which puts the menu at frame 11 + 105 = 116, the number the next two tests
    // rely on.
    EXPECT_EQ(frameOf(menu) - frameOf(splash), 105) << "3.5 s from the splash's creation";

    json_t* loading = run.first("anim", "name", "loadingAni");
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(str(loading, "file"), "promotion/loadingSc.csb");
    EXPECT_TRUE(json_is_true(json_object_get(loading, "loop")));
    json_t* empty = run.first("anim", "name", "Empty");
    ASSERT_NE(empty, nullptr);
    // 90 frames are 3 s after the splash's creation, so "Empty" starts 15 frames before the menu
    // replaces the splash.
    EXPECT_EQ(frameOf(empty) - frameOf(splash), 90);
    EXPECT_FALSE(json_is_true(json_object_get(empty, "loop")));
}

TEST(Launch, TouchesOnBootAndSplashDoNothing) {
    const Trace run = testing_support::runScript("tap 480 320\nwait 1\ntap 480 320\ntap 100 600\nwait 5\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    for (json_t* ev : run.all("touch")) {
        if (str(ev, "phase") == "began") {
            EXPECT_FALSE(json_is_true(json_object_get(ev, "claimed")));
        }
    }
    EXPECT_EQ(frameOf(run.first("scene", "class", "MainMenu")), 116);
}

TEST(Launch, BackgroundStopsTheFrameLoopAndPausesTheSound) {
    const Trace run = testing_support::runScript("wait 1\nbackground\nwait 10\ndump tree\nforeground\nwait 5\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    // The sound goes and comes with the app, in the same frame.
    const long away = run.indexOf("app", "state", "background");
    const long back = run.indexOf("app", "state", "foreground");
    ASSERT_GE(away, 0);
    ASSERT_GT(back, away);
    EXPECT_EQ(run.indexOf("audio", "state", "paused"), away + 1);
    EXPECT_EQ(run.indexOf("audio", "state", "resumed"), back + 1);
    EXPECT_EQ(run.all("audio").size(), 2u);
    json_t* tree = run.first("tree");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(str(tree, "scene"), "Splash") << "no time passed in the background";
    json_t* menu = run.first("scene", "class", "MainMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(frameOf(menu), 116) << "the splash resumed where it was";
}

}  // namespace
