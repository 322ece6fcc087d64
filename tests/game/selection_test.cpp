// The activity selection screen: in an engine built by the test, and through scripted runs of the game.

#include <gtest/gtest.h>
#include <jansson.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/particle.h"
#include "engine/headless/services.h"
#include "game/app/keys.h"
#include "game/scenes/GamePlayScenceSelection.h"
#include "tests/support/game_fixture.h"
#include "tests/support/scenario.h"

namespace {

using game::GamePlayScenceSelection;
using testing_support::frameOf;
using testing_support::str;

// At 30 frames per second 3.5 s makes 105 frames. The engine tests wait exactly this long, and the
// scripted runs check that their tap came no earlier.
constexpr int kBusyFrames = 105;   // 1.0 + 2.5 s after the entry transition

class SelectionTest : public testing_support::GameTest {
protected:
    void TearDown() override {
        layer_ = nullptr;
        GameTest::TearDown();
    }
    /// Runs a new selection scene; it is entered at once (no fade for the first scene).
    void start() {
        auto scene = GamePlayScenceSelection::createScene();
        layer_ = dynamic_cast<GamePlayScenceSelection*>(scene->layer());
        ASSERT_NE(layer_, nullptr);
        engine_->director().runWithScene(scene);
    }
    engine::Vec2 centreOf(const char* name) const {
        engine::Node* n = layer_->find(name);
        EXPECT_NE(n, nullptr) << name;
        return n ? n->worldBoundingBox().center() : engine::Vec2{};
    }
    std::string running() const { return runningClass(); }
    int girlSelection() const { return engine_->store().getInt(game::keys::GirlSelection, -1); }
    /// The layer's own particle systems that are emitting (all are stopped until a touch).
    std::vector<engine::ParticleSystem*> bursts() const {
        std::vector<engine::ParticleSystem*> out;
        for (const auto& c : layer_->children())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(c.get()); p && p->isActive()) out.push_back(p);
        return out;
    }

    GamePlayScenceSelection* layer_ = nullptr;
};

TEST_F(SelectionTest, CreationStoresGirlSelectionZero) {
    // A different value is stored beforehand, so reading 0 afterwards proves that starting the
    // scene wrote it. No frame is run in between.
    engine_->store().setInt(game::keys::GirlSelection, 3);
    start();
    EXPECT_EQ(girlSelection(), 0);
}

// Checks both sides of the boundary: at frame 104 a touch on the button is refused, and at frame
// 105 the same point starts the activity. A wait changed by a single frame in either direction
// makes it fail.
TEST_F(SelectionTest, NothingReactsUntilTheButtonsHaveComeIn) {
    start();
    frames(kBusyFrames - 1);
    const engine::Vec2 spa = centreOf("btn2");
    EXPECT_FALSE(engine_->events().touchBegan(spa));
    engine_->events().touchEnded(spa);
    EXPECT_EQ(running(), "GamePlayScenceSelection");
    EXPECT_EQ(girlSelection(), 0);
    EXPECT_TRUE(bursts().empty());

    frames(1);
    engine_->events().touchBegan(spa);
    // The scene has changed with the touch's beginning alone, before the finger is lifted and
    // before another frame runs.
    EXPECT_EQ(running(), "GamePlaySceneSpa");
    EXPECT_EQ(girlSelection(), 1);
}

TEST_F(SelectionTest, ButtonsAreInPlaceWhenTheyAnswer) {
    start();
    frames(kBusyFrames);
    const engine::Rect view{0, 0, 960, 640};
    for (const char* name : {"btn1", "btn2", "btn3", "btn4"}) {
        SCOPED_TRACE(name);
        const engine::Rect box = layer_->find(name)->worldBoundingBox();
        // If two opposite corners lie inside the 960 by 640 view, the whole upright box does too.
        EXPECT_TRUE(view.contains(box.origin) && view.contains({box.maxX(), box.maxY()}));
    }
}

TEST_F(SelectionTest, TouchBurstFollowsTheFingerAndStopsWhenLifted) {
    start();
    frames(kBusyFrames);
    const engine::Vec2 empty{480, 470};   // above the buttons, between the kitties
    ASSERT_TRUE(engine_->events().touchBegan(empty));
    // The list is taken once and its pointer reused, so the later checks follow the same particle
    // system through the move and the lift. Asking again after the lift would give an empty list,
    // since bursts() leaves out stopped systems.
    auto active = bursts();
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0]->position(), empty);
    engine_->events().touchMoved({500, 480});
    EXPECT_EQ(active[0]->position(), (engine::Vec2{500, 480}));
    engine_->events().touchEnded({500, 480});
    EXPECT_FALSE(active[0]->isActive());
    EXPECT_EQ(running(), "GamePlayScenceSelection");
}

TEST_F(SelectionTest, AClosedTouchGateIgnoresTaps) {
    start();
    // The entry wait is over, so a refused touch must come from the closed gate and not from
    // buttons that are still coming in.
    frames(kBusyFrames);
    layer_->disableSceneTouch();
    EXPECT_FALSE(engine_->events().touchBegan(centreOf("btn1")));
    EXPECT_EQ(running(), "GamePlayScenceSelection");
}

// ---- Scripted runs of the real game -----------------------------------------------------------

/// From launch to the selection screen, until its buttons answer.
const std::string kToSelection = "wait 6\ntap @playBtn\nwait 6\n";

/// The frame of the selection's entry, or -1.
long enteredFrame(const testing_support::Run& run) {
    json_t* e = run.first("entered", "class", "GamePlayScenceSelection");
    return e ? frameOf(e) : -1;
}

/// Frame of the last touch "began" of the run.
long lastTapFrame(const testing_support::Run& run) {
    // Each "began" overwrites the one before, so the last remains; -1 means the run had no touch.
    // In the activity script that is the tap on the activity button, after the one on playBtn.
    long f = -1;
    for (json_t* t : run.all("touch"))
        if (str(t, "phase") == "began") f = frameOf(t);
    return f;
}

// One button of the screen, the class of the scene it opens and the GirlSelection value it must
// leave in the store.
struct Activity {
    const char* button;
    const char* scene;
    int girlSelection;
};

class SelectionRunTest : public ::testing::TestWithParam<Activity> {};

// Runs the script once for each button and reads the result from its trace and store dump.
TEST_P(SelectionRunTest, ActivityButtonStartsItsActivity) {
    const Activity a = GetParam();
    const auto run = testing_support::runScript(kToSelection + "tap @" + a.button + "\nwait 1\ndump store\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const long entered = enteredFrame(run);
    ASSERT_GE(entered, 0);
    // A tap before the buttons answer is ignored, and the run would then fail for lack of a scene.
    // Checking the script's timing first makes that cause plain.
    ASSERT_GE(lastTapFrame(run) - entered, kBusyFrames) << "the script must tap after the buttons came in";

    const long scene = run.indexOf("scene", "class", a.scene);
    ASSERT_GE(scene, 0);
    EXPECT_GT(scene, run.indexOf("entered", "class", "GamePlayScenceSelection"));
    json_t* dump = run.first("store_dump");
    ASSERT_NE(dump, nullptr);
    // For btn1 the expected 0 equals what entering the screen already stored, so in that row the
    // opened scene is the real evidence; for the others the value must have changed.
    EXPECT_EQ(json_integer_value(json_object_get(json_object_get(dump, "values"), "GirlSelection")),
              a.girlSelection);
    EXPECT_NE(run.first("effect", "file", "sounds/selection.mp3"), nullptr);
}

// The button becomes the suffix of the test name, so a failure or a filter can refer to btn3
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Activities, SelectionRunTest,
                         ::testing::Values(Activity{"btn1", "GamePlaySceneHairStyle", 0},
                                           Activity{"btn2", "GamePlaySceneSpa", 1},
                                           Activity{"btn3", "GamePlaySceneCleaning", 2},
                                           Activity{"btn4", "GamePlaySceneDressUp", 3}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST(SelectionRun, HomeReturnsToTheMainMenu) {
    const auto run = testing_support::runScript(kToSelection + "tap 910 40\nwait 1\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const long selection = run.indexOf("entered", "class", "GamePlayScenceSelection");
    ASSERT_GE(selection, 0);
    long menus = 0;
    // Counting starts at the selection's entry, because the game passed through the main menu on
    // its way there and that visit must not be included.
    for (size_t i = size_t(selection); i < run.events.size(); ++i)
        if (str(run.events[i].get(), "ev") == "scene" && str(run.events[i].get(), "class") == "MainMenu") ++menus;
    EXPECT_EQ(menus, 1);
}

TEST(SelectionRun, GirlSelectionIsZeroOnEveryEntry) {
    // Both runs share this directory, so the second starts with the store the first one left.
    const std::string data = testing_support::freshDir("selection-data");
    const auto first = testing_support::runScript(kToSelection + "tap @btn4\nwait 1\n", data);
    ASSERT_EQ(first.status, 0) << first.stderrText;
    // The store is dumped once before the selection is opened and once after. The first dump must
    // still show the 3 from btn4 and the second the 0 written on entry, so the reset is tied to
    // the entry and not to the launch.
    const auto again = testing_support::runScript("wait 6\ndump store\ntap @playBtn\nwait 3\ndump store\n", data);
    ASSERT_EQ(again.status, 0) << again.stderrText;
    const auto dumps = again.all("store_dump");
    ASSERT_EQ(dumps.size(), 2u);
    auto girl = [](json_t* dump) {
        return json_integer_value(json_object_get(json_object_get(dump, "values"), "GirlSelection"));
    };
    EXPECT_EQ(girl(dumps[0]), 3) << "kept from the run before";
    EXPECT_EQ(girl(dumps[1]), 0);
}

TEST(SelectionRun, BackOpensTheExitDialog) {
    const auto run = testing_support::runScript(kToSelection + "key back\nwait 1\n");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const long entered = run.indexOf("entered", "class", "GamePlayScenceSelection");
    const long opened = run.indexOf("anim", "name", "exitIn");
    ASSERT_GE(entered, 0);
    // The entry index is at least 0, so this also fails when the dialog's animation is missing
    // from the trace.
    EXPECT_GT(opened, entered);
}

}  // namespace
