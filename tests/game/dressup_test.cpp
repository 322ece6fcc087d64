// The dress-up activity in an engine built by the test: the panel, picking and dropping items,
// the done button, leaving, and the photo path.

#include <gtest/gtest.h>
#include <jansson.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/menu.h"
#include "engine/core/sprite.h"
#include "engine/headless/services.h"
#include "game/activities/dressup/DressUpCatalogue.h"
#include "game/activities/dressup/GamePlaySceneDressUp.h"
#include "game/app/keys.h"
#include "game/scenes/LevelUp.h"
#include "tests/support/game_fixture.h"
#include "tests/support/scenario.h"

namespace {

using engine::Vec2;
using game::GamePlaySceneDressUp;
namespace dressup = game::dressup;

constexpr int kButtonsIn = 30;   // the category buttons have come in (btnsCome: 46 timeline frames)
const Vec2 kBesideKitty{660, 300};   // between the kitty and the panel: nothing reacts there

class DressUpTest : public testing_support::GameTest {
protected:
    void TearDown() override {
        layer_ = nullptr;
        GameTest::TearDown();
    }
    /// A fresh engine with an empty store, for each case of a table.
    void makeEngine() {
        layer_ = nullptr;
        GameTest::makeEngine();
    }
    /// Runs a new dress-up scene and waits until its category buttons are in place.
    void start() {
        layer_ = run<GamePlaySceneDressUp>(GamePlaySceneDressUp::createScene());
        ASSERT_NE(layer_, nullptr);
        frames(kButtonsIn);
    }
    engine::Node* node(const std::string& path) const {
        engine::Node* n = layer_->findPath(path);
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    Vec2 centreOf(const std::string& path) const {
        engine::Node* n = node(path);
        return n ? n->worldBoundingBox().center() : Vec2{};
    }
    using GameTest::tap;
    bool tap(const std::string& path) { return tap(centreOf(path)); }
    void openCategory(int c) { tap("btn" + std::to_string(c)); }
    /// The visible thumbnails of the panel, by item number (1..12) and category (from the picture).
    std::vector<std::string> shownThumbnails() const {
        std::vector<std::string> out;
        for (const auto& child : layer_->find("grid")->children())
            if (auto* s = dynamic_cast<engine::Sprite*>(child.get()); s && s->visible() && child->tag() >= 0)
                out.push_back(s->picture());
        return out;
    }
    /// The three thumbnails a page of a category shows.
    static std::vector<std::string> page(int c, int p) {
        std::vector<std::string> out;
        for (int s = 0; s < dressup::kSlots; ++s) out.push_back(dressup::thumbnailPicture(c, dressup::itemNumber(p, s)));
        return out;
    }
    /// Takes the item in the slot of the open page and drags it in a few moves to the point, then lifts.
    void dragItem(int slot, Vec2 to, int moves = 4) {
        const Vec2 from = layer_->find("grid")->toWorld(dressup::kSlotPositions[slot]);
        ASSERT_TRUE(engine_->events().touchBegan(from));
        for (int i = 1; i <= moves; ++i) engine_->events().touchMoved(from + (to - from) * (float(i) / float(moves)));
        engine_->events().touchEnded(to);
    }
    /// Dresses the kitty with the item in a slot of a category's open page, and lets it land.
    void dress(int c, int slot = 0) {
        openCategory(c);
        dragItem(slot, centreOf("rect"));
        frames(30);
    }
    engine::Sprite* part(int c) const {
        return dynamic_cast<engine::Sprite*>(node(std::string("kitty1/") + dressup::kCategoryTable[c].part));
    }
    std::vector<std::string> effects() const {
        std::vector<std::string> out;
        for (json_t* e : events("effect")) out.push_back(testing_support::str(e, "file"));
        return out;
    }
    game::LevelUp* popup() const {
        for (const auto& c : layer_->children())
            if (auto* p = dynamic_cast<game::LevelUp*>(c.get())) return p;
        return nullptr;
    }
    std::string running() const { return runningClass(); }

    GamePlaySceneDressUp* layer_ = nullptr;
};

// ---- The panel ---------------------------------------------------------------------------------

TEST_F(DressUpTest, PanelIsClosedUntilACategoryIsTapped) {
    start();
    EXPECT_FALSE(node("grid")->visible());
    EXPECT_FALSE(tap("btn3"));
    EXPECT_TRUE(node("grid")->visible());
    EXPECT_EQ(layer_->currentCategory(), 3);
    EXPECT_EQ(shownThumbnails(), page(3, 0));
}

TEST_F(DressUpTest, PagesWrapBothWaysAndSurviveACategoryChange) {
    // Each step names the tap and the state expected right after it. Pages run from 0 to 3, so
    // "down" from page 0 gives 3 and then 2.
    struct Step {
        const char* tap;   // "up", "down", or a category button
        int category, page;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"down on the first page goes to the last", {{"btn0", 0, 0}, {"grid/down", 0, 3}, {"grid/down", 0, 2}}},
        {"up on the last page goes to the first",
         {{"btn1", 1, 0}, {"grid/up", 1, 1}, {"grid/up", 1, 2}, {"grid/up", 1, 3}, {"grid/up", 1, 0}}},
        {"another category keeps the page", {{"btn0", 0, 0}, {"grid/down", 0, 3}, {"btn2", 2, 3}, {"btn5", 5, 3}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The page survives a change of category, so each case needs a new scene to begin on page
        // 0.
        makeEngine();
        start();
        for (const Step& s : k.steps) {
            SCOPED_TRACE(s.tap);
            EXPECT_FALSE(tap(s.tap));
            EXPECT_EQ(layer_->currentCategory(), s.category);
            EXPECT_EQ(layer_->currentPage(), s.page);
            EXPECT_EQ(shownThumbnails(), page(s.category, s.page));
        }
    }
}

TEST_F(DressUpTest, PageButtonsOfAClosedPanelDoNotAnswer) {
    start();
    dress(0);   // the panel closes when the item is taken
    // Drops the sounds of dressing, so that the empty list below speaks only for the two page
    // buttons.
    trace_.clear();
    for (const char* b : {"grid/up", "grid/down"}) {
        SCOPED_TRACE(b);
        EXPECT_TRUE(tap(b));   // a touch on nothing
        EXPECT_EQ(layer_->currentPage(), 0);
    }
    EXPECT_TRUE(effects().empty());
    openCategory(0);
    EXPECT_EQ(shownThumbnails(), page(0, 0));
}

TEST_F(DressUpTest, PickingAnItemClosesThePanelAndHoldsItsThumbnail) {
    start();
    openCategory(4);
    tap("grid/up");   // page 1: items 4, 5, 6
    // The touch is only begun and never lifted in this test, which keeps the item in the held
    // state while it is examined.
    const Vec2 slot2 = layer_->find("grid")->toWorld(dressup::kSlotPositions[2]);
    ASSERT_TRUE(engine_->events().touchBegan(slot2));
    auto* item = dynamic_cast<engine::Sprite*>(node("selecItem"));
    EXPECT_TRUE(layer_->held());
    EXPECT_TRUE(layer_->dragging());
    EXPECT_TRUE(item->visible());
    // Page 1, slot 2 is item 6. While held, the item shows the thumbnail picture, not the one that
    // is worn.
    EXPECT_EQ(item->picture(), dressup::thumbnailPicture(4, 6));
    EXPECT_EQ(item->position(), slot2);
    EXPECT_TRUE(node("handP4")->visible());
    EXPECT_FALSE(node("grid")->visible());
    EXPECT_TRUE(shownThumbnails().empty());
}

TEST_F(DressUpTest, ThumbnailsOfAClosedPanelCannotBePicked) {
    start();
    dress(0);   // the panel closes when the item is taken
    const Vec2 slot0 = layer_->find("grid")->toWorld(dressup::kSlotPositions[0]);
    EXPECT_TRUE(engine_->events().touchBegan(slot0));   // a touch on nothing is claimed
    EXPECT_FALSE(layer_->held());
}

// ---- Dropping ----------------------------------------------------------------------------------

TEST_F(DressUpTest, EachCategoryDressesItsOwnPartAfterFlyingToIt) {
    // Item 8 sits on page 2, slot 1.
    for (int c = 0; c < dressup::kCategories; ++c) {
        SCOPED_TRACE(c);
        makeEngine();
        start();
        openCategory(c);
        tap("grid/up");
        tap("grid/up");
        dragItem(1, centreOf("rect"));
        // The category stops being pending as soon as the item is let go on the kitty, but the
        // part gets its new picture only when the flight ends.
        EXPECT_FALSE(layer_->pending(c));
        EXPECT_FALSE(layer_->held());
        EXPECT_FALSE(node("handP" + std::to_string(c))->visible());
        EXPECT_NE(part(c)->picture(), dressup::itemPicture(c, 8));

        frames(12);   // the 0.4 s flight ends
        EXPECT_EQ(part(c)->picture(), dressup::itemPicture(c, 8));
        EXPECT_TRUE(part(c)->visible());
        EXPECT_FALSE(node("selecItem")->visible());
        EXPECT_EQ(node("selecItem")->position(), dressup::kItemRest);
        for (int other = 0; other < dressup::kCategories; ++other)
            if (other != c) {
                EXPECT_TRUE(layer_->pending(other)) << other;
            }
    }
}

TEST_F(DressUpTest, TheDroppedItemFliesTowardsItsCategorysPoint) {
    start();
    openCategory(2);
    dragItem(0, centreOf("rect"));
    // It flies as a copy of the dragged item, from where it was dropped.
    const Vec2 from = node("flyingItem")->position();
    const Vec2 to{473, 454};   // the bow's point above the head
    frames(6);   // half of the 0.4 s flight
    const Vec2 half = from + (to - from) * 0.5f;
    EXPECT_NEAR(node("flyingItem")->position().x, half.x, 0.01);
    EXPECT_NEAR(node("flyingItem")->position().y, half.y, 0.01);
    frames(7);
    EXPECT_EQ(layer_->find("flyingItem"), nullptr) << "gone once landed";
}

TEST_F(DressUpTest, ANewItemReplacesTheEarlierOneOfItsCategory) {
    start();
    // On page 0, slots 0 and 2 hold items 1 and 3.
    dress(0, 0);
    EXPECT_EQ(part(0)->picture(), dressup::itemPicture(0, 1));
    dress(0, 2);
    EXPECT_EQ(part(0)->picture(), dressup::itemPicture(0, 3));
    EXPECT_TRUE(part(0)->visible());
}

TEST_F(DressUpTest, TheDroppedItemIsWornEvenWhenAnotherIsTakenDuringItsFlight) {
    start();
    openCategory(0);
    tap("grid/up");
    dragItem(1, centreOf("rect"));   // top 5
    // Two of the twelve flight frames have passed, so the first item is still on its way when the
    // next one is taken.
    frames(2);
    openCategory(2);
    ASSERT_TRUE(engine_->events().touchBegan(layer_->find("grid")->toWorld(dressup::kSlotPositions[0])));
    // The ten remaining frames of the flight fit in here. The second item is still held and has
    // not been dropped, so its part stays hidden and its category pending.
    frames(12);
    EXPECT_EQ(part(0)->picture(), dressup::itemPicture(0, 5));
    EXPECT_FALSE(part(2)->visible());
    EXPECT_TRUE(layer_->pending(2));
}

TEST_F(DressUpTest, AnItemTakenDuringAFlightStaysUnderTheFingerAndShown) {
    start();
    openCategory(0);
    dragItem(0, centreOf("rect"));
    frames(2);   // the first item is flying to the kitty
    openCategory(2);
    const Vec2 slot = layer_->find("grid")->toWorld(dressup::kSlotPositions[0]);
    ASSERT_TRUE(e().events().touchBegan(slot));
    ASSERT_TRUE(layer_->dragging());
    for (int i = 1; i <= 20; ++i) {   // past the end of the first flight
        const Vec2 finger = slot + Vec2{-3.0f * float(i), 0};
        move(finger);
        frames(1);
        const Vec2 at = node("selecItem")->position();
        EXPECT_NEAR(at.x, finger.x, 1e-3) << "move " << i;
        EXPECT_NEAR(at.y, finger.y, 1e-3) << "move " << i;
        EXPECT_TRUE(node("selecItem")->visible()) << "move " << i;
    }
    EXPECT_EQ(part(0)->picture(), dressup::itemPicture(0, 1)) << "the first item still landed";
    EXPECT_TRUE(part(0)->visible());
}

TEST_F(DressUpTest, OnlyTheTopAndSkirtAreWornAtStart) {
    start();
    const bool worn[dressup::kCategories] = {true, true, false, false, false, false};
    for (int c = 0; c < dressup::kCategories; ++c) EXPECT_EQ(part(c)->visible(), worn[c]) << c;
}

TEST_F(DressUpTest, ADropOutsideTheKittySlidesTheItemAwayAndKeepsTheCategoryPending) {
    start();
    openCategory(3);
    // Kept for comparison: a missed drop must leave the part's picture as it was.
    const std::string before = part(3)->picture();
    dragItem(0, kBesideKitty);
    EXPECT_TRUE(layer_->pending(3));
    EXPECT_FALSE(layer_->held());
    EXPECT_FALSE(layer_->dragging());
    // Touch input is blocked while the item slides back, from the moment of the drop.
    EXPECT_FALSE(gateOpen());
    for (int c = 0; c < dressup::kCategories; ++c) EXPECT_FALSE(node("handP" + std::to_string(c))->visible());

    // Seven frames are about 0.233 s, just short of the 0.25 s slide.
    frames(7);
    EXPECT_FALSE(gateOpen());
    frames(1);   // 0.25 s is the 8th frame: the slide ends and the gate reopens
    EXPECT_EQ(node("selecItem")->position(), dressup::kItemRest);
    EXPECT_TRUE(gateOpen());
    EXPECT_FALSE(node("selecItem")->visible());
    EXPECT_EQ(part(3)->picture(), before);
    EXPECT_FALSE(part(3)->visible());

    dress(3);   // the panel still offers the item
    EXPECT_FALSE(layer_->pending(3));
}

TEST_F(DressUpTest, VoiceAndExpressionComeFromTheGenerator) {
    start();
    // Seeding comes after start(), so numbers drawn while the scene is being set up cannot shift
    // the result. The test draws in the order the game must: first a voice from 1 to 5, then an
    // expression from 0 to 8.
    srand48(7);
    const long voice = lrand48() % 5 + 1;
    const long expression = lrand48() % 9;
    // The same seed again makes the game draw the two numbers just computed. A further draw in
    // between, or a swapped order, would change the expected file names.
    srand48(7);
    trace_.clear();
    dress(1);
    const auto played = effects();
    const std::vector<std::string> expected = {
        "sounds/selection.mp3",   // the category button
        "sounds/selection.mp3",   // the item is taken
        "sounds/DressUp/speaking/" + std::to_string(voice) + ".mp3",
        "sounds/completion.mp3",
        "sounds/expressions/" + std::to_string(expression) + ".mp3",
    };
    EXPECT_EQ(played, expected);
}

// ---- Done and the popup ------------------------------------------------------------------------

TEST_F(DressUpTest, DoneShowsOnlyAfterEveryCategoryHasADrop) {
    start();
    // The top and the skirt are worn from the start, yet they wait for a drop like the others.
    for (int c : {2, 3, 0, 4, 5}) {
        dress(c);
        EXPECT_FALSE(layer_->doneEnabled()) << c;
        EXPECT_EQ(node("doneBtn")->scaleX(), 0.0f) << c;
    }
    tap("doneBtn");
    // Two seconds is more than the popup's 1.5 s delay, so its absence shows that the tap on the
    // button at scale 0 had no effect.
    frames(60);
    EXPECT_EQ(popup(), nullptr);

    dress(1);
    EXPECT_TRUE(layer_->doneEnabled());
    EXPECT_TRUE(node("doneBtn")->visible());
    EXPECT_EQ(node("doneBtn")->scaleX(), 1.0f);
    dress(1);   // a second drop keeps it
    EXPECT_TRUE(layer_->doneEnabled());
}

TEST_F(DressUpTest, DoneOpensThePopupWithoutNextOneAndAHalfSecondsLater) {
    start();
    for (int c = 0; c < dressup::kCategories; ++c) dress(c);
    // The point is taken while the button is still shown, so that the second tap lands on exactly
    // the same place.
    const Vec2 done = centreOf("doneBtn");
    tap(done);
    EXPECT_FALSE(layer_->doneEnabled());
    EXPECT_FALSE(node("doneBtn")->visible());
    EXPECT_FALSE(node("grid")->visible());
    tap(done);   // a second tap on its place does nothing
    // 44 frames are about 1.47 s and the 45th completes 1.5 s, so the popup must appear on that
    // very frame.
    frames(44);
    EXPECT_EQ(popup(), nullptr);
    frames(1);
    game::LevelUp* levelUp = popup();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->activity(), 4u);
    EXPECT_FALSE(levelUp->findPath("next")->visible());
    EXPECT_TRUE(levelUp->findPath("popup/Text1")->visible());
    EXPECT_EQ(layer_->find("homeButton")->scaleX(), 0.0f);
    EXPECT_EQ(layer_->find("nextButton")->scaleX(), 0.0f);
    EXPECT_FALSE(layer_->soundMenu()->visible());
    const auto played = effects();
    // Played once although the place was tapped twice, so the second tap did not start another
    // ending.
    EXPECT_EQ(std::count(played.begin(), played.end(), "sounds/star-particles-2.mp3"), 1);
}

// ---- Leaving -----------------------------------------------------------------------------------

TEST_F(DressUpTest, HomeAndNextLeaveAtOnce) {
    struct Case {
        const char* button;
        const char* scene;
        int handPointerPosition;   // -1: not written
    };
    for (const Case& k : {Case{"homeButton", "GamePlayScenceSelection", 2}, Case{"nextButton", "GamePlaySceneDressUp", -1}}) {
        SCOPED_TRACE(k.button);
        makeEngine();
        start();
        // Kept only to compare addresses and never dereferenced. The next button leads to a scene
        // of the same class, so the class name alone could not show that the scene was replaced.
        GamePlaySceneDressUp* old = layer_;
        // The panel is left open on purpose, as leaving must work in that state too.
        openCategory(0);
        const bool claimed = tap(k.button);
        EXPECT_FALSE(claimed);
        // Checked before any frame runs, so the position has to be stored by the tap itself. The
        // default of -1 stands for a key that was not written.
        EXPECT_EQ(engine_->store().getInt(game::keys::HandPointerPosition, -1), k.handPointerPosition);
        frames(16);
        EXPECT_EQ(running(), k.scene);
        EXPECT_NE(engine_->director().runningScene()->layer(), old);
    }
}

// ---- The photo ---------------------------------------------------------------------------------

TEST_F(DressUpTest, ACaptureBringsTheControlsBackAndSavesOnlyOnSuccess) {
    for (bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "capture fails" : "capture succeeds");
        makeEngine();
        start();
        dynamic_cast<engine::headless::Capture&>(engine_->capture()).setFailing(fails);
        openCategory(1);
        // The camera is kept at scale 0 under the sound button: shown, with that out of the way, it answers.
        layer_->hideSoundBtn();
        node("cameraButton")->setScale(1);
        tap(Vec2{50, 120});
        EXPECT_FALSE(gateOpen());
        EXPECT_FALSE(node("btn0")->visible());
        EXPECT_FALSE(node("grid")->visible());
        frames(1);
        EXPECT_TRUE(gateOpen());
        for (const char* n : {"btn0", "btn5", "buttonsgrid", "homeButton", "nextButton", "cameraButton"}) EXPECT_TRUE(node(n)->visible()) << n;
        EXPECT_FALSE(node("grid")->visible());
        EXPECT_TRUE(layer_->soundMenu()->visible());
        EXPECT_EQ(count("bridge_out", "name", "savePhoto") > 0, !fails);
    }
}

TEST_F(DressUpTest, TheCameraCannotBeReachedThroughTheSoundButton) {
    start();
    // This is the point that takes the photo in the test above, here with the sound button still
    // in place. An open gate and a visible category button show that no capture has begun.
    tap(Vec2{50, 120});
    EXPECT_TRUE(gateOpen());
    EXPECT_TRUE(node("btn0")->visible());
}

}  // namespace
