// The spa activity in an engine built by the test: the step chain, the rubbing mechanism and the
// side controls, driven by touches and frames.

#include <gtest/gtest.h>
#include <jansson.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/menu.h"
#include "engine/core/particle.h"
#include "engine/headless/services.h"
#include "game/activities/spa/GamePlaySceneSpa.h"
#include "game/app/keys.h"
#include "tests/support/game_fixture.h"
#include "tests/support/scenario.h"

namespace {

using engine::Vec2;
using game::GamePlaySceneSpa;
using game::spa::Flags;
using testing_support::str;

/// One step of the chain as a player does it: tap the node, or drag the tool onto the target.
struct Play {
    // Serves as the label in SCOPED_TRACE and assertion messages, so a failure inside a loop names
    // its step.
    const char* title;
    // Scene path of the node to touch. It need not be the node that moves: the shower is picked up
    // at root/shower, while the release tests watch root/shower1.
    const char* tool;
    const char* target;  // nullptr: a tap
    // A plain function pointer, so the lambdas in the table must stay captureless. It reads the
    // flag that opens the step; two of the flags are compared with 0 because they are not treated
    // as booleans here.
    bool (*ready)(const Flags&);
};

// Rows stand in playing order and are indexed by StepIndex. The two rub steps share the node
// root/handRub and differ just in their flag, so the node alone does not tell which step is open.
const Play kChain[] = {
    {"toothpaste", "root/paste", nullptr, [](const Flags& f) { return f.pasteReady != 0; }},
    {"teeth brushing", "root/brush", "root/dummyteeth", [](const Flags& f) { return f.brushReady; }},
    {"teeth rinse", "root/shower", "root/dummyHead", [](const Flags& f) { return f.showerReady; }},
    {"teeth drying", "root/towel", "root/dummyHead", [](const Flags& f) { return f.towelReady; }},
    {"shampoo", "root/shampoo", "root/dummyHead_0", [](const Flags& f) { return f.shampooReady; }},
    {"fur rinse", "root/shower2", "root/dummyHead_0", [](const Flags& f) { return f.shower2Ready; }},
    {"fur drying", "root/towel2", "root/dummyHead_0", [](const Flags& f) { return f.towel2Ready; }},
    {"steam", "root/steamer", "root/dummyHead_0", [](const Flags& f) { return f.steamerReady; }},
    {"oil", "root/oil", "root/dummyHead_0", [](const Flags& f) { return f.oilReady; }},
    {"oil rub", "root/handRub", "root/dummyHead_0", [](const Flags& f) { return f.handRubReady; }},
    {"conditioner", "root/conditioner", "root/dummyHead_0", [](const Flags& f) { return f.conditionerReady; }},
    {"conditioner rub", "root/handRub", "root/dummyHead_0", [](const Flags& f) { return f.handRub2Ready; }},
    {"dryer", "root/dryer/dryerBtn", nullptr, [](const Flags& f) { return f.dryerReady; }},
    {"soap", "root/soap", "root/dummyHands", [](const Flags& f) { return f.soapReady; }},
    {"tub", "root/dummyTab", nullptr, [](const Flags& f) { return f.tubReady != 0; }},
};
// Each value is an index into kChain, so a step inserted, removed or moved in one must change in
// the other at the same place. Comparisons such as step <= kSoap also rely on this order.
enum StepIndex { kPaste, kBrush, kShower, kTowel, kShampoo, kShower2, kTowel2, kSteamer, kOil, kOilRub,
                 kConditioner, kConditionerRub, kDryer, kSoap, kTub };

// 250 contact moves fill the bar but leave the step open; the next one closes it. Tests that look
// at a step just before its end therefore use kFull - 1.
constexpr int kFull = 251;  // contact moves that complete a rubbing step from an empty bar

class SpaTest : public testing_support::GameTest {
protected:
    void SetUp() override { start(); }

    /// A fresh engine running a new spa; table-driven tests start one per case.
    void start(const std::string& assets = VM_ASSET_DIR) {
        spa_ = nullptr;
        makeEngine(assets);
        spa_ = run<GamePlaySceneSpa>(GamePlaySceneSpa::createScene());
        ASSERT_NE(spa_, nullptr);
    }

    const Flags& flags() const { return spa_->flags(); }
    engine::ParticleSystem* particle(const char* path) const {
        return dynamic_cast<engine::ParticleSystem*>(node(path));
    }
    void rubOver(const char* target, int n) { moves(at(target), n); }
    bool untilReady(int step) { return until([&] { return kChain[step].ready(flags()); }); }
    /// Plays the chain up to the given step and waits until it is open.
    void playTo(int step) {
        for (int i = 0; i < step; ++i) {
            ASSERT_TRUE(untilReady(i)) << kChain[i].title;
            if (!kChain[i].target) {
                tap(kChain[i].tool);
            } else {
                down(at(kChain[i].tool));
                rubOver(kChain[i].target, kFull);
                up(at(kChain[i].target));
            }
        }
        ASSERT_TRUE(untilReady(step)) << kChain[step].title;
    }
    uint8_t opacity(const char* path) const {
        engine::Node* n = node(path);
        EXPECT_NE(n, nullptr) << path;
        return n ? n->opacity() : 0;
    }
    void expectAt(const char* path, Vec2 p) const {
        const Vec2 q = node(path)->position();
        EXPECT_NEAR(q.x, p.x, 1e-3) << path;
        EXPECT_NEAR(q.y, p.y, 1e-3) << path;
    }
    float fill() const { return node("root/bar/bar1")->scaleX(); }
    int effects(const std::string& file) const { return count("effect", "file", file); }
    int anims(const std::string& name) const { return count("anim", "name", name); }
    /// Frames held by the kitty action timeline.
    std::vector<long> kittyPauses() const {
        std::vector<long> out;
        for (json_t* e : events("anim_pause"))
            if (str(e, "target") == "kitty1") out.push_back(long(json_integer_value(json_object_get(e, "frame"))));
        return out;
    }

    GamePlaySceneSpa* spa_ = nullptr;
};

constexpr const char* kDust = "root/kitty1/centreBone/faceBone/dustteeth";
// Ends with a slash so that a test can append the name of a layer, such as foam, oil or gel.
constexpr const char* kFoamBone = "root/kitty1/centreBone/faceBone/hairBone/foamBone/";

// ---- Tap steps ---------------------------------------------------------------------------------

TEST_F(SpaTest, ToothpasteWaitsForTheOpeningAndAnswersOnce) {
    frames(59);   // the opening sets pasteReady 2.0 s in
    // One frame too early: the tap must have no effect and must not be remembered for when the
    // step opens.
    tap("root/paste");
    EXPECT_EQ(anims("pasteDrop"), 0);
    EXPECT_EQ(effects("sounds/selection.mp3"), 0);
    frames(1);
    ASSERT_NE(flags().pasteReady, 0);

    tap("root/paste");
    tap("root/paste");
    // The third tap comes after a second of running, to show that the step stays closed and not
    // just that two quick taps are merged.
    seconds(1);
    tap("root/paste");
    EXPECT_EQ(anims("pasteDrop"), 1);
    EXPECT_EQ(effects("sounds/spa/paste.mp3"), 1);
    EXPECT_EQ(flags().pasteReady, 0);
    EXPECT_TRUE(untilReady(kBrush));
}

TEST_F(SpaTest, SecondTapOnDryerOrTubDoesNothing) {
    struct Case { int step; const char* anim; const char* loopSound; };
    for (const Case& c : {Case{kDryer, "dryerOn", "sounds/spa/dryer.mp3"}, Case{kTub, "waterFall", "sounds/spa/tab.mp3"}}) {
        SCOPED_TRACE(c.anim);
        start();
        playTo(c.step);
        tap(kChain[c.step].tool);
        // Taken after the first tap, because earlier steps and that tap may have played the same
        // sound. The later taps must add nothing to it.
        const int selections = effects("sounds/selection.mp3");
        tap(kChain[c.step].tool);
        seconds(2);
        tap(kChain[c.step].tool);
        EXPECT_EQ(anims(c.anim), 1);
        EXPECT_EQ(effects(c.loopSound), 1);
        EXPECT_EQ(effects("sounds/selection.mp3"), selections);
    }
}

TEST_F(SpaTest, DryerButtonIsTestedInTheDryersSpace) {
    playTo(kDryer);
    // The dryer moved in from above: its button's own point is not where a finger finds it.
    engine::Node* button = node("root/dryer/dryerBtn");
    // Checks the premise of the test: boundingBox() is in the dryer's space and at() in world
    // space, and here the two do not overlap. A hit test that skipped the conversion would miss
    // the tap below.
    EXPECT_FALSE(button->boundingBox().contains(at("root/dryer/dryerBtn")));
    tap("root/dryer/dryerBtn");
    EXPECT_FALSE(flags().dryerReady);
    EXPECT_EQ(anims("dryerOn"), 1);
}

// ---- Pick-up ------------------------------------------------------------------------------------

TEST_F(SpaTest, ToolsOfLaterStepsDoNotAnswer) {
    playTo(kBrush);
    // The conditioner rub is absent because its tool is the same node as the oil rub's, which is
    // already in the list.
    for (int later : {kShower, kTowel, kShampoo, kShower2, kTowel2, kSteamer, kOil, kOilRub, kConditioner,
                      kDryer, kSoap, kTub}) {
        SCOPED_TRACE(kChain[later].title);
        const Vec2 before = node(kChain[later].tool)->position();
        const int selections = effects("sounds/selection.mp3");
        down(at(kChain[later].tool));
        // The drag is carried on over the target, so a tool picked up by mistake would show in its
        // position or in the bar even if its sound were missing.
        if (kChain[later].target) rubOver(kChain[later].target, 20);
        up(at(kChain[later].tool));
        EXPECT_EQ(effects("sounds/selection.mp3"), selections);
        EXPECT_EQ(node(kChain[later].tool)->position(), before);
    }
    EXPECT_EQ(fill(), 0.0f);
    EXPECT_EQ(anims("dryerOn") + anims("waterFall"), 0);

    // After all the refused touches the open step must still answer, which shows that none of them
    // left the input blocked.
    down(at("root/brush"));
    EXPECT_TRUE(flags().brushHeld);
    EXPECT_TRUE(node("handPointer")->visible());
    EXPECT_EQ(node("handPointer")->position(), (Vec2{547, 292}));
}

TEST_F(SpaTest, PickUpHoldsTheSceneTimelineAtTheRestFrame) {
    struct Case { int step; long rest; };
    for (const Case& c : {Case{kShower, 120}, Case{kSteamer, 470}, Case{kConditionerRub, 770}, Case{kSoap, 1200}}) {
        SCOPED_TRACE(kChain[c.step].title);
        start();
        playTo(c.step);
        // Drops the pauses made while playing up to this step, so that the single event expected
        // below can come just from the pick-up.
        trace_.clear();
        down(at(kChain[c.step].tool));
        const auto pauses = events("anim_pause");
        ASSERT_EQ(pauses.size(), 1u);
        EXPECT_EQ(str(pauses[0], "target"), "root");
        EXPECT_EQ(json_integer_value(json_object_get(pauses[0], "frame")), c.rest);
    }
}

// ---- Rubbing ------------------------------------------------------------------------------------

TEST_F(SpaTest, OnlyContactMovesFillTheBarAndThe251stCompletes) {
    playTo(kBrush);
    down(at("root/brush"));
    for (int i = 0; i < 30; ++i) move({300, 500});   // far from the mouth
    EXPECT_EQ(fill(), 0.0f);
    EXPECT_FALSE(flags().toolSoundOn);
    EXPECT_FALSE(node("root/bar")->visible());

    // Baseline of stopped effects; comparing with it after the finger leaves the target shows that
    // the rubbing sound was not cut.
    const size_t stops = events("effect_stop").size();
    rubOver("root/dummyteeth", 1);
    EXPECT_TRUE(flags().toolSoundOn);
    EXPECT_TRUE(node("root/bar")->visible());
    EXPECT_FALSE(node("handPointer")->visible());
    EXPECT_TRUE(particle("root/bubbles")->isActive());

    // Off the target again: sound and bubbles go on, the fill stands.
    const float stood = fill();
    // The finger stays down but off the target. The bar must neither grow nor fall back.
    for (int i = 0; i < 10; ++i) move({300, 500});
    EXPECT_EQ(fill(), stood);
    EXPECT_EQ(effects("sounds/spa/rubbing-sound.mp3"), 1);
    EXPECT_EQ(events("effect_stop").size(), stops);

    // Together with the first contact this makes 250: the bar is full, yet the step is still open.
    // The dust loses 1 of opacity per contact move, so 255 has come down to 5.
    rubOver("root/dummyteeth", 249);
    EXPECT_GE(fill(), 1.0f);
    EXPECT_TRUE(flags().brushReady);
    EXPECT_EQ(opacity(kDust), 255 - 250);

    // The closing move sets end values instead of taking one more step: the dust goes from 5 to 0,
    // the foam to 255, and the bar is emptied and hidden for the next tool.
    rubOver("root/dummyteeth", 1);
    EXPECT_FALSE(flags().brushReady);
    EXPECT_FALSE(flags().brushHeld);
    EXPECT_EQ(fill(), 0.0f);
    EXPECT_FALSE(node("root/bar")->visible());
    EXPECT_EQ(opacity(kDust), 0);
    EXPECT_EQ(opacity("root/kitty1/centreBone/faceBone/foamteeth"), 255);
    EXPECT_EQ(effects("sounds/makeup/1.mp3"), 1);
    EXPECT_FALSE(particle("root/bubbles")->isActive());
    EXPECT_TRUE(particle("root/shineStars")->isActive());
    EXPECT_EQ(effects("sounds/spa/rubbing-sound.mp3"), 1);
}

TEST_F(SpaTest, BrushPasteVanishesFromThe150thContactMove) {
    playTo(kBrush);
    down(at("root/brush"));
    // The paste does not fade like the other layers: it is fully opaque after 149 moves and gone
    // after one more.
    rubOver("root/dummyteeth", 149);
    EXPECT_EQ(opacity("root/brush/paste"), 255);
    rubOver("root/dummyteeth", 1);
    EXPECT_EQ(opacity("root/brush/paste"), 0);
}

TEST_F(SpaTest, OilAndGelStopGrowingAt174) {
    struct Case { int step; std::string layer; };
    for (const Case& c : {Case{kOilRub, std::string(kFoamBone) + "oil"}, Case{kConditionerRub, std::string(kFoamBone) + "gel"}}) {
        SCOPED_TRACE(c.layer);
        start();
        playTo(c.step);
        down(at("root/handRub"));
        // The layer gains 1 of opacity per move up to 174 and then holds. The calls add up to 174
        // + 1 + 75 = 250 with the value unchanged, and the 251st move clears the layer and hides
        // the hand.
        rubOver("root/dummyHead_0", 174);
        EXPECT_EQ(opacity(c.layer.c_str()), 174);
        rubOver("root/dummyHead_0", 1);
        EXPECT_EQ(opacity(c.layer.c_str()), 174);
        rubOver("root/dummyHead_0", 75);
        EXPECT_EQ(opacity(c.layer.c_str()), 174);
        rubOver("root/dummyHead_0", 1);
        EXPECT_EQ(opacity(c.layer.c_str()), 0);
        EXPECT_FALSE(node("root/handRub")->visible());
    }
}

TEST_F(SpaTest, EveryRubbingStepMovesItsLayersWithoutWrappingToTheirFinalOpacities) {
    // after250 is the opacity with the bar full and the step open, final the one after the closing
    // move. A layer that fades in reaches 250 and one that fades out 255 - 250 = 5; another plain
    // step of the same size would give 251 or 4, not 255 or 0.
    struct Layer { int step; std::string path; int after250; int final; };
    const std::string face = "root/kitty1/centreBone/faceBone/";
    const std::string arm = "root/kitty1/centreBone/leftArmBone1/leftArmBone2/";
    const Layer layers[] = {
        {kBrush, face + "dustteeth", 5, 0},        {kBrush, face + "foamteeth", 250, 255},
        {kShower, face + "foamteeth", 5, 0},       {kShower, face + "waterteeth", 250, 255},
        {kTowel, face + "waterteeth", 5, 0},       {kShampoo, std::string(kFoamBone) + "foam", 250, 255},
        {kShower2, std::string(kFoamBone) + "foam", 5, 0}, {kShower2, std::string(kFoamBone) + "waterDrops", 250, 255},
        {kTowel2, std::string(kFoamBone) + "waterDrops", 5, 0},
        {kSteamer, "root/dummyHead_0", 250, 0},    {kOil, "root/dummyHead_0", 250, 0},
        {kConditioner, "root/dummyHead_0", 250, 0}, {kSoap, arm + "foam", 250, 255},
    };
    // One engine runs through the whole chain, because a layer's final value is the start of a
    // later step: the foam on the teeth ends brushing at 255, and the rinse takes it down from
    // there. Rub steps without a row are played but not checked here.
    for (int step = 0; step <= kSoap; ++step) {
        SCOPED_TRACE(kChain[step].title);
        ASSERT_TRUE(untilReady(step));
        if (!kChain[step].target) {
            tap(kChain[step].tool);
            continue;
        }
        down(at(kChain[step].tool));
        rubOver(kChain[step].target, kFull - 1);
        for (const Layer& l : layers)
            if (l.step == step) {
                EXPECT_EQ(int(opacity(l.path.c_str())), l.after250) << l.path;
            }
        rubOver(kChain[step].target, 1);
        up(at(kChain[step].target));
        for (const Layer& l : layers)
            if (l.step == step) {
                EXPECT_EQ(int(opacity(l.path.c_str())), l.final) << l.path;
            }
    }
}

// ---- Release ------------------------------------------------------------------------------------

TEST_F(SpaTest, ReleaseHalfwayKeepsTheProgressAndSlidesTheToolBack) {
    // kittyBackToStart says whether the release holds the kitty timeline at frame 0.
    // waitsAfterSlide says whether touches stay blocked for a while after the tool is back.
    struct Case { int step; const char* dragged; Vec2 releasePoint; bool kittyBackToStart; bool waitsAfterSlide; };
    const Case cases[] = {
        {kBrush, "root/brush", {744.48f, 122.87f}, false, true},
        {kShower, "root/shower1", {504.9f, 87.98f}, true, true},
        {kOil, "root/oil", {901, 136.62f}, true, true},
        {kOilRub, "root/handRub", {457.32f, 382}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kChain[c.step].title);
        start();
        playTo(c.step);
        down(at(kChain[c.step].tool));
        rubOver(kChain[c.step].target, 100);
        const float half = fill();
        up(at(kChain[c.step].target));

        EXPECT_FALSE(gateOpen());
        EXPECT_TRUE(kChain[c.step].ready(flags()));
        EXPECT_FALSE(flags().toolSoundOn);
        EXPECT_TRUE(node("root/bar")->visible());
        EXPECT_EQ(fill(), half);
        // -1 stands for no kitty pause at all, which is what the brush expects.
        EXPECT_EQ(kittyPauses().empty() ? -1 : kittyPauses().back(), c.kittyBackToStart ? 0 : -1);

        frames(6);   // the 0.2 s slide
        expectAt(c.dragged, c.releasePoint);
        // Just the rubbing hand frees the gate as its slide ends; the other tools get up to 30
        // more ticks below.
        EXPECT_EQ(gateOpen(), !c.waitsAfterSlide);
        until([&] { return gateOpen(); }, 30);
        EXPECT_TRUE(gateOpen());

        // Picked up again, the step goes on from where it stood: 151 more moves complete it.
        down(at(kChain[c.step].tool));
        // 100 moves were made before the release, so 150 more give 250, with the step still open,
        // and one more closes it.
        rubOver(kChain[c.step].target, 150);
        EXPECT_TRUE(kChain[c.step].ready(flags()));
        rubOver(kChain[c.step].target, 1);
        EXPECT_FALSE(kChain[c.step].ready(flags()));
    }
}

TEST_F(SpaTest, CompletionReturnPointDiffersFromTheReleasePoint) {
    struct Case { int step; const char* dragged; Vec2 returnPoint; };
    for (const Case& c : {Case{kShower, "root/shower1", {504, 87}}, Case{kOilRub, "root/handRub", {457, 382}},
                          Case{kConditioner, "root/conditioner", {894, 140}}}) {
        SCOPED_TRACE(kChain[c.step].title);
        start();
        playTo(c.step);
        down(at(kChain[c.step].tool));
        // The finger is not lifted, so the slide measured below is started by the completion and
        // not by a release.
        rubOver(kChain[c.step].target, kFull);
        frames(6);
        expectAt(c.dragged, c.returnPoint);
    }
}

TEST_F(SpaTest, ReleasingTheRubbingHandStopsTheShampooBubblesNotTheStars) {
    playTo(kOilRub);
    // Started by hand, so that the last check sees a running emitter being stopped.
    particle("root/shampooBubbles")->resetSystem();
    down(at("root/handRub"));
    rubOver("root/dummyHead_0", 10);
    ASSERT_TRUE(particle("root/paintStar")->isActive());
    up(at("root/dummyHead_0"));
    EXPECT_TRUE(particle("root/paintStar")->isActive());
    EXPECT_FALSE(particle("root/shampooBubbles")->isActive());
}

TEST_F(SpaTest, CancelledTouchReleasesLikeALiftedFinger) {
    auto releaseWith = [&](bool cancel) {
        // Both runs begin with a new engine and follow the same script, so any difference between
        // them comes from how the touch ends.
        start();
        playTo(kShampoo);
        down(at("root/shampoo"));
        rubOver("root/dummyHead_0", 40);
        const Vec2 p = at("root/dummyHead_0");
        if (cancel) engine_->events().touchCancelled(p);
        else up(p);
        // Leaves time for the slide back and for the gate to reopen before the state is read.
        seconds(1);
        struct State { bool held, sound, gate; Vec2 pos; float rotation, fill; long stops; std::vector<long> kitty; };
        // Copied out by value, because the next run's start() destroys this engine and its nodes.
        return State{flags().shampooHeld, flags().toolSoundOn, gateOpen(), node("root/shampoo")->position(),
                     node("root/shampoo")->rotation(), fill(), long(events("effect_stop").size()), kittyPauses()};
    };
    const auto lifted = releaseWith(false);
    const auto cancelled = releaseWith(true);
    // Fixed expectations for the cancelled run, so that two runs that are wrong in the same way do
    // not pass as equal.
    EXPECT_FALSE(cancelled.held);
    EXPECT_FALSE(cancelled.sound);
    EXPECT_TRUE(cancelled.gate);
    EXPECT_NEAR(cancelled.pos.x, 905, 1e-3);
    EXPECT_NEAR(cancelled.pos.y, 411, 1e-3);
    EXPECT_EQ(cancelled.pos, lifted.pos);
    EXPECT_EQ(cancelled.rotation, lifted.rotation);
    EXPECT_EQ(cancelled.fill, lifted.fill);
    EXPECT_EQ(cancelled.stops, lifted.stops);
    EXPECT_EQ(cancelled.kitty, lifted.kitty);
    // Reads the live scene, which is still that of the second, cancelled run.
    EXPECT_FALSE(particle("root/shampooBubbles")->isActive());
}

// ---- Side controls -----------------------------------------------------------------------------

TEST_F(SpaTest, NextGoesToRoomCleaningUnclaimedAndHomeToSelection) {
    struct Case { const char* button; const char* scene; bool home; };
    for (const Case& c : {Case{"nextButton", "GamePlaySceneCleaning", false},
                          Case{"homeButton", "GamePlayScenceSelection", true}}) {
        SCOPED_TRACE(c.button);
        start();
        seconds(1);
        // Both leave with every listener removed, so neither touch counts as claimed.
        EXPECT_FALSE(tap(c.button));
        EXPECT_EQ(effects("sounds/selection.mp3"), 1);
        EXPECT_EQ(spa_->runningActions(), 0u);   // the ambient loop and the opening are gone
        EXPECT_EQ(count("store", "key", game::keys::HandPointerPosition), c.home ? 1 : 0);
        seconds(2);
        EXPECT_EQ(engine_->director().runningScene()->className(), c.scene);
        EXPECT_EQ(effects("sounds/spa/speaking/paste.mp3"), 0);   // the opening never got that far
    }
}

TEST_F(SpaTest, CameraCapturesWithTheControlsHiddenAndSavesOnlyOnSuccess) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "capture ok" : "capture fails");
        start();
        // Selects the result of the headless capture before the tap. Casting to a reference throws
        // if the service is of another type, instead of passing a null on.
        dynamic_cast<engine::headless::Capture&>(engine_->capture()).setFailing(!ok);
        seconds(1);
        EXPECT_FALSE(tap("cameraButton"));
        EXPECT_FALSE(gateOpen());
        for (const char* b : {"homeButton", "nextButton", "cameraButton"}) EXPECT_FALSE(node(b)->visible()) << b;
        EXPECT_FALSE(spa_->soundMenu()->visible());
        EXPECT_EQ(effects("sounds/camera.mp3"), 1);

        // The capture happens on the tick after the tap. That is why the controls are checked as
        // hidden before it and as restored after it.
        frames(1);
        ASSERT_EQ(events("capture").size(), 1u);
        EXPECT_TRUE(gateOpen());
        for (const char* b : {"homeButton", "nextButton", "cameraButton"}) EXPECT_TRUE(node(b)->visible()) << b;
        EXPECT_TRUE(spa_->soundMenu()->visible());
        // The capture event and the restored controls are expected in both cases; the photo is
        // handed on just when the capture succeeded.
        EXPECT_EQ(count("bridge_out", "name", "savePhoto"), ok ? 1 : 0);
    }
}

TEST_F(SpaTest, PhotoPanelSaveAndCross) {
    struct Case { const char* button; int saves; int saveSounds; };
    for (const Case& c : {Case{"snapShot/frame/save", 1, 1}, Case{"snapShot/frame/cross", 0, 0}}) {
        SCOPED_TRACE(c.button);
        start();
        seconds(1);
        EXPECT_FALSE(tap(c.button));
        EXPECT_EQ(count("bridge_out", "name", "savePhoto"), c.saves);
        EXPECT_EQ(effects("sounds/save.mp3"), c.saveSounds);
        EXPECT_EQ(anims("snapOut"), 1);
    }
    // Goes on in the engine of the last case, so the cross must stay last in the table: its button
    // is the one that is darkened and then restored.
    seconds(0.2);
    EXPECT_EQ(node("snapShot/frame/cross")->color(), (engine::Color3{190, 190, 190}));
    seconds(0.2);
    EXPECT_EQ(node("snapShot/frame/cross")->color(), (engine::Color3{255, 255, 255}));
    EXPECT_FLOAT_EQ(node("snapShot/frame/cross")->scale(), 1.2f);
}

TEST_F(SpaTest, BannerWaitBlocksEveryTouchUntilTheBannerIsClosed) {
    // Opens the toothpaste first, so that the banner is the reason for the refused tap.
    untilReady(kPaste);
    spa_->loadBigBanner();
    EXPECT_TRUE(flags().bannerWait);
    EXPECT_FALSE(tap("root/paste"));
    EXPECT_FALSE(tap("cameraButton"));
    // Time alone must not end the wait; it takes the key set below.
    seconds(4);
    EXPECT_TRUE(flags().bannerWait);

    engine_->store().setBool(game::keys::BigBannerCross, true);
    seconds(2);
    EXPECT_FALSE(flags().bannerWait);
    // The taps refused during the wait were dropped, not queued: neither the camera nor the
    // toothpaste acts on them later.
    EXPECT_EQ(events("capture").size(), 0u);
    EXPECT_EQ(anims("pasteDrop"), 0);
    EXPECT_TRUE(tap("root/paste"));
    frames(1);
    EXPECT_EQ(anims("pasteDrop"), 1);
}

TEST_F(SpaTest, MoreAppsCheckClearsTheWaitOnceTheKeyIsSet) {
    spa_->moreappCheck();
    // With the key unset, the check by itself must not start a wait.
    seconds(4);
    EXPECT_FALSE(flags().bannerWait);
    spa_->loadBigBanner();
    engine_->store().setBool(game::keys::MoreAppClick, true);
    // No frame is run between this call and the check, so the wait has to be cleared within the
    // call.
    spa_->moreappCheck();
    EXPECT_FALSE(flags().bannerWait);
}

// ---- Missing assets ----------------------------------------------------------------------------

TEST_F(SpaTest, WithoutItsAssetsTheChainStillRunsAndTouchesAreSafe) {
    // Replaces the engine made by SetUp with one whose asset directory is empty. The missing root
    // below confirms that nothing was loaded, and the step flags must still advance.
    start(testing_support::freshDir("spa-no-assets"));
    EXPECT_EQ(node("root"), nullptr);
    EXPECT_TRUE(untilReady(kPaste));
    // Fixed points, because there are no nodes from which at() could take a position.
    for (Vec2 p : {Vec2{50, 50}, Vec2{50, 110}, Vec2{480, 320}, Vec2{860, 190}}) {
        down(p);
        move({p.x + 10, p.y});
        up(p);
    }
    seconds(10);
    EXPECT_EQ(engine_->director().runningScene()->className(), "GamePlaySceneSpa");
}

}  // namespace
