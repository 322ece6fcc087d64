// The room-cleaning activity: in an engine built by the test (exact frames, inner state), and
// through the real binary from launch to the level-complete popup.

#include <gtest/gtest.h>
#include <jansson.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/headless/services.h"
#include "game/activities/cleaning/GamePlaySceneCleaning.h"
#include "tests/support/game_fixture.h"
#include "tests/support/scenario.h"

namespace {

using engine::Vec2;
using game::GamePlaySceneCleaning;
using testing_support::frameOf;
using testing_support::str;
using testing_support::JsonPtr;

// ---- The room tidied by a child: one gesture table for both ways of playing ---------------------

struct Gesture {
    // Tap presses and releases on one node, Drag moves in a straight line from one node to
    // another, and Rub presses on one node, then moves about over another and releases there.
    enum Kind { Tap, Drag, Rub } kind;
    std::string from, to;   // node names; Rub: from is tapped, to is rubbed
    // Number of move events between press and release; taps pass 0.
    int moves;
    double waitAfter;       // seconds
};

// Each move adds 0.004 to the bar, so 250 moves fill it and one more completes the stage.
constexpr int kFullBar = 251;   // qualifying moves from an empty bar to a completed stage

struct CollectionStage {
    int stage;
    const char* item;
    int count;
    const char* target;
    // Added to the 1.2 s that follows every drop. For trash that makes 1.2 + 3.2 = 4.4 s, or 132
    // frames, which covers the 126 frames until btn2 can be taken.
    double settle;   // extra wait after the last drop, until the next stage opens
};

// Node names are the item text plus a number from 1 to count, for example trash1 to trash6, so the
// spelling here has to match the scene's nodes.
const CollectionStage kCollectionStages[] = {
    {1, "trash", 6, "dustBin", 3.2}, {2, "cloth", 5, "basket", 1.7},      {7, "flower", 4, "dummyFlower", 2.2},
    {8, "blub", 5, "dummyBlub", 2.7}, {9, "coton", 4, "dummyPillow", 1.7},
};

struct RubStage {
    int stage;
    const char* picked;
    const char* rubbed;
    double settle;   // the tool's ending
};

// The waits must outlast the tool's ending. For the spider it takes 78 frames after release, and
// 2.8 s gives 84.
const RubStage kRubStages[] = {
    {3, "btn3", "dust", 1.6}, {4, "btn4", "water", 1.8}, {5, "btn5", "spider", 2.8}, {6, "sponge", "dummyMirror", 2.8},
};

/// What a child does in stage 1..11, ending when the next stage can be taken.
std::vector<Gesture> stageGestures(int stage) {
    // A stage is looked up in both tables and in the two needle cases; a number found in none of
    // them yields an empty list.
    std::vector<Gesture> g;
    for (const CollectionStage& c : kCollectionStages) {
        if (c.stage != stage) continue;
        // Stages 1 and 2 start with a tap on their task button. The other collections open by
        // themselves when the stage before them ends.
        if (stage <= 2) g.push_back({Gesture::Tap, "btn" + std::to_string(stage), "", 0, 1.5});
        // Items go in ascending order because only the next one in turn can be picked up. The 1.2
        // s after a drop is 36 frames, enough for the following item to become available.
        for (int k = 1; k <= c.count; ++k) g.push_back({Gesture::Drag, c.item + std::to_string(k), c.target, 10, 1.2});
        // Extends the last drag's wait, so the list ends with the next stage ready to be taken.
        g.back().waitAfter += c.settle;
    }
    for (const RubStage& r : kRubStages)
        if (r.stage == stage) g.push_back({Gesture::Rub, r.picked, r.rubbed, kFullBar, r.settle});
    // The first sewing step re-enables the needle after 189 frames, and 6.5 s is 195. The second
    // brings the popup after 243 frames, and 8.3 s is 249.
    if (stage == 10) g.push_back({Gesture::Tap, "needle", "", 0, 6.5});
    if (stage == 11) g.push_back({Gesture::Tap, "needle", "", 0, 8.3});
    return g;
}

// Writes a gesture as script text for the real binary. CleaningRoom::perform plays the same
// gesture on an engine in the test, so a change to one kind belongs in both.
std::string scriptLine(const Gesture& g) {
    std::ostringstream s;
    switch (g.kind) {
    case Gesture::Tap: s << "tap @" << g.from << "\n"; break;
    case Gesture::Drag: s << "drag @" << g.from << " @" << g.to << " " << g.moves << "\n"; break;
    case Gesture::Rub:
        // The tool is pressed at its own node and released over the rubbed one, so the moves in
        // between all belong to a single hold.
        s << "down @" << g.from << "\nmoves @" << g.to << " " << g.moves << "\nup @" << g.to << "\n";
        break;
    }
    s << "wait " << g.waitAfter << "\n";
    return s.str();
}

/// From launch to the room, its overlay gone.
const char* kToTheRoom =
    "wait 6\n"
    "tap @playBtn\n"
    "wait 6\n"
    "tap @btns/btn3\n"
    "wait 7\n";

// The script starts at launch, so the route to the room comes first. With lastStage 0 the result
// is that route alone.
std::string scriptThrough(int lastStage) {
    std::string s = kToTheRoom;
    for (int stage = 1; stage <= lastStage; ++stage)
        for (const Gesture& g : stageGestures(stage)) s += scriptLine(g);
    return s;
}

// ---- In an engine built by the test -------------------------------------------------------------

class CleaningRoom : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        room_ = run<GamePlaySceneCleaning>(GamePlaySceneCleaning::createScene());
        ASSERT_NE(room_, nullptr);
        seconds(6.5);   // the loading overlay is gone
    }

    void drag(const std::string& from, const std::string& to, int moves = 10) {
        const Vec2 a = at(from), b = at(to);
        down(a);
        for (int i = 1; i <= moves; ++i) move(a + (b - a) * (float(i) / float(moves)));
        up(b);
    }
    void rubOver(const std::string& name, int n) { moves(at(name), n); }
    void perform(const Gesture& g) {
        switch (g.kind) {
        case Gesture::Tap: tap(g.from.c_str()); break;
        case Gesture::Drag: drag(g.from, g.to, g.moves); break;
        case Gesture::Rub:
            down(at(g.from));
            rubOver(g.to, g.moves);
            up(at(g.to));
            break;
        }
        seconds(g.waitAfter);
    }
    void playStages(int first, int last) {
        for (int stage = first; stage <= last; ++stage)
            for (const Gesture& g : stageGestures(stage)) perform(g);
    }

    float fill() const { return node("bar1")->scaleX(); }

    GamePlaySceneCleaning* room_ = nullptr;
};

// -- Collections

TEST_F(CleaningRoom, AnItemNotYetAvailableClaimsTheTouchAndStaysPut) {
    // Opens the trash stage; the bin has arrived and trash1 is the one item in turn after 1.5 s.
    tap("btn1");
    seconds(1.5);
    ASSERT_TRUE(room_->itemAvailable(GamePlaySceneCleaning::Trash, 1));

    const Vec2 before = node("trash2")->position();
    const size_t m = mark();
    // The press is claimed although trash2 is not in turn. The full path to the bin follows, so an
    // item that was wrongly picked up would visibly have moved.
    EXPECT_TRUE(down(at("trash2")));
    for (int i = 1; i <= 10; ++i) move(before + (at("dustBin") - before) * (float(i) / 10));
    up(at("dustBin"));
    seconds(1.2);

    EXPECT_EQ(node("trash2")->position(), before);
    EXPECT_FALSE(room_->itemDragging(GamePlaySceneCleaning::Trash, 2));
    // A real pick pauses the scene timeline and plays a sound, so neither event may appear.
    EXPECT_TRUE(since(m, "anim_pause").empty());
    EXPECT_TRUE(since(m, "effect").empty());
    EXPECT_TRUE(room_->itemAvailable(GamePlaySceneCleaning::Trash, 1));
}

TEST_F(CleaningRoom, AReleasedItemSlidesHomeAndCanBeTakenAgain) {
    tap("btn1");
    seconds(1.5);
    const Vec2 home = room_->homePosition(GamePlaySceneCleaning::Trash, 1);
    down(at("trash1"));
    for (Vec2 p : {Vec2{400, 450}, Vec2{420, 460}}) move(p);
    up({420, 460});
    // Releasing away from the bin closes the gate for the length of the slide.
    EXPECT_FALSE(gateOpen());
    const size_t m = mark();
    // The slide takes 0.2 s, which is 6 frames: after five the item is still on its way, and with
    // the sixth it is home, highlighted and the gate is open.
    frames(5);
    EXPECT_NE(node("trash1")->position(), home);
    EXPECT_TRUE(since(m, "anim", "name", "itemAni1").empty()) << "the highlight waits for the slide";
    EXPECT_FALSE(gateOpen());
    frames(1);
    EXPECT_EQ(node("trash1")->position(), home);
    EXPECT_EQ(since(m, "anim", "name", "itemAni1").size(), 1u);
    EXPECT_TRUE(gateOpen());
    EXPECT_TRUE(room_->itemAvailable(GamePlaySceneCleaning::Trash, 1));

    // A drop on the bin uses the item up at once, while trash2 gets its turn within 1.1 s, or 33
    // frames.
    drag("trash1", "dustBin");
    EXPECT_FALSE(room_->itemAvailable(GamePlaySceneCleaning::Trash, 1));
    seconds(1.1);
    EXPECT_TRUE(room_->itemAvailable(GamePlaySceneCleaning::Trash, 2));
}

TEST_F(CleaningRoom, HomePositionsAreTakenWhenTheStageOpensNotAtCreation) {
    // Item numbers start at 1. Until the stage opens, every home position is the zero vector.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(room_->homePosition(GamePlaySceneCleaning::Trash, k), (Vec2{})) << k;
    tap("btn1");
    seconds(1.5);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(room_->homePosition(GamePlaySceneCleaning::Trash, k), node("trash" + std::to_string(k))->position())
            << k;
    EXPECT_EQ(room_->homePosition(GamePlaySceneCleaning::Clothes, 1), (Vec2{})) << "clothes not opened yet";
}

TEST_F(CleaningRoom, TouchesAreRefusedWhileTheGateIsClosedAndClaimedElsewhere) {
    // With the gate open the room claims a press even where there is nothing to pick.
    EXPECT_TRUE(down({700, 560})) << "a touch on nothing is claimed";
    up({700, 560});
    tap("btn1");
    seconds(1.5);
    down(at("trash1"));
    // Dropping the item off its target starts the slide that closes the gate.
    move({400, 450});
    up({400, 450});
    ASSERT_FALSE(gateOpen());   // the item is sliding home
    const size_t m = mark();
    EXPECT_FALSE(down(at("trash1")));
    EXPECT_FALSE(room_->itemDragging(GamePlaySceneCleaning::Trash, 1));
    EXPECT_TRUE(since(m, "effect").empty());
    // Six frames, just the length of the slide, after which the same press succeeds.
    seconds(0.2);
    EXPECT_TRUE(down(at("trash1")));
    EXPECT_TRUE(room_->itemDragging(GamePlaySceneCleaning::Trash, 1));
    up(at("trash1"));
}

// -- Rubbing tools

struct ToolCase {
    // One row per rubbing stage. What is rubbed and what fades can differ: in stage 6 the moves go
    // over dummyMirror while dirt turns clear.
    int stage;
    GamePlaySceneCleaning::Tool tool;
    const char* picked;
    const char* rubbed;
    const char* faded;
    bool fadedHidden;   // only the dust goes away; the others just turn clear
};

// CleaningRoom is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CleaningTools : public CleaningRoom, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(CleaningTools, FullOnThe250thMoveCompleteOnThe251st) {
    const ToolCase& c = GetParam();
    // Every case begins in a fresh room and has to work through the earlier stages first.
    playStages(1, c.stage - 1);
    engine::Node* faded = node(c.faded);
    ASSERT_NE(faded, nullptr);
    ASSERT_EQ(faded->opacity(), 255);

    down(at(c.picked));
    EXPECT_TRUE(room_->toolActive(c.tool));
    // The moves are split as 199 + 1 + 50 = 250 to look just before and just after the 200th.
    // Opacity drops by 1 per move, so it ends at 255 - 250 = 5.
    rubOver(c.rubbed, 199);
    EXPECT_TRUE(faded->visible());
    rubOver(c.rubbed, 1);
    EXPECT_EQ(faded->visible(), c.tool != GamePlaySceneCleaning::BrushDust) << "dust goes after the 200th move";
    rubOver(c.rubbed, 50);
    EXPECT_GE(fill(), 1.0f);
    EXPECT_EQ(faded->opacity(), 5);
    EXPECT_TRUE(room_->toolActive(c.tool)) << "a full bar completes only on the next move";
    EXPECT_TRUE(node("bar")->visible());

    const size_t m = mark();
    // Move 251 ends the tool, empties and hides the bar, takes the opacity from 5 to 0 and plays
    // the completion sound once.
    rubOver(c.rubbed, 1);
    EXPECT_FALSE(room_->toolActive(c.tool));
    EXPECT_EQ(fill(), 0.0f);
    EXPECT_FALSE(node("bar")->visible());
    EXPECT_EQ(faded->opacity(), 0);
    EXPECT_EQ(faded->visible(), !c.fadedHidden);
    EXPECT_EQ(since(m, "effect", "file", "sounds/completion.mp3").size(), 1u);
    // The finger is still down, but the tool is no longer active, so the bar must not start
    // filling again.
    rubOver(c.rubbed, 5);
    EXPECT_EQ(fill(), 0.0f) << "moves after completion do nothing";
    up(at(c.rubbed));
    // Runs on after the release to check that the node's visibility does not change back.
    seconds(c.stage == 6 ? 2.8 : 1.6);
    EXPECT_EQ(faded->visible(), !c.fadedHidden);
}

// The rubbed node's name becomes the test name, so it must be unique among the rows and contain
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tools, CleaningTools,
                         ::testing::Values(ToolCase{3, GamePlaySceneCleaning::BrushDust, "btn3", "dust", "dust", true},
                                           ToolCase{4, GamePlaySceneCleaning::Wiper, "btn4", "water", "water", false},
                                           ToolCase{5, GamePlaySceneCleaning::BrushSpider, "btn5", "spider", "spider",
                                                    false},
                                           ToolCase{6, GamePlaySceneCleaning::Sponge, "sponge", "dummyMirror", "dirt",
                                                    false}),
                         [](const auto& info) { return std::string(info.param.rubbed); });

TEST_F(CleaningRoom, ReleasingAToolKeepsTheProgressAndTheStage) {
    playStages(1, 2);
    engine::Node* dust = node("dust");
    engine::Node* brush = node("brushDust");
    const size_t m = mark();

    // Picking up the tool swaps the picture on the button for the separate brush node; the slide
    // home swaps them back.
    down(at("btn3"));
    EXPECT_TRUE(brush->visible());
    EXPECT_FALSE(node("btn3")->child("item")->visible());
    rubOver("dust", 100);
    up(at("dust"));
    EXPECT_FALSE(gateOpen());
    EXPECT_EQ(since(m, "effect_stop").size(), 1u);
    // 12 frames, enough for the brush to slide home. The gate stays closed until then.
    seconds(0.4);
    EXPECT_TRUE(gateOpen());
    EXPECT_EQ(brush->position(), (Vec2{905, 337}));
    EXPECT_FALSE(brush->visible());
    EXPECT_TRUE(node("btn3")->child("item")->visible());
    EXPECT_EQ(since(m, "anim", "name", "btnAni3").size(), 1u);
    // 100 moves give 100 x 0.004 = 0.4 on the bar and 255 - 100 = 155 opacity, and both survive
    // the release.
    EXPECT_NEAR(fill(), 0.4f, 1e-5);
    EXPECT_EQ(dust->opacity(), 155);
    EXPECT_TRUE(room_->taskEnabled(3));

    down(at("btn3"));
    // 100 + 150 = 250 fills the bar without completing the stage; the single move that follows is
    // the 251st over the two holds.
    rubOver("dust", 150);
    EXPECT_TRUE(room_->toolActive(GamePlaySceneCleaning::BrushDust));
    rubOver("dust", 1);
    EXPECT_FALSE(room_->taskEnabled(3)) << "the 251st move over both holds completes";
    EXPECT_EQ(since(m, "effect", "file", "sounds/level3/dust-clean.mp3").size(), 2u) << "once per hold";
    up(at("dust"));
}

TEST_F(CleaningRoom, AFadedNodeAuthoredTranslucentStopsAtClear) {
    playStages(1, 3);
    engine::Node* water = node("water");
    // Starting at 100, the opacity reaches 0 after 100 moves and has to stay there for the other
    // 150. A value that wrapped round would exceed the lowest seen so far and stop the loop.
    water->setOpacity(100);
    down(at("btn4"));
    int lowest = 255;
    // Stops at 250, one short of completion, so the 0 checked below comes from the fading and not
    // from the tool's ending.
    for (int i = 0; i < 250; ++i) {
        rubOver("water", 1);
        ASSERT_LE(int(water->opacity()), lowest) << "move " << i + 1;
        lowest = water->opacity();
    }
    EXPECT_EQ(water->opacity(), 0);
    up(at("water"));
}

// -- The stage chain's gates

TEST_F(CleaningRoom, TaskButton2OpensExactly126FramesAfterTheLastTrashDrop) {
    tap("btn1");
    seconds(1.5);
    // Five items are dropped with the usual waits; the sixth is left out so that its drop frame
    // can be noted.
    for (int k = 1; k <= 5; ++k) {
        drag("trash" + std::to_string(k), "dustBin");
        seconds(1.2);
    }
    drag("trash6", "dustBin");
    // Touches do not advance the frame counter, so this is the exact frame of the drop. The gate
    // opens 4.2 s later.
    const long dropped = now();
    frames(125);
    // One frame too early: the tap must neither start the stage nor be remembered for the next
    // frame.
    tap("btn2");
    EXPECT_FALSE(room_->taskEnabled(2));
    EXPECT_TRUE(since(0, "anim", "name", "basketCome").empty());
    frames(1);
    EXPECT_EQ(now() - dropped, 126);
    EXPECT_TRUE(room_->taskEnabled(2));
    // The tap that is accepted disables the button at once, while the basket's animation is traced
    // on the following frame.
    tap("btn2");
    EXPECT_FALSE(room_->taskEnabled(2));
    frames(1);
    EXPECT_EQ(since(0, "anim", "name", "basketCome").size(), 1u);
}

TEST_F(CleaningRoom, TheSpongeIsInertUntilTheSpiderEndingHasRun) {
    playStages(1, 4);
    down(at("btn5"));
    rubOver("spider", kFullBar);
    up(at("spider"));
    // The stated times add up to 2.6 s, or 78 frames. The tap below falls on frame 77 and must
    // have no effect.
    const long done = now();
    // Slide 0.2 s, then 0.2 + 0.2 + 1 + 1 s of ending.
    frames(77);
    tap("sponge");
    EXPECT_FALSE(room_->toolActive(GamePlaySceneCleaning::Sponge));
    EXPECT_FALSE(room_->spongeEnabled());
    frames(1);
    EXPECT_EQ(now() - done, 78);
    EXPECT_TRUE(room_->spongeEnabled());
    // By the time the sponge is enabled, the bar has been moved to its place for the mirror stage.
    EXPECT_EQ(node("bar")->position(), (Vec2{554, 504}));
    const size_t m = mark();
    down(at("sponge"));
    EXPECT_TRUE(room_->toolActive(GamePlaySceneCleaning::Sponge));
    ASSERT_EQ(since(m, "anim_pause").size(), 1u);
    // Picking the sponge holds the timeline at its rest frame, the same 1470 that the full
    // playthrough expects.
    EXPECT_EQ(json_integer_value(json_object_get(since(m, "anim_pause")[0], "frame")), 1470);
    up(at("sponge"));
}

TEST_F(CleaningRoom, TheNeedleDoesNothingDuringTheFirstSewingStep) {
    playStages(1, 9);
    ASSERT_TRUE(room_->sewingEnabled(1));
    tap("needle");
    const long tapped = now();
    EXPECT_FALSE(room_->sewingEnabled(1));
    // Times are counted from the first tap, so the frames already run are subtracted: the waits
    // are 30, 60 and 75 frames, 165 in all.
    for (double s : {1.0, 3.0, 5.5}) {
        seconds(s - double(now() - tapped) / 30);
        tap("needle");
    }
    EXPECT_TRUE(since(0, "anim", "name", "needlemove2").empty());
    // From 165 this runs 189 - 165 - 1 = 23 frames to reach 188, one before the needle is enabled
    // again.
    frames(int(189 - (now() - tapped)) - 1);
    EXPECT_FALSE(room_->sewingEnabled(2));
    frames(1);
    EXPECT_TRUE(room_->sewingEnabled(2));
    tap("needle");
    frames(1);
    EXPECT_EQ(since(0, "anim", "name", "needlemove2").size(), 1u);
}

TEST_F(CleaningRoom, TheCameraButtonStaysAtScaleZero) {
    EXPECT_EQ(node("cameraButton")->scaleX(), 0.0f);
    playStages(1, 11);
    EXPECT_EQ(node("cameraButton")->scaleX(), 0.0f);
    for (const char* n : {"homeButton", "nextButton"}) EXPECT_EQ(node(n)->scaleX(), 0.0f) << n;
    EXPECT_EQ(since(0, "layer", "class", "LevelUp").size(), 1u);
}

// The asset directory is empty, so no scene file, sound or animation can be loaded. Beyond the
// layer check, the test passes by getting through the frames and touches without a crash.
TEST(CleaningWithoutAssets, TheRoomBuildsAndTakesTouchesWithoutItsFiles) {
    const std::string empty = testing_support::freshDir("cleaning-empty");
    engine::Engine e(empty, empty, engine::headless::makeServices(empty, true));
    auto scene = GamePlaySceneCleaning::createScene();
    ASSERT_NE(scene->layer(), nullptr);
    e.director().runWithScene(scene);
    // 300 frames are 10 s, longer than the 6.5 s the fixture allows for the loading overlay.
    for (int i = 0; i < 300; ++i) e.director().tick();
    for (Vec2 p : {Vec2{925, 563}, Vec2{480, 320}, Vec2{50, 50}}) {
        e.events().touchBegan(p);
        e.events().touchMoved(p + Vec2{10, 10});
        e.events().touchEnded(p);
        for (int i = 0; i < 60; ++i) e.director().tick();
    }
}

// ---- Through the real binary --------------------------------------------------------------------

json_t* treeNode(json_t* root, const std::string& path) { return testing_support::findNode(root, path); }
// Jansson's lookups accept null, so a node that is absent from the tree also reads as not visible.
bool visibleIn(json_t* root, const std::string& path) {
    return json_is_true(json_object_get(treeNode(root, path), "visible"));
}
// An absent node or value reads as 0, so a check for opacity 0 needs a visibility check beside it
// to prove that the node exists.
long opacityIn(json_t* root, const std::string& path) {
    return long(json_integer_value(json_object_get(treeNode(root, path), "opacity")));
}

/// Index of the first event at or after `from` matching kind and name, or -1.
long indexFrom(const testing_support::Run& run, long from, const std::string& ev, const std::string& name) {
    // A negative start counts as 0, and the event at the start index is itself a candidate. Scenes
    // and layers carry their name under "class", animations under "name", so either one matches.
    for (size_t i = size_t(std::max(from, 0L)); i < run.events.size(); ++i) {
        json_t* e = run.events[i].get();
        if (str(e, "ev") == ev && (str(e, "name") == name || str(e, "class") == name)) return long(i);
    }
    return -1;
}

TEST(CleaningPlaythrough, FromSelectionThroughElevenStagesToTheLevelCompletePopup) {
    const auto run = testing_support::runScript(scriptThrough(11) + "wait 2\ndump tree\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    ASSERT_NE(run.first("scene", "class", "GamePlaySceneCleaning"), nullptr);

    // The stages in their order, from what the room plays.
    std::vector<std::string> chain = {"binCome"};
    auto numbered = [&](const char* prefix, int n) {
        for (int k = 1; k <= n; ++k) chain.push_back(prefix + std::to_string(k));
    };
    numbered("itemMove", 6);
    chain.insert(chain.end(), {"shoesDone", "binGo", "btnAni2", "basketCome"});
    numbered("clothMove", 5);
    chain.insert(chain.end(), {"basketGo", "kittyMove", "btnAni3", "btnAni4", "btnAni5", "kittyMoveBack",
                               "mirrorZoomInCome", "spongeAni", "mirrorZoomInGo", "vaseZoominCome"});
    numbered("flowerMove", 4);
    chain.insert(chain.end(), {"flowerDone", "bulbGridcome"});
    numbered("blubMove", 5);
    chain.insert(chain.end(), {"blubDone", "pillowGridcome"});
    numbered("cottonMove", 4);
    chain.insert(chain.end(), {"needleCome", "needleAni1", "needlemove1", "needleAni2", "needlemove2", "pillowDone"});
    long at = run.indexOf("scene", "class", "GamePlaySceneCleaning");
    for (const std::string& name : chain) {
        const long next = indexFrom(run, at, "anim", name);
        ASSERT_GE(next, 0) << name << " missing or out of order";
        at = next;
    }
    const long popup = indexFrom(run, at, "layer", "LevelUp");
    ASSERT_GE(popup, 0);

    // Every pick holds the scene timeline at the item's (or the sponge's) rest frame.
    std::vector<long> held, expected = {0};
    for (json_t* e : run.all("anim_pause"))
        if (str(e, "file") == "level3.csb") held.push_back(long(json_integer_value(json_object_get(e, "frame"))));
    for (int base : {70, 770}) for (int k = 0; k < (base == 70 ? 6 : 5); ++k) expected.push_back(base + 100 * k);
    expected.push_back(1470);
    for (int base : {1620, 2120, 2720}) for (int k = 0; k < (base == 2120 ? 5 : 4); ++k) expected.push_back(base + 100 * k);
    EXPECT_EQ(held, expected);

    // Timings: the trash ending, the first and the second sewing step.
    auto frameOfAnim = [&](const std::string& name) { return frameOf(run.events[size_t(indexFrom(run, 0, "anim", name))].get()); };
    const long lastTrashDrop = frameOfAnim("itemMove6") - 1;
    EXPECT_EQ(frameOfAnim("btnAni2") - lastTrashDrop, 126);
    const long sew1 = frameOfAnim("needlemove1") - 1;
    const long sew2 = frameOfAnim("needlemove2") - 1;
    EXPECT_EQ(frameOfAnim("needleAni2") - sew1, 189);
    EXPECT_EQ(frameOf(run.events[size_t(popup)].get()) - sew2, 243);
    EXPECT_EQ(frameOf(run.first("effect", "file", "sounds/star-particles-2.mp3")), frameOf(run.events[size_t(popup)].get()));

    // The tidy room under the popup.
    json_t* tree = run.lastTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(str(run.all("tree").back(), "scene"), "GamePlaySceneCleaning");
    EXPECT_NE(treeNode(tree, "replay"), nullptr) << "the popup is up";
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(visibleIn(tree, "trash" + std::to_string(k))) << k;
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(visibleIn(tree, "cloth" + std::to_string(k))) << k;
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(visibleIn(tree, "coton" + std::to_string(k))) << k;
    EXPECT_FALSE(visibleIn(tree, "dust"));
    for (const char* faded : {"water", "spider", "zoomIn/mirror/dirt"}) {
        EXPECT_TRUE(visibleIn(tree, faded)) << faded;
        EXPECT_EQ(opacityIn(tree, faded), 0) << faded;
    }
    for (const char* tool : {"brushDust", "wiper", "brushSpider", "sponge"}) EXPECT_FALSE(visibleIn(tree, tool)) << tool;
    EXPECT_FALSE(visibleIn(tree, "bar"));
    EXPECT_TRUE(visibleIn(tree, "bedPillowFluffy"));
    for (const char* side : {"homeButton", "nextButton", "cameraButton"}) {
        json_t* scale = json_object_get(treeNode(tree, side), "scale");
        EXPECT_EQ(json_number_value(json_array_get(scale, 0)), 0.0) << side;
    }
}

/// The first "touch" began event at or after an index.
json_t* touchBeganFrom(const testing_support::Run& run, long from) {
    // Clamps a negative start like indexFrom, and returns null when no touch began after it.
    for (size_t i = size_t(std::max(from, 0L)); i < run.events.size(); ++i) {
        json_t* e = run.events[i].get();
        if (str(e, "ev") == "touch" && str(e, "phase") == "began") return e;
    }
    return nullptr;
}

TEST(CleaningSideControls, HomeAndNextLeaveTheRoom) {
    struct Case {
        const char* button;
        const char* nextScene;
        bool storesHandPointer;
    };
    for (const Case& c : {Case{"homeButton", "GamePlayScenceSelection", true},
                          Case{"nextButton", "GamePlaySceneDressUp", false}}) {
        SCOPED_TRACE(c.button);
        // In the middle of the trash stage.
        const auto run = testing_support::runScript(std::string(kToTheRoom) + "tap @btn1\nwait 1.5\ntap @" + c.button +
                                                    "\nwait 1\ndump store\n");
        ASSERT_EQ(run.status, 0) << run.stderrText;
        // What the tap does is traced before the tap itself: from the room's last touch to the switch.
        const long room = run.indexOf("scene", "class", "GamePlaySceneCleaning");
        const long left = indexFrom(run, room + 1, "scene", c.nextScene);
        ASSERT_GE(left, 0);
        long before = room;
        for (long i = room; i < left; ++i)
            if (str(run.events[size_t(i)].get(), "ev") == "touch") before = i;
        json_t* began = touchBeganFrom(run, left);
        ASSERT_NE(began, nullptr);
        EXPECT_FALSE(json_is_true(json_object_get(began, "claimed")));
        bool stopped = false, clicked = false;
        for (long i = before; i < left; ++i) {
            json_t* e = run.events[size_t(i)].get();
            stopped |= str(e, "ev") == "effect_stop";
            clicked |= str(e, "ev") == "effect" && str(e, "file") == "sounds/selection.mp3";
        }
        EXPECT_TRUE(stopped && clicked);
        json_t* values = json_object_get(run.all("store_dump").back(), "values");
        EXPECT_EQ(json_integer_value(json_object_get(values, "HandPointerPosition")) == 1, c.storesHandPointer);
    }
}

TEST_F(CleaningRoom, AShownCameraCapturesGivesTheSideControlsBackAndSavesOnlyOnSuccess) {
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "capture fails" : "capture succeeds");
        makeEngine();
        room_ = run<GamePlaySceneCleaning>(GamePlaySceneCleaning::createScene());
        seconds(6.5);
        dynamic_cast<engine::headless::Capture&>(e().capture()).setFailing(fails);
        // The room keeps its camera at scale 0, where it answers no touch: shown, it takes the photo.
        node("cameraButton")->setScale(1);
        tap("cameraButton");
        EXPECT_FALSE(gateOpen());
        seconds(0.5);
        json_t* capture = since(0, "capture").empty() ? nullptr : since(0, "capture").front();
        ASSERT_NE(capture, nullptr);
        EXPECT_EQ(str(capture, "file"), "GalleryImageName.png");
        EXPECT_EQ(json_is_true(json_object_get(capture, "ok")), !fails);
        EXPECT_EQ(count("bridge_out", "name", "savePhoto") > 0, !fails);
        for (const char* side : {"homeButton", "nextButton", "cameraButton"}) EXPECT_TRUE(node(side)->visible()) << side;
        EXPECT_TRUE(gateOpen()) << "the gate opens again";
    }
}

}  // namespace
