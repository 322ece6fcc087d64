// A button shrunk to scale 0 is not there for the finger: not even a touch at its very centre
// answers.

#include <gtest/gtest.h>

#include "game/activities/cleaning/GamePlaySceneCleaning.h"
#include "game/activities/dressup/GamePlaySceneDressUp.h"
#include "tests/support/game_fixture.h"

namespace {

class ShrunkButton : public testing_support::GameTest {};

TEST_F(ShrunkButton, TheRoomAndDressUpCamerasAtScaleZeroTakeNoPhoto) {
    const struct {
        const char* title;
        engine::Scene::Ptr (*scene)();
    } screens[] = {
        {"room", &game::GamePlaySceneCleaning::createScene},
        {"dress-up", &game::GamePlaySceneDressUp::createScene},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.title);
        makeEngine();
        run<engine::Layer>(s.scene());
        seconds(7);   // the loading overlay is gone
        ASSERT_EQ(node("cameraButton")->scaleX(), 0.0f);
        tap(at("cameraButton"));
        seconds(1);
        EXPECT_EQ(count("capture"), 0);
        EXPECT_EQ(count("bridge_out", "name", "savePhoto"), 0);
        EXPECT_TRUE(gateOpen());
    }
}

}  // namespace
