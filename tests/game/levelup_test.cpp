// The level-complete popup laid over a small host layer, in an engine built by the test.

#include <gtest/gtest.h>
#include <jansson.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/menu.h"
#include "engine/core/particle.h"
#include "engine/core/sprite.h"
#include "engine/headless/services.h"
#include "game/scenes/LevelUp.h"
#include "tests/support/game_fixture.h"
#include "tests/support/scenario.h"

namespace {

using game::LevelUp;

/// The finished activity under the popup: it counts the touches that reach it.
class Host : public engine::Layer {
public:
    const char* className() const override { return "Host"; }
    // Counting without claiming lets a test see whether the popup above let the touch through.
    bool onTouchBegan(engine::Touch&) override {
        ++touches;
        return false;
    }
    int touches = 0;
};

// At 30 frames per second the three waits take 10, 5 and 30 frames, each rounded up: 9.9, 4.5 and
// 30. The first test below pins the sum from both sides, with a tap ignored after 44 frames and
// taken after 45.
constexpr int kShowFrames = 45;   // 0.33 + 0.15 + 1.0 s, in whole frames

class LevelUpTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto scene = engine::Scene::create();
        host_ = std::make_shared<Host>();
        scene->addChild(host_);
        host_->listenForTouches(false);
        engine_->director().runWithScene(scene);
    }
    void TearDown() override {
        popup_.reset();
        host_.reset();
        GameTest::TearDown();
    }

    /// What every activity does when it is finished.
    LevelUp* open(unsigned activity, engine::Menu* menu = nullptr) {
        popup_ = LevelUp::createLevelUp(menu, host_.get(), activity);
        if (!popup_) return nullptr;
        host_->addChild(popup_, 20);
        popup_->showLevel();
        return popup_.get();
    }
    engine::Node* node(const char* name) const { return popup_->find(name); }
    using GameTest::tap;
    void tap(const char* name) {
        engine::Node* n = node(name);
        ASSERT_NE(n, nullptr) << name;
        tap(n->worldBoundingBox().center());
    }
    std::string running() const { return runningClass(); }
    int selectionSounds() const { return count("effect", "file", "sounds/selection.mp3"); }

    std::shared_ptr<Host> host_;
    std::shared_ptr<LevelUp> popup_;
};

TEST_F(LevelUpTest, TapsDuringTheRewardShowDoNothing) {
    ASSERT_NE(open(2), nullptr);
    frames(kShowFrames - 1);
    tap("home");
    EXPECT_EQ(running(), "Host");
    EXPECT_EQ(selectionSounds(), 0);
    EXPECT_EQ(host_->touches, 1) << "the popup never claims a touch";

    // The one missing frame completes the 45. The same tap now works, and the sound count of 1
    // shows that the early tap left nothing behind.
    frames(1);
    tap("home");
    EXPECT_EQ(running(), "MainMenu");
    EXPECT_EQ(selectionSounds(), 1);
}

TEST_F(LevelUpTest, RewardShowPlaysItsSoundsAnimationsAndParticlesInOrder) {
    ASSERT_NE(open(1), nullptr);
    auto* heart0 = dynamic_cast<engine::ParticleSystem*>(node("heart0"));
    auto* star = dynamic_cast<engine::ParticleSystem*>(node("star"));
    // Either cast gives null if the node is missing or is not a particle system.
    ASSERT_TRUE(heart0 && star);
    EXPECT_FALSE(heart0->isActive());
    EXPECT_FALSE(star->isActive());

    frames(kShowFrames);
    std::vector<std::string> show;
    // Sounds and animations go into one list, so their order relative to each other is checked as
    // well as the order within each kind.
    for (const auto& e : trace_) {
        const std::string ev = testing_support::str(e.get(), "ev");
        if (ev == "effect") show.push_back(testing_support::str(e.get(), "file"));
        if (ev == "anim") show.push_back(testing_support::str(e.get(), "name"));
    }
    const std::vector<std::string> expected = {"sounds/when-sparkles-drop.mp3", "ToyRewardGiven",
                                               "sounds/congratulation.mp3", "TextAni"};
    EXPECT_EQ(show, expected);
    EXPECT_TRUE(popup_->buttonsActive());
    // The burst may already have stopped emitting by now, so particles still alive count as well.
    EXPECT_TRUE(star->isActive() || star->particleCount() > 0);
}

TEST_F(LevelUpTest, ButtonsAreInViewOnceShown) {
    ASSERT_NE(open(1), nullptr);
    frames(kShowFrames + 30);
    const engine::Rect view{0, 0, 960, 640};
    for (const char* name : {"home", "replay", "next"}) {
        SCOPED_TRACE(name);
        engine::Node* n = node(name);
        ASSERT_NE(n, nullptr);
        const engine::Rect box = n->worldBoundingBox();
        EXPECT_TRUE(n->visible());
        EXPECT_GE(box.size.width, 60);
        // With both opposite corners inside the view, the whole box is inside.
        EXPECT_TRUE(view.contains(box.origin) && view.contains({box.maxX(), box.maxY()}));
    }
}

// One case: the finished activity, the button tapped and the class of the scene that has to
// follow.
struct Exit {
    unsigned activity;
    const char* button;
    const char* scene;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class LevelUpExitTest : public LevelUpTest, public ::testing::WithParamInterface<Exit> {};

TEST_P(LevelUpExitTest, ButtonLeadsToItsScene) {
    const Exit c = GetParam();
    ASSERT_NE(open(c.activity), nullptr);
    frames(kShowFrames);
    tap(c.button);
    EXPECT_EQ(running(), c.scene);
    // One scene event means one switch; a tap handled twice would leave two.
    EXPECT_EQ(count("scene", "class", c.scene), 1);
}

// The activities run 1 hair style, 2 spa, 3 cleaning, 4 dress-up. "next" leads to the scene of
// activity + 1 and "replay" to the activity's own, so next from 1 gives spa and replay of 1 gives
// hair style.
INSTANTIATE_TEST_SUITE_P(Buttons, LevelUpExitTest,
                         ::testing::Values(Exit{1, "next", "GamePlaySceneSpa"},
                                           Exit{2, "next", "GamePlaySceneCleaning"},
                                           Exit{3, "next", "GamePlaySceneDressUp"},
                                           Exit{1, "replay", "GamePlaySceneHairStyle"},
                                           Exit{4, "replay", "GamePlaySceneDressUp"},
                                           Exit{3, "home", "MainMenu"}),
                         [](const auto& info) {
                             // Gives names such as "next1". googletest needs them unique, so a
                             // second row with the same button and activity would clash.
                             return std::string(info.param.button) + std::to_string(info.param.activity);
                         });

TEST_F(LevelUpTest, TapOutsideTheButtonsOnlyPlaysTheSound) {
    ASSERT_NE(open(3), nullptr);
    frames(kShowFrames);
    tap(engine::Vec2{40, 600});
    EXPECT_EQ(running(), "Host");
    EXPECT_EQ(selectionSounds(), 1);
    EXPECT_EQ(host_->touches, 1) << "the popup never claims a touch";
    // The missed tap must not use up the popup: replay still leads to activity 3's own scene.
    tap("replay");
    EXPECT_EQ(running(), "GamePlaySceneCleaning");
}

TEST_F(LevelUpTest, AfterReturncaptureTheNextButtonIsGone) {
    ASSERT_NE(open(4), nullptr);
    popup_->returncapture();
    EXPECT_FALSE(node("Text")->visible());
    EXPECT_TRUE(node("Text1")->visible());
    EXPECT_FALSE(node("next")->visible());

    frames(kShowFrames);
    // The hidden button is still found by name, so this taps the place where it was. The popup
    // plays its sound but changes no scene.
    tap("next");
    EXPECT_EQ(running(), "Host");
    EXPECT_EQ(selectionSounds(), 1);
    tap("home");
    EXPECT_EQ(running(), "MainMenu");
}

TEST_F(LevelUpTest, NextAfterTheLastActivityKeepsThePopupWorking) {
    ASSERT_NE(open(4), nullptr);
    frames(kShowFrames);
    // Activity 4 is the last, so there is no scene for "next" to lead to.
    tap("next");
    EXPECT_EQ(running(), "Host");
    tap("home");
    EXPECT_EQ(running(), "MainMenu") << "no listener may be lost on a next that leads nowhere";
}

TEST_F(LevelUpTest, RunSceneNumberOutsideTheActivitiesDoesNothing) {
    ASSERT_NE(open(1), nullptr);
    // Valid numbers are 1 to 4; 0 and 5 are the nearest values on either side.
    for (unsigned n : {0u, 5u, 1000u}) {
        popup_->runSceneNumber(n);
        EXPECT_EQ(running(), "Host") << n;
    }
    // The single event comes from SetUp. A second one would mean that the host scene had been run
    // again.
    EXPECT_EQ(count("scene", "class", "Host"), 1);
    frames(kShowFrames);
    tap("home");
    EXPECT_EQ(running(), "MainMenu");
}

TEST_F(LevelUpTest, HelpersHideAndSwapWhatTheyName) {
    ASSERT_NE(open(2), nullptr);
    popup_->returnnext();
    EXPECT_FALSE(node("home")->visible());
    EXPECT_FALSE(node("replay")->visible());
    EXPECT_TRUE(node("next")->visible());
    // This has to follow the check that returnnext() left "next" visible, since it hides that
    // button too.
    popup_->removeNextBtn();
    EXPECT_FALSE(node("next")->visible());
    popup_->GameDoneBg();
    auto* text = dynamic_cast<engine::Sprite*>(node("Text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->picture(), "LevelUpReward/text2.png");
}

TEST_F(LevelUpTest, AMenuGivenIsDisabledAndHidden) {
    auto menu = engine::Menu::create(engine::MenuItemImage::create("LevelUpReward/home.png", "", nullptr));
    host_->addChild(menu, 1);
    // The popup gets a plain pointer, while the local variable and the host keep the menu alive.
    // No frame runs before the checks, so the menu has to be off by the time open() returns.
    ASSERT_NE(open(1, menu.get()), nullptr);
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_FALSE(menu->visible());
}

}  // namespace
