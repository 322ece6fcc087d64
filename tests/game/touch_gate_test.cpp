// The touch gate under a dialog: closed while held whatever the screen asks, and on release what
// the screen asked last.

#include <gtest/gtest.h>

#include <optional>

#include "game/base/TouchGate.h"
#include "tests/support/game_fixture.h"

namespace {

class TouchGate : public testing_support::GameTest {};

TEST_F(TouchGate, ReleaseGivesBackTheScreensLastRequest) {
    const struct {
        const char* title;
        bool before;
        std::optional<bool> during;  // the screen's request while held, if any
        bool after;
    } cases[] = {
        {"open, untouched", true, std::nullopt, true},
        {"closed, untouched", false, std::nullopt, false},
        {"closed, then opened under the dialog", false, true, true},
        {"open, then closed under the dialog", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        makeEngine();
        game::gate::request(c.before);
        game::gate::hold();
        EXPECT_FALSE(gateOpen());
        if (c.during) game::gate::request(*c.during);
        EXPECT_FALSE(gateOpen()) << "nothing opens it while held";
        game::gate::release();
        EXPECT_EQ(gateOpen(), c.after);
        EXPECT_FALSE(game::gate::held());
    }
}

TEST_F(TouchGate, TwoHoldsReleaseAtTheLastAndAForgottenHoldWritesNothing) {
    game::gate::hold();
    game::gate::hold();
    game::gate::release();
    EXPECT_FALSE(gateOpen());
    EXPECT_TRUE(game::gate::held());
    game::gate::release();
    EXPECT_TRUE(gateOpen());

    game::gate::hold();
    const size_t writes = since(0, "store", "key", "touchState").size();
    game::gate::forget();
    EXPECT_FALSE(game::gate::held());
    EXPECT_EQ(since(0, "store", "key", "touchState").size(), writes);
    game::gate::release();   // nothing left to release
    EXPECT_EQ(since(0, "store", "key", "touchState").size(), writes);
}

}  // namespace
