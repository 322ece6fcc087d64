// The exit dialog holds the touch gate: whatever a screen's sequences ask while it is open, the
// gate stays closed, a drag in progress ends as a release, and closing gives back what the screen
// would have had.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/event_dispatcher.h"
#include "engine/core/particle.h"
#include "game/activities/cleaning/GamePlaySceneCleaning.h"
#include "game/activities/dressup/GamePlaySceneDressUp.h"
#include "game/activities/dressup/DressUpCatalogue.h"
#include "game/activities/hairstyle/GamePlaySceneHairStyle.h"
#include "game/activities/spa/GamePlaySceneSpa.h"
#include "game/scenes/GamePlayScenceSelection.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::Vec2;

class DialogGate : public testing_support::GameTest {
protected:
    void back() { e().events().keyReleased(engine::KeyCode::Back); }
    float fill() const { return node("bar1")->scaleX(); }
    /// Back opens the dialog over a drag in progress at p: nothing the finger does then counts, and
    /// the gate stays closed until the dialog is closed and its half second has passed.
    void holdDialogOver(const std::function<Vec2()>& dragged, Vec2 p) {
        back();
        EXPECT_FALSE(gateOpen());
        const Vec2 before = dragged();
        moves(p + Vec2{40, 0}, 30);
        EXPECT_EQ(dragged().x, before.x) << "the drag ended when the dialog opened";
        EXPECT_EQ(dragged().y, before.y);
        up(p);
        seconds(2);
        EXPECT_FALSE(gateOpen()) << "a sequence of the screen opened the gate under the dialog";
        back();
        frames(14);
        EXPECT_FALSE(gateOpen());
        frames(2);
        EXPECT_TRUE(gateOpen());
    }
};

TEST_F(DialogGate, HairStylingToolHeldWhenTheDialogOpens) {
    ASSERT_NE(run<game::GamePlaySceneHairStyle>(game::GamePlaySceneHairStyle::createScene()), nullptr);
    frames(75);   // the shampoo is ready
    const Vec2 head = at("level1/dummyHead");
    ASSERT_TRUE(down(at("level1/shampoo")));
    moves(head, 20);
    const float filled = fill();
    ASSERT_GT(filled, 0.0f);
    holdDialogOver([&] { return node("level1/shampoo")->position(); }, head);
    EXPECT_EQ(fill(), filled) << "progress is kept, and nothing filled it under the dialog";
}

TEST_F(DialogGate, SpaToolHeldWhenTheDialogOpens) {
    auto* spa = run<game::GamePlaySceneSpa>(game::GamePlaySceneSpa::createScene());
    ASSERT_NE(spa, nullptr);
    ASSERT_TRUE(until([&] { return spa->flags().pasteReady != 0; }));
    tap("root/paste");
    ASSERT_TRUE(until([&] { return spa->flags().brushReady; }));
    const Vec2 teeth = at("root/dummyteeth");
    ASSERT_TRUE(down(at("root/brush")));
    moves(teeth, 20);
    const float filled = fill();
    ASSERT_GT(filled, 0.0f);
    holdDialogOver([&] { return node("root/brush")->position(); }, teeth);
    EXPECT_EQ(fill(), filled);
    EXPECT_FALSE(spa->flags().brushHeld);
}

TEST_F(DialogGate, RoomItemHeldWhenTheDialogOpens) {
    using Room = game::GamePlaySceneCleaning;
    auto* room = run<Room>(Room::createScene());
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(until([&] { return room->taskEnabled(1); }));
    tap("btn1");
    ASSERT_TRUE(until([&] { return room->itemAvailable(Room::Trash, 1); }));
    const Vec2 from = at("trash1");
    ASSERT_TRUE(down(from));
    move(from + Vec2{-30, 0});
    holdDialogOver([&] { return node("trash1")->position(); }, from + Vec2{-30, 0});
    EXPECT_FALSE(room->itemDragging(Room::Trash, 1));
    EXPECT_EQ(node("trash1")->position().x, room->homePosition(Room::Trash, 1).x) << "the item went home";
}

TEST_F(DialogGate, DressUpItemHeldWhenTheDialogOpens) {
    auto* dressUp = run<game::GamePlaySceneDressUp>(game::GamePlaySceneDressUp::createScene());
    ASSERT_NE(dressUp, nullptr);
    frames(30);   // the category buttons are in
    tap("btn0");
    const Vec2 slot = node("grid")->toWorld(game::dressup::kSlotPositions[0]);
    ASSERT_TRUE(down(slot));
    move(slot + Vec2{-30, 0});
    ASSERT_TRUE(dressUp->dragging());
    holdDialogOver([&] { return node("selecItem")->position(); }, slot + Vec2{-30, 0});
    EXPECT_FALSE(dressUp->dragging());
    EXPECT_TRUE(dressUp->pending(0)) << "nothing was dropped";
}

TEST_F(DialogGate, SelectionTouchHeldWhenTheDialogOpens) {
    ASSERT_NE(run<game::GamePlayScenceSelection>(game::GamePlayScenceSelection::createScene()), nullptr);
    seconds(4);   // the buttons have come in
    const Vec2 blank{480, 600};
    ASSERT_TRUE(down(blank));
    auto* trail = dynamic_cast<engine::ParticleSystem*>(node("trailParticle"));
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->isActive());
    holdDialogOver([&] { return trail->position(); }, blank);
    EXPECT_FALSE(trail->isActive());
}

}  // namespace
