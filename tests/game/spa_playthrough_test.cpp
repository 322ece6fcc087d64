// The spa played headless from the selection screen to the level-complete popup, read back from the
// trace: every step in order with its voice lines, animations, sounds and delays.

#include <gtest/gtest.h>
#include <jansson.h>

#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace {

using testing_support::findNode;
using testing_support::frameOf;
using testing_support::str;

/// One expected trace event: its kind, up to two fields it must have ("*" ending a value: a prefix),
/// and how many frames after the one before it must come (-1: any time later).
struct Mark {
    // The kind is compared exactly, while the two field values below may end in a star.
    const char* ev;
    // A null key leaves that condition out; its value is then not looked at.
    const char* k1 = nullptr;
    const char* v1 = nullptr;
    const char* k2 = nullptr;
    const char* v2 = nullptr;
    // Counted from the frame of the mark before it, so 0 asks for the same frame.
    int after = 0;
};

Mark effect(const char* file, int after = 0) { return {"effect", "file", file, nullptr, nullptr, after}; }
// The loop field is a boolean in the trace; field() turns it into the text "true" for this
// comparison.
Mark looped(const char* file, int after = 0) { return {"effect", "file", file, "loop", "true", after}; }
// Animations of the scene and of the kitty are the same kind of event and are told apart by their
// target, so equal names such as an "ani2" on another node do not match.
Mark scene(const char* anim, int after = 0) { return {"anim", "target", "root", "name", anim, after}; }
Mark kitty(const char* anim, int after = 0) { return {"anim", "target", "kitty1", "name", anim, after}; }
// Expects an animation held at a given frame. The frame is written as text because field() gives
// integers back as text.
Mark rest(const char* target, const char* frame, int after = 0) {
    return {"anim_pause", "target", target, "frame", frame, after};
}
// Has no field conditions, so the next stop event of whatever kind satisfies it.
Mark stopAll(int after = 0) { return {"effect_stop", nullptr, nullptr, nullptr, nullptr, after}; }
/// The click of a tap or a pick-up: the first thing a step does, whenever the child gets to it.
Mark picked() { return effect("sounds/selection.mp3", -1); }
// Accepts any file in the expressions folder, so the test does not depend on which one is played.
Mark expression(int after = 0) { return effect("sounds/expressions/*", after); }

// Brings strings, integers and booleans to text so that marks can be plain string literals: 120
// becomes "120". A missing key or another JSON type gives an empty string.
std::string field(json_t* e, const char* key) {
    json_t* v = json_object_get(e, key);
    if (json_is_string(v)) return json_string_value(v);
    if (json_is_integer(v)) return std::to_string(json_integer_value(v));
    if (json_is_boolean(v)) return json_is_true(v) ? "true" : "false";
    return "";
}

bool fits(const std::string& have, const char* want) {
    const std::string w = want;
    if (!w.empty() && w.back() == '*') return have.compare(0, w.size() - 1, w, 0, w.size() - 1) == 0;
    return have == w;
}

bool matches(json_t* e, const Mark& m) {
    // The null tests come first and stop the evaluation, so fits() is not handed a null value.
    return str(e, "ev") == m.ev && (!m.k1 || fits(field(e, m.k1), m.v1)) && (!m.k2 || fits(field(e, m.k2), m.v2));
}

std::string describe(const Mark& m) {
    std::string d = m.ev;
    if (m.k1) d += std::string(" ") + m.k1 + "=" + m.v1;
    if (m.k2) d += std::string(" ") + m.k2 + "=" + m.v2;
    return d;
}

/// A step as the script plays it, and what the trace must show for it.
struct Step {
    // Also the key by which the opacity table refers to the step.
    const char* title;
    std::vector<std::string> lines;   // script lines of the child's action
    // Has to cover the delays of the marks below, or the next action would come before its tool is
    // ready.
    double wait;                      // seconds until the next step is open
    std::vector<Mark> marks;
};

std::vector<std::string> tapOn(const char* node) { return {std::string("tap @") + node}; }
// A rub is one unbroken gesture: the tool is picked up, moved 251 times over the target and
// released there.
std::vector<std::string> rubOn(const char* tool, const char* target) {
    return {std::string("down @") + tool, std::string("moves @") + target + " 251", std::string("up @") + target};
}

/// What every rubbing step shows up to its completion, all in the frame of the 251st move.
std::vector<Mark> rubbing(const char* restFrame, const char* sound, const char* kittyAction, bool makeup) {
    // The click may come at any time, but the marks after it all carry a delay of 0, so picking up
    // and completion must fall in one traced frame.
    std::vector<Mark> m{picked()};
    // Steps that hold no scene frame or start no kitty animation pass null, which leaves the mark
    // out instead of expecting an empty one. Teeth brushing does so for both.
    if (restFrame) m.push_back(rest("root", restFrame));
    m.push_back(looped(sound));
    if (kittyAction) m.push_back({"anim", "target", "kitty1", "name", kittyAction, 0});
    m.push_back(stopAll());
    m.push_back(effect("sounds/completion.mp3"));
    if (makeup) m.push_back(effect("sounds/makeup/1.mp3"));
    return m;
}

std::vector<Mark> operator+(std::vector<Mark> a, const std::vector<Mark>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A sequence begun by a touch makes its first step in the frame the touch is traced with, so its
// first wait shows one frame shorter than its length; later waits show their full length.
const std::vector<Step>& chain() {
    // The marks of a step must stand in trace order, even those in the same frame, because the
    // search moves forward. For the toothpaste the delays are 19 + 30 + 20 = 69 frames, or 2.3 s,
    // which fits in its wait of 3.0 s; the 19 is a wait of 20 frames shortened by the touch.
    static const std::vector<Step> steps{
        {"toothpaste", tapOn("paste"), 3.0,
         {picked(), scene("pasteDrop"), effect("sounds/spa/paste.mp3", 19), stopAll(30),
          effect("sounds/completion.mp3"), kitty("teethAni", 20), expression()}},
        {"teeth brushing", rubOn("brush", "dummyteeth"), 1.6,
         rubbing(nullptr, "sounds/spa/rubbing-sound.mp3", nullptr, true) + std::vector<Mark>{expression(11), scene("showerAni", 30)}},
        {"teeth rinse", rubOn("shower", "dummyHead"), 1.6,
         rubbing("120", "sounds/spa/shower.mp3", "ani2", true) +
             std::vector<Mark>{kitty("ani1", 11), expression(), scene("towelAni", 30), effect("sounds/spa/speaking/towel.mp3")}},
        {"teeth drying", rubOn("towel", "dummyHead"), 4.6,
         rubbing("170", "sounds/spa/towel.mp3", nullptr, false) +
             std::vector<Mark>{expression(11), scene("toolsGo", 30), scene("bgChange", 30), scene("shampooAni", 30)}},
        {"shampoo", rubOn("shampoo", "dummyHead_0"), 1.6,
         rubbing("320", "sounds/spa/drop.mp3", "ani2", true) +
             std::vector<Mark>{kitty("ani1", 11), expression(), scene("showerAni2", 30)}},
        {"fur rinse", rubOn("shower2", "dummyHead_0"), 1.6,
         rubbing("370", "sounds/spa/shower.mp3", "ani2", true) +
             std::vector<Mark>{kitty("ani1", 11), expression(), scene("towelAni2", 30), effect("sounds/spa/speaking/towel.mp3")}},
        {"fur drying", rubOn("towel2", "dummyHead_0"), 1.6,
         rubbing("420", "sounds/spa/towel.mp3", nullptr, false) +
             std::vector<Mark>{expression(11), kitty("ani1"), scene("seamerAni", 30)}},
        {"steam", rubOn("steamer", "dummyHead_0"), 3.4,
         rubbing("470", "sounds/spa/staitner.mp3", "ani4", true) +
             std::vector<Mark>{kitty("ani1", 5), expression(), scene("oilCome", 60), scene("oilAni", 30),
                               effect("sounds/spa/speaking/oil.mp3")}},
        {"oil", rubOn("oil", "dummyHead_0"), 1.6,
         rubbing("570", "sounds/spa/drop.mp3", "ani2", true) +
             std::vector<Mark>{kitty("ani1", 11), expression(), scene("handRubAni1", 30),
                               effect("sounds/spa/speaking/handRub.mp3")}},
        {"oil rub", rubOn("handRub", "dummyHead_0"), 1.4,
         rubbing("620", "sounds/spa/rubbing-sound.mp3", nullptr, false) +
             std::vector<Mark>{kitty("ani2", 5), expression(), scene("conditionerAni", 30),
                               effect("sounds/spa/speaking/conditioner.mp3")}},
        {"conditioner", rubOn("conditioner", "dummyHead_0"), 1.6,
         rubbing("720", "sounds/spa/drop.mp3", "ani2", true) +
             std::vector<Mark>{kitty("ani1", 11), expression(), scene("handRubAni2", 30),
                               effect("sounds/spa/speaking/handRub.mp3")}},
        {"conditioner rub", rubOn("handRub", "dummyHead_0"), 2.4,
         rubbing("770", "sounds/spa/rubbing-sound.mp3", nullptr, false) +
             std::vector<Mark>{kitty("ani2", 5), expression(), scene("dryerCme", 30), rest("kitty1", "300", 30),
                               effect("sounds/spa/speaking/dryer.mp3")}},
        {"dryer", tapOn("dryer/dryerBtn"), 10.0,
         {picked(), scene("dryerOn"), rest("kitty1", "300"),
          looped("sounds/spa/dryer.mp3", 29), stopAll(150), effect("sounds/completion.mp3"), kitty("ani2", 20),
          expression(), rest("kitty1", "0", 30), kitty("tableCome"), scene("sinkCome"), kitty("breathing1", 30),
          scene("soapCome2"), scene("soappAni2", 30)}},
        {"soap", rubOn("soap", "dummyHands"), 1.6,
         rubbing("1200", "sounds/spa/bubbles.mp3", nullptr, true) + std::vector<Mark>{expression(11)}},
        {"tub", tapOn("dummyTab"), 8.0,
         {picked(), kitty("waterFall"), looped("sounds/spa/tab.mp3"), stopAll(149),
          effect("sounds/completion.mp3"), rest("kitty1", "749", 20), expression(),
          effect("sounds/star-particles-2.mp3", 60), {"layer", "class", "LevelUp"}}},
    };
    return steps;
}

/// Opacities of the kitty's layers (and of the head glow) after a step, from the step's own dump.
struct Opacity {
    // Must equal a title in chain(). A row with a title that is not there would be passed over
    // without a check.
    const char* step;
    const char* path;
    int value;
};
constexpr const char* kFace = "root/kitty1/centreBone/faceBone/";
const std::vector<Opacity>& opacities() {
    // These strings are static because the table keeps pointers into them; as locals they would be
    // gone after the first call while the table lives on.
    static const std::string face = kFace, bone = face + "hairBone/foamBone/";
    static const std::string arm = "root/kitty1/centreBone/leftArmBone1/leftArmBone2/foam";
    static const std::string dust = face + "dustteeth", foamT = face + "foamteeth", waterT = face + "waterteeth";
    static const std::string foam = bone + "foam", drops = bone + "waterDrops", oil = bone + "oil", gel = bone + "gel";
    // The rows trace each layer coming and going: foamteeth is 255 after the brushing and 0 after
    // the rinse, which in turn brings waterteeth to 255. A step lists just the layers it is meant
    // to change, apart from the closing check after the tub.
    static const std::vector<Opacity> table{
        {"toothpaste", dust.c_str(), 255},       {"teeth brushing", dust.c_str(), 0},
        {"teeth brushing", foamT.c_str(), 255},  {"teeth rinse", foamT.c_str(), 0},
        {"teeth rinse", waterT.c_str(), 255},    {"teeth drying", waterT.c_str(), 0},
        {"shampoo", foam.c_str(), 255},          {"fur rinse", foam.c_str(), 0},
        {"fur rinse", drops.c_str(), 255},       {"fur drying", drops.c_str(), 0},
        {"steam", "root/dummyHead_0", 0},        {"oil rub", oil.c_str(), 0},
        {"conditioner rub", gel.c_str(), 0},     {"soap", arm.c_str(), 255},
        // the tub washes the soap off: at the end every layer is clear again
        {"tub", arm.c_str(), 0},   {"tub", dust.c_str(), 0},   {"tub", foamT.c_str(), 0},
        {"tub", waterT.c_str(), 0}, {"tub", foam.c_str(), 0},  {"tub", drops.c_str(), 0},
        {"tub", oil.c_str(), 0},   {"tub", gel.c_str(), 0},    {"tub", "root/dummyHead_0", 0},
    };
    return table;
}

class SpaPlaythrough : public ::testing::Test {
protected:
    // The whole spa is played once for the suite, since the tests merely read the same trace. One
    // script is built from chain(), so the actions played and the marks expected come from the
    // same table.
    static void SetUpTestSuite() {
        std::string script = "wait 6\ntap @playBtn\nwait 6\ntap @btn2\nwait 7.5\n";
        for (const Step& s : chain()) {
            for (const std::string& line : s.lines) script += line + "\n";
            // One tree is dumped after each step's wait, so the nth tree belongs to the nth step.
            // The opacity test relies on this pairing.
            script += "wait " + std::to_string(s.wait) + "\ndump tree\n";
        }
        // The extra 12 s are 360 frames, enough for at least two mews spaced 160 frames apart
        // after the popup has opened.
        script += "wait 12\n";
        run_ = new testing_support::Run(testing_support::runScript(script));
    }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    static const testing_support::Run& run() { return *run_; }

    // A pointer, so that the game is run when the suite starts and not during static
    // initialization of the program.
    static testing_support::Run* run_;
};
testing_support::Run* SpaPlaythrough::run_ = nullptr;

// Checks the exit status and the way in first, so that a script that went astray before the spa is
// recognised apart from a wrong step.
TEST_F(SpaPlaythrough, ReachesTheSpaFromTheSelectionScreen) {
    ASSERT_EQ(run().status, 0) << run().stderrText;
    ASSERT_NE(run().first("entered", "class", "GamePlayScenceSelection"), nullptr);
    ASSERT_NE(run().first("entered", "class", "GamePlaySceneSpa"), nullptr);
    EXPECT_LT(run().indexOf("entered", "class", "GamePlayScenceSelection"),
              run().indexOf("entered", "class", "GamePlaySceneSpa"));
}

// Joins the opening and all steps into one list of marks and walks the trace once. Events that
// match no mark are skipped, so the trace may hold more than is listed.
TEST_F(SpaPlaythrough, EveryStepShowsInOrderWithItsSoundsAnimationsAndDelays) {
    const long entered = run().indexOf("entered", "class", "GamePlaySceneSpa");
    ASSERT_GE(entered, 0);
    const auto& events = run().events;

    // The opening: 0.7 s after the entry its voice and the tools, 1.3 s later the toothpaste's voice line.
    std::vector<std::pair<const char*, Mark>> marks{
        {"opening", effect("sounds/spa/speaking/start1.mp3", 21)},
        {"opening", scene("toolsCome")},
        {"opening", effect("sounds/spa/speaking/paste.mp3", 39)},
    };
    for (const Step& s : chain())
        for (const Mark& m : s.marks) marks.push_back({s.title, m});

    size_t i = size_t(entered);
    long previous = frameOf(events[i].get());
    for (const auto& [title, m] : marks) {
        SCOPED_TRACE(std::string(title) + ": " + describe(m));
        // The search begins after the last match, so one event cannot satisfy two marks and two
        // equal marks need two events.
        size_t j = i + 1;
        while (j < events.size() && !matches(events[j].get(), m)) ++j;
        // Ends the test, because without a match there is no place from which the following marks
        // could be searched or timed.
        ASSERT_LT(j, events.size()) << "missing, or out of order";
        const long f = frameOf(events[j].get());
        // The difference is left unchecked for -1, which covers the clicks that depend on when the
        // script acts.
        if (m.after >= 0) {
            EXPECT_EQ(f - previous, m.after);
        }
        // The next delay is measured from the frame really found, so one late event gives one
        // failure and does not shift all those after it.
        previous = f;
        i = j;
    }
}

TEST_F(SpaPlaythrough, KittyLayersReachTheirFinalOpacities) {
    const auto trees = run().all("tree");
    // Guards the pairing by index below: a missing dump would compare steps with the wrong trees.
    ASSERT_EQ(trees.size(), chain().size());
    for (size_t s = 0; s < chain().size(); ++s) {
        json_t* root = json_object_get(trees[s], "root");
        for (const Opacity& o : opacities()) {
            // Compared as strings, since comparing the two char pointers would test addresses and
            // not titles.
            if (std::string(o.step) != chain()[s].title) continue;
            json_t* n = findNode(root, o.path);
            ASSERT_NE(n, nullptr) << o.path;
            EXPECT_EQ(json_integer_value(json_object_get(n, "opacity")), o.value) << o.step << ": " << o.path;
        }
    }
    // The popup is open by the last dump, yet the scene beneath it is still the spa.
    EXPECT_EQ(str(trees.back(), "scene"), "GamePlaySceneSpa");
}

TEST_F(SpaPlaythrough, SecondKittyKeepsMewingEvery5333msUnderThePopup) {
    const long popup = run().indexOf("layer", "class", "LevelUp");
    ASSERT_GE(popup, 0);
    std::vector<long> mews;
    // Starts at the popup, so the mews counted are those heard while it covers the scene.
    for (size_t i = size_t(popup); i < run().events.size(); ++i)
        if (matches(run().events[i].get(), effect("sounds/cat.mp3"))) mews.push_back(frameOf(run().events[i].get()));
    // Two are needed for a single gap; with fewer, the loop below would check nothing and pass.
    ASSERT_GE(mews.size(), 2u);
    // 5333 ms at 30 frames per second is 159.99 frames, so neighbouring mews lie 160 frames apart.
    for (size_t i = 1; i < mews.size(); ++i) EXPECT_EQ(mews[i] - mews[i - 1], 160);
}

}  // namespace
