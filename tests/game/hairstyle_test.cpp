// The hair-styling activity, played through scripted runs of the game from the selection screen.

#include <gtest/gtest.h>
#include <jansson.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/particle.h"
#include "engine/headless/services.h"
#include "game/activities/hairstyle/GamePlaySceneHairStyle.h"
#include "tests/support/game_fixture.h"
#include "tests/support/scenario.h"

namespace {

using testing_support::findNode;
using testing_support::frameOf;
using testing_support::Run;
using testing_support::runScript;
using testing_support::str;

// Launch, main menu, selection, then the activity once its loading overlay has gone: the shampoo is open.
const std::string kToActivity = "wait 6\ntap @playBtn\nwait 6\ntap @btns/btn1\nwait 7\n";

// std::to_string writes six decimals, so 1.6 becomes "wait 1.600000".
std::string waitFor(double seconds) { return "wait " + std::to_string(seconds) + "\n"; }

/// Picks the tool up, makes `moves` moves over the head, lets go: all in one frame.
std::string rub(const std::string& tool, int moves = 251) {
    // The default of 251 moves finishes a rubbing step: 250 fill the bar and one more completes
    // it. Tools that act on first contact are given a single move instead. No wait stands between
    // the lines, so the whole drag falls into one frame.
    return "down @level1/" + tool + "\nmoves @level1/dummyHead " + std::to_string(moves) + "\nup @level1/dummyHead\n";
}

/// Opens a choice grid and taps one of its items.
std::string choose(int button, const std::string& item) {
    // The three buttons open the same node, grid2, with different items in it, so the item's name
    // has to belong to the button: hair for 1, color for 2, stone for 3.
    return "tap @level1/btn" + std::to_string(button) + "\ntap @level1/grid2/" + item + "\n";
}

/// Something in the trace that a step's end leads to, `at` seconds after the step's last touch.
struct Mark {
    const char* ev;
    const char* field;
    const char* value;
    // Converted to a frame by frameAfterTouch(): 1.4 after a touch in frame 100 is expected in
    // frame 141.
    double at;
};

// One row of the activity as the tests know it: the script that plays the step and the trace it
// must leave. The playthrough checks the rows, and playSteps() uses them to bring other tests to a
// given step.
struct Step {
    const char* name;
    // Must stay within one frame, because the playthrough pairs steps with frames that hold
    // touches, one to one.
    std::string play;         // what the child does, in one frame
    int restFrame;            // the scene timeline is held here by the pick-up or the opening (-1: none)
    const char* sound;        // the looped working sound (nullptr: none)
    const char* kittyLoop;    // the kitty's looped animation while working (nullptr: none)
    // Must not be empty: the time of the last mark is also how long playSteps() waits before it
    // starts the next step.
    std::vector<Mark> then;   // in order; the last one opens the next step
};

const std::vector<Step>& chain() {
    static const std::vector<Step> steps = {
        {"shampoo", rub("shampoo"), 70, "sounds/spa/drop.mp3", "ani2", {{"anim", "name", "showerAni", 1.4}}},
        {"shower", rub("shower"), 120, "sounds/spa/shower.mp3", "ani2",
         {{"anim", "name", "towelAni", 1.4}, {"effect", "file", "sounds/spa/speaking/towel.mp3", 1.4}}},
        {"towel", rub("towel"), 170, "sounds/spa/towel.mp3", nullptr, {{"anim", "name", "combAni", 1.4}}},
        {"comb", rub("comb"), 220, "sounds/spa/combing.mp3", "ani3",
         {{"anim", "name", "scissorCome", 1.6}, {"anim", "name", "scissorAni", 2.6}}},
        {"scissor", rub("scissor", 1), 300, "sounds/spa/scissor.mp3", nullptr, {{"anim", "name", "btnAni1", 4.0}}},
        {"hair style", choose(1, "hair2"), 640, nullptr, nullptr, {{"anim", "name", "btnAni2", 1.6}}},
        {"colour", choose(2, "color3"), 690, nullptr, nullptr,
         {{"anim", "name", "paintBrushCome", 1.5}, {"anim", "name", "paintBrushAni", 2.5}}},
        {"paint brush", rub("paintBrush"), 790, "sounds/spa/brush_hair.mp3", "ani3",
         {{"anim", "name", "paintBrushGo", 0.4}, {"anim", "name", "btnAni3", 1.4}}},
        {"hair stone", choose(3, "stone1"), 890, nullptr, nullptr, {{"effect", "file", "sounds/completion.mp3", 0.5}}},
        {"tick", "tap @level1/tickBtn\n", -1, nullptr, nullptr,
         {{"anim", "name", "btngoo", 1.0}, {"anim", "name", "rolllerCome", 2.0}, {"anim", "name", "rollerAni", 3.0}}},
        {"roller", rub("rollerMachine", 1), 1040, "sounds/spa/staitner.mp3", nullptr,
         {{"effect", "file", "sounds/star-particles-2.mp3", 6.3}, {"layer", "class", "LevelUp", 6.3}}},
    };
    return steps;
}

/// The activity with the first `count` steps done, each followed by the wait until the next is open.
std::string playSteps(size_t count) {
    // playSteps(0) just enters the activity. playSteps(1) adds the shampoo drag and a wait of 1.4
    // + 0.2 = 1.6 s; the extra 0.2 s makes sure that the next step's opening mark has passed
    // before its first touch.
    std::string script = kToActivity;
    for (size_t i = 0; i < count; ++i) script += chain()[i].play + waitFor(chain()[i].then.back().at + 0.2);
    return script;
}

std::string playUpTo(const char* name) {
    // Stops short of the named step: "comb" is row 3, so shampoo, shower and towel are played and
    // the comb is left open. The name is the row's, which can differ from the tool's node, as
    // "paint brush" does from paintBrush.
    for (size_t i = 0; i < chain().size(); ++i)
        if (std::string(chain()[i].name) == name) return playSteps(i);
    // ADD_FAILURE marks the test as failed but does not leave it, so a value still has to be
    // returned.
    ADD_FAILURE() << "no step " << name;
    return "";
}

/// A touch stamped f reaches the game before the tick of frame f, so a sequence it starts takes its
/// first step in frame f and a delay of s seconds ends in frame f + 30 s - 1.
long frameAfterTouch(long touchFrame, double seconds) { return touchFrame + std::lround(seconds * 30) - 1; }

bool matches(json_t* e, const char* ev, const char* field = nullptr, const std::string& value = "") {
    // Without a field only the kind of event is compared, and value is ignored.
    return str(e, "ev") == ev && (!field || str(e, field) == value);
}

/// Index of the first event at or after `from` that matches, or -1.
long findFrom(const Run& run, size_t from, const char* ev, const char* field, const std::string& value) {
    for (size_t i = from; i < run.events.size(); ++i)
        if (matches(run.events[i].get(), ev, field, value)) return long(i);
    return -1;
}

/// Frames of the touch phases delivered by the script from `from` on, one per frame they happen in.
std::vector<std::pair<long, size_t>> touchFrames(const Run& run, size_t from) {
    std::vector<std::pair<long, size_t>> out;   // frame, index of the frame's last touch event
    // Touch events of one frame fold into one entry. A rub of 251 moves is a press, 251 moves and
    // a release, yet it yields a single pair whose index is that of the release. The caller can
    // then look on either side of that index for what came during and after the touches.
    for (size_t i = from; i < run.events.size(); ++i) {
        json_t* e = run.events[i].get();
        if (!matches(e, "touch")) continue;
        if (!out.empty() && out.back().first == frameOf(e)) out.back().second = i;
        else out.push_back({frameOf(e), i});
    }
    return out;
}

json_t* node(const Run& run, const std::string& path) {
    // Reads the last dump of the run, so a script has to end its checks with "dump tree". Null
    // when there is no dump or no such node, which the readers below turn into values of their
    // own.
    json_t* tree = run.lastTree();
    return tree ? findNode(tree, path) : nullptr;
}

int opacity(const Run& run, const std::string& path) {
    json_t* n = node(run, path);
    // -1 for a missing node lies outside the range of an opacity, so a wrong path can't pass for a
    // fully transparent layer.
    return n ? int(json_integer_value(json_object_get(n, "opacity"))) : -1;
}

bool visible(const Run& run, const std::string& path) {
    json_t* n = node(run, path);
    // A missing node counts as not visible, so a check that something is hidden does not prove
    // that the path exists.
    return n && json_is_true(json_object_get(n, "visible"));
}

double scaleX(const Run& run, const std::string& path) {
    json_t* n = node(run, path);
    return n ? json_number_value(json_array_get(json_object_get(n, "scale"), 0)) : -1;
}

std::string picture(const Run& run, const std::string& path) { return str(node(run, path), "picture"); }

long countFrom(const Run& run, size_t from, const char* ev, const char* field, const std::string& value) {
    long n = 0;
    for (size_t i = from; i < run.events.size(); ++i) n += matches(run.events[i].get(), ev, field, value);
    return n;
}

// ---- The whole activity ------------------------------------------------------------------------

TEST(HairStylePlaythrough, ElevenStepsInOrderEndInTheLevelCompletePopup) {
    // The extra second lets the popup come up before the dump that the checks of the final picture
    // read.
    const testing_support::Run run = runScript(playSteps(chain().size()) + "wait 1\ndump tree\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const long entered = run.indexOf("entered", "class", "GamePlaySceneHairStyle");
    ASSERT_GE(entered, 0);

    // The opening sequence and the ambient loop run from the end of the entry transition.
    const long e = frameOf(run.events[size_t(entered)].get());
    // Offsets in frames from the entry, at 30 per second: the tools come after 0.7 s and the
    // shampoo's prompt after 2 s.
    const std::pair<const char*, long> opening[] = {
        {"toolsCome", e + 21}, {"shampooAni", e + 60}};
    for (const auto& [name, frame] : opening) {
        json_t* a = run.first("anim", "name", name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(frameOf(a), frame) << name;
    }
    const auto cats = [&] {
        std::vector<long> frames;
        for (json_t* a : run.all("effect"))
            if (str(a, "file") == "sounds/cat.mp3") frames.push_back(frameOf(a));
        return frames;
    }();
    // The loop below passes on an empty list, so a minimum number of sounds is required first.
    ASSERT_GT(cats.size(), 5u);
    // 160 frames are 5.333 s at 30 per second. The third sound, i = 2, is due at e + 60 + 320 = e
    // + 380.
    for (size_t i = 0; i < cats.size(); ++i) EXPECT_EQ(cats[i], e + 60 + 160 * long(i)) << "every 5.333 s";

    // Counting from the entry leaves out the taps on the main menu and the selection screen.
    const auto touches = touchFrames(run, size_t(entered));
    ASSERT_EQ(touches.size(), chain().size()) << "one frame of touches per step";
    for (size_t s = 0; s < chain().size(); ++s) {
        const Step& step = chain()[s];
        SCOPED_TRACE(step.name);
        const long f = touches[s].first;
        // Index of the first event behind the step's last touch. Events before it in the same
        // frame belong to the touches themselves, events from it on to the tick or later.
        const size_t after = touches[s].second + 1;
        // What the pick-up or the work started in the step's own frame.
        size_t begin = after;
        while (begin > 0 && frameOf(run.events[begin - 1].get()) == f) --begin;
        size_t end = after;   // the frame's tick runs what the touches started
        while (end < run.events.size() && frameOf(run.events[end].get()) == f) ++end;
        // Looks at all events of the step's frame, from begin up to but not including end, so it
        // finds a sound or animation whether the touch started it directly or the tick that
        // followed. A null field2 leaves the second pair out.
        auto inStepFrame = [&](const char* ev, const char* field, const std::string& value, const char* field2,
                               const std::string& value2) {
            for (size_t i = begin; i < end; ++i) {
                json_t* e = run.events[i].get();
                if (matches(e, ev, field, value) && (!field2 || str(e, field2) == value2)) return true;
            }
            return false;
        };
        if (step.restFrame >= 0) {
            bool paused = false;
            // The search ends at after, not at end: the timeline has to be held by the touches
            // themselves, before the frame's tick.
            for (size_t i = begin; i < after; ++i) {
                json_t* e = run.events[i].get();
                // The event's "frame" field is the position at which the timeline stands, 70 for
                // the shampoo, and not the game frame of the event.
                paused |= matches(e, "anim_pause", "target", "level1") &&
                          json_integer_value(json_object_get(e, "frame")) == step.restFrame;
            }
            EXPECT_TRUE(paused) << "held at " << step.restFrame;
        }
        if (step.sound) {
            EXPECT_TRUE(inStepFrame("effect", "file", step.sound, nullptr, "")) << step.sound;
        }
        if (step.kittyLoop) {
            EXPECT_TRUE(inStepFrame("anim", "target", "kitty1", "name", step.kittyLoop)) << step.kittyLoop;
        }

        // Each search starts where the previous mark was found, so the marks must come in the
        // order of the table as well as at their times. For the comb that is scissorCome at 1.6 s
        // and then scissorAni at 2.6 s.
        size_t from = after;
        for (const Mark& m : step.then) {
            SCOPED_TRACE(m.value);
            const long at = findFrom(run, from, m.ev, m.field, m.value);
            ASSERT_GE(at, 0);
            EXPECT_EQ(frameOf(run.events[size_t(at)].get()), frameAfterTouch(f, m.at));
            from = size_t(at);
        }
        // The next step opens only now: its prompt was never played before this step ended.
        const Mark& opening = step.then.back();
        // The first match in the whole run must be the same event as the first match after this
        // step. Sounds and layers are left out of this check; just the animation marks name a
        // step's prompt.
        if (std::string(opening.ev) == "anim") {
            EXPECT_EQ(findFrom(run, 0, opening.ev, opening.field, opening.value),
                      findFrom(run, after, opening.ev, opening.field, opening.value));
        }
    }

    // The kitty as the child left her.
    struct Layer {
        const char* path;
        bool visible;
        int opacity;
        // Null where the picture is not checked.
        const char* picture;
    };
    // The pictures follow from the choices in chain(): hair2 gives hairSelect/2.png, color3 on
    // that style hairs/2/3.png, and stone1 stone/1.png. The brush and bowl below take the colour's
    // number, 3. Another choice in the table needs other values here. Visibility and opacity are
    // separate: several worn-off layers are still visible nodes with opacity 0.
    const Layer layers[] = {
        {"kitty1/hairback", true, 0, nullptr},
        {"kitty1/hairFront_0", true, 0, nullptr},
        {"kitty1/waterDrops", true, 0, nullptr},
        {"kitty1/foam", true, 0, nullptr},
        {"kitty1/hairFront", false, 255, nullptr},
        {"kitty1/hairCut", true, 0, nullptr},
        {"kitty1/hairColor", true, 255, "hairSelect/2.png"},
        {"kitty1/hairColor_0", true, 255, "hairs/2/3.png"},
        {"kitty1/stone", true, 255, "stone/1.png"},
        {"kitty1_0/hairStraight", false, 255, nullptr},
        {"kitty1_0/hairCurl", true, 255, nullptr},
    };
    for (const Layer& l : layers) {
        SCOPED_TRACE(l.path);
        ASSERT_NE(node(run, l.path), nullptr);
        EXPECT_EQ(visible(run, l.path), l.visible);
        EXPECT_EQ(opacity(run, l.path), l.opacity);
        if (l.picture) {
            EXPECT_EQ(picture(run, l.path), l.picture);
        }
    }
    // The style sits where its anchor says (index 1).
    json_t* pos = json_object_get(node(run, "kitty1/hairColor"), "pos");
    EXPECT_NEAR(json_number_value(json_array_get(pos, 0)), 20.36, 1e-3);
    EXPECT_NEAR(json_number_value(json_array_get(pos, 1)), 64.7, 1e-3);
    EXPECT_EQ(picture(run, "level1/paintBrush"), "brush/3.png");
    EXPECT_EQ(picture(run, "level1/bowl"), "bowl/3.png");
    // Nobody tapped the camera, so reaching the end of the activity must not save a photo by
    // itself.
    EXPECT_EQ(run.indexOf("bridge_out", "name", "savePhoto"), -1);
}

// ---- Rubbing tools -----------------------------------------------------------------------------

TEST(HairStyleRubbing, ProgressCompletesOnThe251stCountedMoveAndOnlyMovesOverTheHeadCount) {
    // One drag held throughout, with a dump after 249, 250 and 251 moves over the head. The 20
    // moves elsewhere come before the first dump, so if they counted it would already show a full
    // bar.
    const std::string script = kToActivity +
                               "down @level1/shampoo\n"
                               "moves @level1/dummyHead 249\n"
                               "moves 800 150 20\n"   // off the head: no progress
                               "dump tree\n"
                               "moves @level1/dummyHead 1\n"
                               "dump tree\n"
                               "moves @level1/dummyHead 1\n"
                               "dump tree\n";
    const testing_support::Run run = runScript(script);
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const auto trees = run.all("tree");
    ASSERT_EQ(trees.size(), 3u);
    // The bar's fill is the x scale of bar1, from 0 for empty to 1 for full.
    auto bar = [&](size_t i) {
        json_t* n = findNode(json_object_get(trees[i], "root"), "level1/bar1");
        return json_number_value(json_array_get(json_object_get(n, "scale"), 0));
    };
    auto foam = [&](size_t i) {
        return json_integer_value(json_object_get(findNode(json_object_get(trees[i], "root"), "kitty1/foam"), "opacity"));
    };
    // A counted move adds 0.004, so 249 of them make 0.996, and each one also adds 1 to the foam's
    // opacity.
    EXPECT_LT(bar(0), 1.0);
    EXPECT_EQ(foam(0), 249);
    EXPECT_GE(bar(1), 1.0);   // 250 moves: full, the float sum holds 1.0000013
    EXPECT_LT(bar(1), 1.00001);
    EXPECT_EQ(foam(1), 250);
    EXPECT_EQ(run.indexOf("anim", "name", "showerAni"), -1) << "a full bar completes only on the next move";
    // The completing move empties and hides the bar for the next tool, and sets the foam to its
    // full 255 instead of the 251 that counting would give.
    EXPECT_EQ(bar(2), 0.0);
    EXPECT_EQ(foam(2), 255);
    EXPECT_FALSE(json_is_true(json_object_get(findNode(json_object_get(trees[2], "root"), "level1/bar"), "visible")));
}

TEST(HairStyleRubbing, ReleaseBeforeAFullBarKeepsTheProgressAndRefusesTouchesFor04s) {
    const std::string head = "@level1/dummyHead";
    // 0.4 s is 12 frames, and the tool is home in the tick of frame f + 11 for a release in frame
    // f. After "frames 11" the second press arrives just before that tick and is refused; after
    // one more frame the third is accepted. The final 1.5 s cover the 1.4 s until the shower's
    // prompt.
    const testing_support::Run run = runScript(kToActivity + "down @level1/shampoo\nmoves " + head + " 100\nup " + head +
                              "\nframes 11\ndown @level1/shampoo\nmoves " + head + " 5\nup " + head +
                              "\nframes 1\ndump tree\ndown @level1/shampoo\nmoves " + head + " 150\ndump tree\n" +
                              "moves " + head + " 1\nwait 1.5\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const auto trees = run.all("tree");
    ASSERT_EQ(trees.size(), 2u);
    auto at = [&](size_t t, const char* path, const char* field) {
        return json_object_get(findNode(json_object_get(trees[t], "root"), path), field);
    };
    // Home again, upright, the progress kept: the refused touch 11 frames after the release added nothing.
    EXPECT_NEAR(json_number_value(json_array_get(at(0, "level1/bar1", "scale"), 0)), 0.4, 1e-4);
    EXPECT_EQ(json_integer_value(at(0, "kitty1/foam", "opacity")), 100);
    EXPECT_NEAR(json_number_value(json_array_get(at(0, "level1/shampoo", "pos"), 0)), 94, 1e-3);
    EXPECT_NEAR(json_number_value(at(0, "level1/shampoo", "rotation")), 0.1, 1e-4);

    // One entry for each press since the entry, in order: the first drag, the refused one, and the
    // drag that goes on.
    std::vector<bool> claimed;
    long releaseFrame = -1;
    const long entered = run.indexOf("entered", "class", "GamePlaySceneHairStyle");
    for (size_t i = size_t(entered); i < run.events.size(); ++i) {
        json_t* t = run.events[i].get();
        if (matches(t, "touch", "phase", "began")) claimed.push_back(json_is_true(json_object_get(t, "claimed")));
        // Only the first release is kept, as the later ones say nothing about when the tool came
        // home.
        if (matches(t, "touch", "phase", "ended") && releaseFrame < 0) releaseFrame = frameOf(t);
    }
    EXPECT_EQ(claimed, (std::vector<bool>{true, false, true}));
    // The opening sequence has played shampooAni once already, so only those from the release on
    // are looked at, and the first of them is taken.
    long prompt = -1;
    for (json_t* a : run.all("anim"))
        if (str(a, "name") == "shampooAni" && frameOf(a) >= releaseFrame && prompt < 0) prompt = frameOf(a);
    EXPECT_EQ(prompt, frameAfterTouch(releaseFrame, 0.4)) << "the prompt comes back with the tool";

    // The second drag goes on from 100: 150 more moves fill the bar, the next one completes the step.
    EXPECT_EQ(json_integer_value(at(1, "kitty1/foam", "opacity")), 250);
    EXPECT_GE(run.indexOf("anim", "name", "showerAni"), 0);
}

TEST(HairStyleRubbing, EachCountedMoveShiftsTheToolsLayers) {
    struct Case {
        const char* tool;
        // The name of the row in chain(), needed by playUpTo(); tool is the node's name in the
        // scene.
        const char* step;
        std::vector<std::pair<const char*, int>> after10;   // layer opacities after ten counted moves
    };
    // Ten moves shift a layer by 10: one that appears goes from 0 to 10, one that wears off from
    // 255 to 245. The starting values come from the steps before, so the shower thins the foam
    // that the shampoo left at 255, and the towel the water that the shower left.
    const Case cases[] = {
        {"shampoo", "shampoo", {{"foam", 10}}},
        {"shower", "shower", {{"waterDrops", 10}, {"foam", 245}}},
        {"towel", "towel", {{"waterDrops", 245}}},
        {"comb", "comb", {{"hairFront", 10}, {"hairCut", 10}, {"hairFront_0", 245}, {"hairback", 245}}},
        {"paintBrush", "paint brush", {{"hairColor_0", 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // The drag is not released before the dump, so the progress bar is still on show.
        const testing_support::Run run = runScript(playUpTo(c.step) + "down @level1/" + c.tool + "\nmoves @level1/dummyHead 10\ndump tree\n");
        ASSERT_EQ(run.status, 0) << run.stderrText;
        for (const auto& [layer, value] : c.after10) EXPECT_EQ(opacity(run, std::string("kitty1/") + layer), value) << layer;
        // Ten moves of the 250 that fill the bar: 10 / 250 = 0.04.
        EXPECT_NEAR(scaleX(run, "level1/bar1"), 0.04, 1e-5);
        EXPECT_TRUE(visible(run, "level1/bar"));
    }
}

// ---- Contact tools -----------------------------------------------------------------------------

TEST(HairStyleContact, ScissorAndRollerActOnTheFirstMoveOverTheHeadAndIgnoreTheRelease) {
    struct Case {
        const char* tool;
        const char* step;
        const char* effectSound;
        const char* prompt;
    };
    const Case cases[] = {
        {"scissor", "scissor", "sounds/spa/scissor.mp3", "scissorAni"},
        {"rollerMachine", "roller", "sounds/spa/staitner.mp3", "rollerAni"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        const testing_support::Run run = runScript(playUpTo(c.step) + "down @level1/" + c.tool +
                                  "\nmove 800 150\nmoves @level1/dummyHead 1\nup @level1/dummyHead\nwait 1\n");
        ASSERT_EQ(run.status, 0) << run.stderrText;
        // Overwritten by each press, so it ends at the last one, which is the drag under test and
        // not one of the steps played to get there.
        long began = -1;
        for (size_t i = 0; i < run.events.size(); ++i)
            if (matches(run.events[i].get(), "touch", "phase", "began")) began = long(i);
        // The search starts at that press, so a sound from earlier in the run can't be taken for
        // this one.
        const long effect = findFrom(run, size_t(began), "effect", "file", c.effectSound);
        ASSERT_GE(effect, 0);
        // The difference is the number of moves made before the effect. Two means that both had
        // been delivered; an effect started by the move at (800, 150) would leave one of them
        // behind it and give 2 - 1 = 1.
        EXPECT_EQ(countFrom(run, size_t(began), "touch", "phase", "moved") - countFrom(run, size_t(effect), "touch", "phase", "moved"), 2)
            << "the move off the head does nothing, the first one over it starts the effect";
        // The release neither closes the gate nor sends the tool home with its prompt.
        EXPECT_EQ(countFrom(run, size_t(effect), "store", "key", "touchState"), 0);
        EXPECT_EQ(findFrom(run, size_t(effect), "anim", "name", c.prompt), -1);
    }
}

TEST(HairStyleRubbing, ToolsAndGridButtonsDoNothingBeforeTheirStep) {
    // Only the shampoo is open at this point; the comb, the first grid button and the roller
    // belong to later steps.
    const testing_support::Run run = runScript(kToActivity + "down @level1/comb\nmoves @level1/dummyHead 5\nup @level1/dummyHead\n" +
                              "tap @level1/btn1\ntap @level1/rollerMachine\nframes 1\ndump tree\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const long entered = run.indexOf("entered", "class", "GamePlaySceneHairStyle");
    // Picking up a tool holds the scene timeline, so no pause after the entry means that neither
    // the comb nor the roller was picked up.
    EXPECT_EQ(findFrom(run, size_t(entered), "anim_pause", "target", "level1"), -1);
    // A button that answers plays this sound. Searching from the entry keeps the menus passed on
    // the way out of the check.
    EXPECT_EQ(findFrom(run, size_t(entered), "effect", "file", "sounds/selection.mp3"), -1);
    EXPECT_EQ(run.indexOf("effect", "file", "sounds/spa/combing.mp3"), -1);
    json_t* comb = json_object_get(node(run, "level1/comb"), "pos");
    // The comb is still in its place, not carried to the head or on its way back.
    EXPECT_NEAR(json_number_value(json_array_get(comb, 0)), 731.13, 1e-3);
    EXPECT_FALSE(visible(run, "level1/grid2"));
    EXPECT_EQ(opacity(run, "kitty1/hairFront"), 0);
}

// ---- Choice grids ------------------------------------------------------------------------------

TEST(HairStyleGrids, OnlyTheShownPagesItemsCanBeChosen) {
    struct Case {
        const char* name;
        const char* step;
        std::string taps;   // items 1-3 share their places with items 4-6
        std::vector<std::pair<const char*, const char*>> pictures;
    };
    // Item n of page 1 lies where item n + 3 of page 2 does, so a tap aimed at one picks whichever
    // is on the page shown: hair5 on page 1 gives style 2, and hair2 on page 2 gives style 5. The
    // colour row plays the hair step first, which picks style 2, hence the folder in
    // hairs/2/4.png.
    const Case cases[] = {
        {"page 1 under a hidden page-2 item", "hair style", "tap @level1/btn1\ntap @level1/grid2/hair5\n",
         {{"kitty1/hairColor", "hairSelect/2.png"}, {"kitty1/hairColor_0", "hairSelect/2.png"}}},
        {"page 2", "hair style", "tap @level1/btn1\ntap @level1/grid2/upBtn\ntap @level1/grid2/hair2\n",
         {{"kitty1/hairColor", "hairSelect/5.png"}}},
        {"back to page 1", "hair style",
         "tap @level1/btn1\ntap @level1/grid2/upBtn\ntap @level1/grid2/downBtn\ntap @level1/grid2/hair6\n",
         {{"kitty1/hairColor", "hairSelect/3.png"}}},
        {"a colour of page 2 on style 2", "colour", "tap @level1/btn2\ntap @level1/grid2/upBtn\ntap @level1/grid2/color1\n",
         {{"kitty1/hairColor_0", "hairs/2/4.png"}, {"level1/paintBrush", "brush/4.png"}, {"level1/bowl", "bowl/4.png"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 3 s outlast the longest of these steps, the colour with its 2.5 s, so the last tap falls
        // on a grid that has finished its work.
        const testing_support::Run run = runScript(playUpTo(c.step) + c.taps + "wait 3\ntap @level1/grid2/upBtn\ndump tree\n");
        ASSERT_EQ(run.status, 0) << run.stderrText;
        for (const auto& [path, pic] : c.pictures) EXPECT_EQ(picture(run, path), pic) << path;
        EXPECT_FALSE(visible(run, "level1/grid2"));
        // The grid is closed for good: its buttons no longer answer.
        json_t* last = run.all("effect").back();
        // An answering button would have played the selection sound last.
        EXPECT_NE(str(last, "file"), "sounds/selection.mp3");
    }
}

TEST(HairStyleGrids, ASecondStoneBeforeTheTickReplacesTheFirst) {
    // A stone takes 0.5 s to settle. stone2 is tapped 5 frames after stone1 and is refused, and
    // after 0.6 s touches are taken again. stone3 on page 2 is then the sixth stone, which
    // replaces the first.
    const testing_support::Run run = runScript(playUpTo("hair stone") + "tap @level1/btn3\ntap @level1/grid2/stone1\nframes 5\n" +
                              "tap @level1/grid2/stone2\nwait 0.6\ntap @level1/grid2/upBtn\ntap @level1/grid2/stone3\n" +
                              "wait 0.6\ndump tree\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    EXPECT_EQ(picture(run, "kitty1/stone"), "stone/6.png");
    EXPECT_TRUE(visible(run, "kitty1/stone"));
    EXPECT_TRUE(visible(run, "level1/tickBtn"));
    EXPECT_TRUE(visible(run, "level1/grid2")) << "the stone grid stays open until the tick";
    // The tap during the first flight was refused.
    std::vector<bool> claimed;
    for (json_t* t : run.all("touch"))
        if (str(t, "phase") == "began") claimed.push_back(json_is_true(json_object_get(t, "claimed")));
    ASSERT_GE(claimed.size(), 5u);
    // The last five presses are btn3, stone1, stone2, upBtn and stone3; only stone2 falls into the
    // flight.
    EXPECT_EQ(std::vector<bool>(claimed.end() - 5, claimed.end()), (std::vector<bool>{true, true, false, true, true}));
}

// ---- Side controls -----------------------------------------------------------------------------

TEST(HairStyleControls, HomeAndNextLeaveAtAnyTime) {
    struct Case {
        const char* name;
        const char* tap;
        const char* scene;
        bool storesHandPointer;
    };
    // The side controls are tapped by position: home at (910, 50) and next at (910, 230).
    const Case cases[] = {
        {"home", "tap 910 50\n", "GamePlayScenceSelection", true},
        {"next", "tap 910 230\n", "GamePlaySceneSpa", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the middle of the shower step, with the shower held.
        const testing_support::Run run = runScript(playUpTo("shower") + "down @level1/shower\nmoves @level1/dummyHead 3\nup @level1/dummyHead\n" +
                                  "wait 0.5\n" + c.tap + "wait 1\n");
        ASSERT_EQ(run.status, 0) << run.stderrText;
        const auto taps = run.all("touch");
        // The tap is the script's last touch, so the last touch event carries its frame.
        const long tapFrame = frameOf(taps.back());
        json_t* next = run.all("scene").back();
        EXPECT_EQ(str(next, "class"), c.scene);
        EXPECT_EQ(frameOf(next), tapFrame) << "the switch starts with the tap";
        bool handPointer = false;
        for (json_t* e : run.all("store"))
            if (str(e, "key") == "HandPointerPosition") {
                handPointer = true;
                EXPECT_EQ(json_integer_value(json_object_get(e, "value")), 1);
            }
        // Only home stores the position. The whole run is searched, so the way through the menus
        // must not write the key either.
        EXPECT_EQ(handPointer, c.storesHandPointer);
        // Leaving in the middle must not count as finishing the activity.
        EXPECT_EQ(run.indexOf("layer", "class", "LevelUp"), -1);
    }
}

/// The first node of a tree event whose string field has the value, breadth first.
json_t* firstWith(json_t* tree, const char* field, const std::string& value) {
    // The vector is the queue: children are appended while the loop runs, so it goes by index, as
    // an iterator would not survive the growth. A node without children adds nothing, because
    // jansson gives size 0 for a null array. The returned pointer is borrowed from the tree and
    // lives no longer than the run.
    std::vector<json_t*> queue{json_object_get(tree, "root")};
    for (size_t i = 0; i < queue.size(); ++i) {
        if (str(queue[i], field) == value) return queue[i];
        json_t* kids = json_object_get(queue[i], "children");
        for (size_t k = 0; k < json_array_size(kids); ++k) queue.push_back(json_array_get(kids, k));
    }
    return nullptr;
}

TEST(HairStyleControls, APhotoHidesTheControlsAndBringsThemBackWhetherOrNotItIsSaved) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "capture ok" : "capture fail");
        // The outcome of the capture is set before the camera at (910, 110) is tapped. The first
        // dump and the first press on the shampoo come before the next tick, while the photo is
        // pending; the single frame completes it, and the second dump and press see the controls
        // back.
        const testing_support::Run run = runScript(kToActivity + (ok ? "capture ok\n" : "capture fail\n") +
                                  "tap 910 110\ndump tree\ndown @level1/shampoo\nup @level1/shampoo\nframes 1\n"
                                  "dump tree\ndown @level1/shampoo\n");
        ASSERT_EQ(run.status, 0) << run.stderrText;
        const auto trees = run.all("tree");
        ASSERT_EQ(trees.size(), 2u);
        auto shown = [](json_t* tree, const char* field, const char* value) {
            json_t* n = firstWith(tree, field, value);
            return n && json_is_true(json_object_get(n, "visible"));
        };
        for (const char* pic : {"home.png", "next.png", "camera.png"}) {
            EXPECT_FALSE(shown(trees[0], "picture", pic)) << pic << " during the photo";
            EXPECT_TRUE(shown(trees[1], "picture", pic)) << pic << " after it";
        }
        EXPECT_FALSE(shown(trees[0], "kind", "menu")) << "sound button during the photo";
        EXPECT_TRUE(shown(trees[1], "kind", "menu")) << "sound button after it";
        std::vector<bool> claimed;
        for (json_t* t : run.all("touch"))
            if (str(t, "phase") == "began") claimed.push_back(json_is_true(json_object_get(t, "claimed")));
        // The last three presses are the camera, the shampoo during the photo and the shampoo
        // after it; those before them come from the way into the activity.
        ASSERT_GE(claimed.size(), 3u);
        EXPECT_FALSE(claimed[claimed.size() - 3]) << "the camera tap itself is not claimed";
        EXPECT_FALSE(claimed[claimed.size() - 2]) << "refused until the capture completes";
        EXPECT_TRUE(claimed.back());

        json_t* capture = run.first("capture", "file", "GalleryImageName.png");
        ASSERT_NE(capture, nullptr);
        EXPECT_EQ(json_is_true(json_object_get(capture, "ok")), ok);
        // savePhoto goes out only for a capture that succeeded, while the controls return in both
        // cases.
        EXPECT_EQ(run.indexOf("bridge_out", "name", "savePhoto") >= 0, ok);
        json_t* layer = json_array_get(json_object_get(json_object_get(trees[1], "root"), "children"), 0);
        json_t* scale = json_object_get(layer, "scale");
        // The layer must stand at its exact normal scale again once the photo is done.
        EXPECT_EQ(json_number_value(json_array_get(scale, 0)), 1.0);
        EXPECT_EQ(json_number_value(json_array_get(scale, 1)), 1.0);
    }
}

// ---- The trail particle ------------------------------------------------------------------------

class HairStyleTrailTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_NE(run<game::GamePlaySceneHairStyle>(game::GamePlaySceneHairStyle::createScene()), nullptr);
    }
    engine::ParticleSystem* trail() const { return dynamic_cast<engine::ParticleSystem*>(node("trailParticle")); }
};

TEST_F(HairStyleTrailTest, TheTowelLeavesTheTrailRunningEveryOtherToolStopsIt) {
    const std::pair<const char*, bool> tools[] = {
        {"level1/shampoo", false}, {"level1/shower", false}, {"level1/towel", true}, {"level1/comb", false}};
    frames(75);   // the opening sequence has opened the shampoo
    auto& events = engine_->events();
    for (const auto& [tool, keepsTrail] : tools) {
        SCOPED_TRACE(tool);
        ASSERT_TRUE(events.touchBegan(at(tool)));
        ASSERT_NE(trail(), nullptr);
        EXPECT_TRUE(trail()->isActive()) << "every touch starts the trail";
        const engine::Vec2 head = at("level1/dummyHead");
        for (int i = 0; i < 251; ++i) {
            events.touchMoved(head + engine::Vec2{i % 2 ? 8.0f : -8.0f, 0});
            if (i == 0) {
                EXPECT_EQ(trail()->isActive(), keepsTrail);
            }
        }
        events.touchEnded(head);
        EXPECT_FALSE(trail()->isActive()) << "the end of the touch stops it";
        frames(90);   // the next step is open (at most 2.6 s)
    }
    engine::Node* combed = node("level1/kitty1")->find("hairFront");
    ASSERT_NE(combed, nullptr);
    EXPECT_EQ(combed->opacity(), 255) << "all four steps were done";
}

}  // namespace

namespace {

// ---- Picking up the scissors --------------------------------------------------------------------

class HairStyleScissors : public testing_support::GameTest {
protected:
    /// Ticks until the scene timeline starts the named animation.
    bool untilAnim(const char* name) {
        const size_t from = mark();
        return until([&] { return !since(from, "anim", "name", name).empty(); });
    }
};

TEST_F(HairStyleScissors, TheScissorsAreUnderTheFingerAndTheCombStaysAway) {
    ASSERT_NE(run<game::GamePlaySceneHairStyle>(game::GamePlaySceneHairStyle::createScene()), nullptr);
    const std::pair<const char*, const char*> steps[] = {
        {"level1/shampoo", "showerAni"}, {"level1/shower", "towelAni"}, {"level1/towel", "combAni"},
        {"level1/comb", "scissorAni"}};
    ASSERT_TRUE(untilAnim("shampooAni"));
    for (const auto& [tool, next] : steps) {
        SCOPED_TRACE(tool);
        seconds(0.2);
        rub(tool, "level1/dummyHead", 251);
        ASSERT_TRUE(untilAnim(next));
    }
    seconds(0.5);
    const engine::Vec2 comb = node("level1/comb")->position();
    const engine::Vec2 finger = at("level1/scissor");
    ASSERT_TRUE(down(finger));
    frames(1);
    EXPECT_TRUE(node("level1/scissor")->worldBoundingBox().contains(finger)) << "the scissors left the finger";
    EXPECT_EQ(node("level1/comb")->position().x, comb.x) << "the comb came back";
    EXPECT_EQ(node("level1/comb")->position().y, comb.y);
}

}  // namespace
