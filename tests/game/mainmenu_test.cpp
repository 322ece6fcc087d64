// The main menu: the title's tap lock, play, the rate-us panel and its store link, and the ad gate.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/particle.h"
#include "engine/headless/services.h"
#include "game/app/keys.h"
#include "game/scenes/MainMenu.h"
#include "tests/support/game_fixture.h"
#include "tests/support/scenario.h"

namespace {

using testing_support::frameOf;
using testing_support::runScript;
using testing_support::str;
namespace keys = game::keys;

// Written out in full and not put together from the game's constants, so a change to the built-in
// host or path shows up as a failure.
const std::string kDefaultStorePage =
    "https://play.google.com/store/apps/details?id=com.quillberry.velvetmeadow";

/// Trace events of a kind whose string field matches, in order.
std::vector<json_t*> matching(const testing_support::Run& run, const std::string& ev, const char* field,
                              const std::string& value) {
    // The pointers belong to `run` and are valid only as long as it lives.
    std::vector<json_t*> out;
    for (json_t* e : run.all(ev))
        if (str(e, field) == value) out.push_back(e);
    return out;
}

/// Index in the trace of an event object.
long indexIn(const testing_support::Run& run, json_t* ev) {
    for (size_t i = 0; i < run.events.size(); ++i)
        if (run.events[i].get() == ev) return long(i);
    return -1;
}

// A tap also has an ending phase, so filtering on "began" counts it once.
bool isTouchBegan(json_t* e) { return str(e, "ev") == "touch" && str(e, "phase") == "began"; }

std::vector<json_t*> titleAnims(const testing_support::Run& run, const std::string& name) {
    std::vector<json_t*> out;
    for (json_t* e : matching(run, "anim", "file", "Maintitle.csb"))
        if (str(e, "name") == name) out.push_back(e);
    return out;
}

// ---- scripted runs ----

TEST(MainMenuRun, TitleTapsWaitForTheIntroThenLockForTwoSeconds) {
    std::string script = "wait 5.5\n";
    // Taps start at frame 165 and come every 5 frames up to 360. The menu scene appears at 116 and
    // its intro takes 87 frames after entry, so it cannot end before frame 203: the first taps
    // fall inside it and the rest leave room for at least two 60-frame locks.
    for (int i = 0; i < 40; ++i) script += "tap @title\nframes 5\n";
    const auto run = runScript(script);
    ASSERT_EQ(run.status, 0) << run.stderrText;

    // The intro ends by looping the title's "ani"; that is when title taps start to count.
    const auto ani = titleAnims(run, "ani");
    ASSERT_EQ(ani.size(), 1u);
    const long introDone = indexIn(run, ani[0]);
    json_t* entered = run.first("entered", "class", "MainMenu");
    ASSERT_TRUE(entered);
    // 2.9 s × 30 = 87 frames.
    EXPECT_EQ(frameOf(ani[0]) - frameOf(entered), 87) << "0.5 + 0.4 + 2.0 s after the entry transition";

    const auto touchani = titleAnims(run, "touchani");
    ASSERT_GE(touchani.size(), 2u);
    // Trace positions are compared, not frames, since two events in the same frame would look
    // simultaneous.
    EXPECT_GT(indexIn(run, touchani[0]), introDone) << "a title tap counted during the intro";

    // Each counted tap is the first after the lock of the one before ends (taps come every 5 frames).
    // A touch is traced after the game has handled it, so a tap's animation comes just before it.
    for (size_t k = 0; k < touchani.size(); ++k) {
        json_t* tap = nullptr;
        // The search runs forward to the first touch that follows the animation. Had the animation
        // started without a tap, that touch would belong to a later frame and the comparison below
        // would fail.
        for (long i = indexIn(run, touchani[k]) + 1; i < long(run.events.size()) && !tap; ++i)
            if (isTouchBegan(run.events[size_t(i)].get())) tap = run.events[size_t(i)].get();
        ASSERT_TRUE(tap) << "touchani " << k;
        EXPECT_EQ(frameOf(tap), frameOf(touchani[k])) << "touchani " << k << " came without a tap";
        if (k > 0) {
            // The lock lasts 2 s, or 60 frames, and a tap comes every 5, so the first one after
            // the lock falls 60 to 64 frames after the last counted tap.
            const long gap = frameOf(touchani[k]) - frameOf(touchani[k - 1]);
            EXPECT_GE(gap, 60) << "the title took a tap within 2 s of the one before";
            EXPECT_LT(gap, 65) << "the title stayed locked longer than 2 s";
        }
    }
    // One sound for each counted tap, which also shows that the ignored ones were silent.
    EXPECT_EQ(matching(run, "effect", "file", "welcome.mp3").size(), touchani.size());
}

TEST(MainMenuRun, PlayLeadsToTheSelectionOneAndAHalfSecondsLaterAndOnlyOnce) {
    // The second tap comes 5 frames after the first, well inside the 45-frame wait before the
    // scene changes.
    const auto run = runScript("wait 6\ntap @playBtn\nframes 5\ntap @playBtn\nwait 2\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;

    std::vector<json_t*> taps;
    for (json_t* e : run.all("touch"))
        if (str(e, "phase") == "began") taps.push_back(e);
    // Both taps have to be in the trace, or the checks for a single switch would prove nothing.
    ASSERT_EQ(taps.size(), 2u);

    json_t* selection = run.first("scene", "class", "GamePlayScenceSelection");
    ASSERT_TRUE(selection);
    // Input labelled f reaches the game before tick f, so an n-frame wait it starts ends in tick f + n - 1.
    EXPECT_EQ(frameOf(selection) - frameOf(taps[0]) + 1, 45);
    EXPECT_EQ(run.all("scene").size(), 4u) << "Policy, Splash, MainMenu, selection: one switch from play";

    size_t outGoing = 0;
    // Each comparison adds 0 or 1, so this counts the button's leaving animations; a second one
    // would mean that the second tap had counted.
    for (json_t* e : matching(run, "anim", "file", "MainplayBtn.csb")) outGoing += str(e, "name") == "outGoing";
    EXPECT_EQ(outGoing, 1u);
    EXPECT_EQ(matching(run, "effect", "file", "sounds/selection.mp3").size(), 2u)
        << "one on the tap, one on leaving";
    size_t firstLoadWrites = 0;
    for (json_t* e : matching(run, "store", "key", keys::firstLoad)) {
        ++firstLoadWrites;
        EXPECT_FALSE(json_is_true(json_object_get(e, "value")));
    }
    EXPECT_EQ(firstLoadWrites, 1u);
}

TEST(MainMenuRun, RateUsYesOpensTheStorePageOncePerShowing) {
    // "yes" becomes active 15 frames after the button. The first try comes at 10 frames and is
    // ignored, the second at 20 and opens the page. Of the four taps aimed at "yes", two should
    // count, one for each showing of the panel.
    const auto run = runScript(
        "wait 6\n"
        "tap @rateusbtn\nframes 10\ntap @rateusland/yes\n"   // not yet active: 0.5 s after the button
        "frames 10\ntap @rateusland/yes\n"                    // opens the page
        "wait 1\ntap 390 230\n"                               // where yes was: now inactive
        "tap @rateusbtn\nwait 1\ntap @rateusland/yes\nwait 1\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;

    const auto urls = run.all("url");
    ASSERT_EQ(urls.size(), 2u);
    for (json_t* u : urls) EXPECT_EQ(str(u, "url"), kDefaultStorePage);

    std::vector<std::string> panel;
    for (json_t* e : matching(run, "anim", "file", "rateusland.csb")) panel.push_back(str(e, "name"));
    // The ignored taps must not close the panel either, so the list holds one "rateusout" for each
    // "rateusShow".
    EXPECT_EQ(panel, (std::vector<std::string>{"rateusShow", "rateusout", "rateusShow", "rateusout"}));
}

TEST(MainMenuRun, RateUsNoClosesThePanelWithoutOpeningAnything) {
    const auto run = runScript("wait 6\ntap @rateusbtn\nwait 1\ntap @rateusland/no\nwait 1\ntap @rateusland/no\nwait 1\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_TRUE(run.all("url").empty());
    std::vector<std::string> panel;
    for (json_t* e : matching(run, "anim", "file", "rateusland.csb")) panel.push_back(str(e, "name"));
    // The second tap on "no" finds the panel already closed and must not play "rateusout" again.
    EXPECT_EQ(panel, (std::vector<std::string>{"rateusShow", "rateusout"}));
}

// ---- in-process ----

class MainMenuHere : public testing_support::GameTest {
protected:
    size_t traced(const std::string& fragment) const { return size_t(linesWith(fragment)); }
};

TEST_F(MainMenuHere, StorePageTakesOnlyAPlainHostFromTheSettings) {
    // A std::string, so that the host literals in the table can be joined to it with +.
    const std::string page = game::MainMenu::storePage;
    // The accepted form is http or https, a host name, an optional port and at most one closing
    // slash, which is dropped so that the path is not preceded by two. The other rows each break
    // that form, for instance with a path, a query, a user part, white space, an empty label or a
    // six-digit port, and fall back to the default page as a whole.
    const struct {
        const char* stored;   // nullptr: nothing stored
        std::string url;
    } rows[] = {
        {nullptr, kDefaultStorePage},
        {"https://store.example.org", "https://store.example.org" + page},
        {"https://store.example.org/", "https://store.example.org" + page},
        {"http://localhost:8080", "http://localhost:8080" + page},
        {"", kDefaultStorePage},
        {"store.example.org", kDefaultStorePage},
        {"ftp://store.example.org", kDefaultStorePage},
        {"javascript:alert(1)", kDefaultStorePage},
        {"https://evil.example/other/page?id=x#", kDefaultStorePage},
        {"https://evil.example?id=x", kDefaultStorePage},
        {"https://user@evil.example", kDefaultStorePage},
        {"https://a b.example", kDefaultStorePage},
        {"https://store.example.org\n", kDefaultStorePage},
        {"https://-store.example.org", kDefaultStorePage},
        {"https://store..example.org", kDefaultStorePage},
        {"https://store.example.org:", kDefaultStorePage},
        {"https://store.example.org:123456", kDefaultStorePage},
        {"https://", kDefaultStorePage},
    };
    for (const auto& row : rows) {
        // The row with nothing stored has to stay first: all rows share one store, and a value
        // once set is not removed, only overwritten by the next row.
        if (row.stored) e().store().setString(game::MainMenu::storeHostKey, row.stored);
        EXPECT_EQ(game::MainMenu::storePageUrl(), row.url) << (row.stored ? row.stored : "(absent)");
    }
}

TEST_F(MainMenuHere, TouchWhileAnAdIsShowingIsIgnoredEntirely) {
    auto scene = game::MainMenu::createScene();
    e().director().runWithScene(scene);
    frames(120);   // past the intro: every target is live
    auto* menu = dynamic_cast<game::MainMenu*>(scene->layer());
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->titleTapEnabled());

    e().store().setBool(keys::isAdShowing, true);
    // The kitties keep their own loop; only the menu's controls must stay still.
    const auto controlAnims = [this] {
        return traced("Maintitle.csb") + traced("MainplayBtn.csb") + traced("rateusland.csb");
    };
    const size_t effects = traced("\"ev\":\"effect\""), anims = controlAnims();
    for (const char* target : {"title", "rateusbtn", "playBtn"}) {
        engine::Node* node = scene->find(target);
        ASSERT_TRUE(node) << target;
        const engine::Vec2 p = node->worldBoundingBox().center();
        EXPECT_FALSE(e().events().touchBegan(p)) << target;
        e().events().touchEnded(p);
    }
    frames(60);
    EXPECT_EQ(traced("\"ev\":\"effect\""), effects) << "no sound";
    EXPECT_EQ(controlAnims(), anims) << "no animation";
    EXPECT_EQ(e().director().runningScene(), scene.get()) << "play went on";
    for (const auto& child : menu->children()) {
        if (auto* system = dynamic_cast<engine::ParticleSystem*>(child.get())) {
            EXPECT_FALSE(system->isActive() || system->particleCount() > 0) << "a burst fired";
        }
    }
    EXPECT_TRUE(menu->titleTapEnabled());
    EXPECT_FALSE(menu->rateYesEnabled());

    // The same touch counts once the ad is gone.
    e().store().setBool(keys::isAdShowing, false);
    const engine::Vec2 rate = scene->find("rateusbtn")->worldBoundingBox().center();
    EXPECT_TRUE(e().events().touchBegan(rate));
    e().events().touchEnded(rate);
    frames(15);
    EXPECT_TRUE(menu->rateYesEnabled());
}

}  // namespace
