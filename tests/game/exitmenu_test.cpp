// The exit dialog over a scene: back opens and closes it, "no" closes it, "yes" ends the game.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/menu.h"
#include "engine/headless/services.h"
#include "game/ads/NativeBridge.h"
#include "game/ads/exitMenu.h"
#include "game/app/keys.h"
#include "game/base/create.h"
#include "game/base/loadAd.h"
#include "tests/support/game_fixture.h"
#include "tests/support/scenario.h"

namespace {

using engine::KeyCode;
using engine::Vec2;
namespace keys = game::keys;

/// A scene layer under the dialog that takes every touch its gate lets through.
class CoveredScene : public game::loadAd {
public:
    const char* className() const override { return "CoveredScene"; }
    bool init() override {
        listenForTouches(true);
        return true;
    }
    // Touches that arrive while the gate is closed are turned down uncounted, so accepted tells a
    // test whether a tap got through to the scene.
    bool onTouchBegan(engine::Touch&) override {
        if (!isSceneTouchEnable()) return false;
        ++accepted;
        return true;
    }
    int accepted = 0;
};

const engine::Rect kVisible{0, 0, 960, 640};

class ExitDialog : public testing_support::GameTest {
protected:
    void SetUp() override { start(VM_ASSET_DIR); }
    void TearDown() override {
        scene_.reset();
        GameTest::TearDown();
    }

    void start(const std::string& assets, bool isOnMain = false, bool isOnLoading = false) {
        // Nothing of an engine outlives it.
        dialog_.reset();
        menu_.reset();
        covered_.reset();
        scene_.reset();
        makeEngine(assets);
        e().bridge().setTransport([this](const std::string& json) { sent_.push_back(json); });
        e().store().setBool(keys::isOnMain, isOnMain);
        e().store().setBool(keys::isOnLoading, isOnLoading);
        scene_ = engine::Scene::create();
        covered_ = game::create<CoveredScene>();
        menu_ = engine::Menu::create(engine::MenuItemImage::create("home.png", "home.png", nullptr));
        covered_->addChild(menu_, 2);
        scene_->addChild(covered_);
        e().director().runWithScene(scene_);
        // As the selection scene and the activities add it when they enter.
        dialog_ = game::exitMenu::createExitMenu(menu_.get(), covered_.get());
        ASSERT_TRUE(dialog_);
        dialog_->setGlobalZOrder(10.0f);
        covered_->addChild(dialog_, 30);
    }

    void key(KeyCode k = KeyCode::Back) { e().events().keyReleased(k); }
    bool gate() const { return gateOpen(); }
    engine::Rect panelBox() const { return dialog_->panel()->worldBoundingBox(); }
    /// Where a button of the panel is while the dialog is open (the panel at the screen centre).
    Vec2 openSpot(const char* button) const {
        engine::Node* b = dialog_->panel()->find(button);
        const engine::Rect panel = panelBox();
        const Vec2 shift = Vec2{480, 320} - panel.center();
        return b->worldBoundingBox().center() + shift;
    }
    /// Messages sent to the Java part, by name.
    size_t sentCount(const std::string& name) const {
        size_t n = 0;
        for (const auto& s : sent_) n += s == engine::Bridge::envelope(name, nullptr);
        return n;
    }

    engine::Scene::Ptr scene_;
    std::shared_ptr<CoveredScene> covered_;
    engine::Menu::Ptr menu_;
    std::shared_ptr<game::exitMenu> dialog_;
    std::vector<std::string> sent_;
};

TEST_F(ExitDialog, BackOpensThenClosesAndTheGateReopensHalfASecondAfterTheClose) {
    // Quick presses and presses after the panel has come in behave alike.
    for (int between : {0, 1, 20}) {
        SCOPED_TRACE("frames between the presses: " + std::to_string(between));
        start(VM_ASSET_DIR);
        ASSERT_TRUE(dialog_->panel());
        EXPECT_FALSE(panelBox().intersects(kVisible)) << "closed panel must be out of reach";

        key();
        EXPECT_TRUE(dialog_->shown());
        EXPECT_FALSE(gate());
        EXPECT_FALSE(menu_->isEnabled());
        frames(between);

        // Creation has already sent one showAd, so only the growth of the count says what the
        // second press did.
        const size_t showAdBefore = sentCount(game::NativeBridge::showAd);
        key();
        EXPECT_FALSE(dialog_->shown());
        EXPECT_EQ(sentCount(game::NativeBridge::showAd), showAdBefore + 1);
        EXPECT_TRUE(menu_->isEnabled());
        // 14 ticks are one short of half a second at 30 per second; the single tick below makes
        // 15.
        frames(14);
        EXPECT_FALSE(gate()) << "reopened early";
        frames(1);
        EXPECT_TRUE(gate());
        frames(30);
        EXPECT_FALSE(panelBox().intersects(kVisible)) << "the panel must leave again";
    }
}

TEST_F(ExitDialog, OpenPanelLiesInsideTheScreen) {
    key();
    frames(30);
    const engine::Rect box = panelBox();
    // Two opposite corners inside the screen are enough, since the box is an upright rectangle.
    EXPECT_TRUE(kVisible.contains(box.origin) && kVisible.contains({box.maxX(), box.maxY()}));
}

TEST_F(ExitDialog, OnlyTheBackEscapeAndBackspaceKeysOpenIt) {
    const struct {
        KeyCode key;
        bool opens;
    } rows[] = {{KeyCode::Back, true}, {KeyCode::Escape, true}, {KeyCode::Backspace, true}, {KeyCode::Other, false}};
    for (const auto& row : rows) {
        // A new dialog for each row, because one left open by the previous key would be closed by
        // the next.
        start(VM_ASSET_DIR);
        key(row.key);
        EXPECT_EQ(dialog_->shown(), row.opens) << int(row.key);
        EXPECT_EQ(gate(), !row.opens) << int(row.key);
    }
}

TEST_F(ExitDialog, OpeningAgainBeforeTheGateReopensKeepsItClosed) {
    key();
    key();
    // The close's reopen is due 15 ticks after the second press. The third press comes after 5,
    // and the 60 ticks that follow run well past the moment when the reopen would have fired.
    frames(5);
    key();
    frames(60);
    EXPECT_TRUE(dialog_->shown());
    EXPECT_FALSE(gate()) << "a close's pending reopen let touches through under the open dialog";
    tap({480, 100});
    EXPECT_EQ(covered_->accepted, 0);
}

TEST_F(ExitDialog, NoWhileClosedDoesNothing) {
    frames(40);
    // The closed panel is off the screen, so the tap goes to where "no" would be if the dialog
    // were open.
    const Vec2 no = openSpot("no");
    tap(no);
    frames(30);
    EXPECT_FALSE(dialog_->shown());
    EXPECT_TRUE(gate());
    EXPECT_EQ(covered_->accepted, 1) << "the scene under a closed dialog takes the tap";
    EXPECT_FALSE(e().director().ended());
}

TEST_F(ExitDialog, NoClosesTheOpenDialogAndTheSceneIgnoresThatTap) {
    key();
    frames(30);
    const size_t showAdBefore = sentCount(game::NativeBridge::showAd);
    tap(dialog_->panel()->find("no")->worldBoundingBox().center());
    EXPECT_FALSE(dialog_->shown());
    EXPECT_EQ(covered_->accepted, 0);
    EXPECT_EQ(sentCount(game::NativeBridge::showAd), showAdBefore) << "only the back key asks for the banner";
    EXPECT_TRUE(menu_->isEnabled());
    // The button closes with the same delay as the back key: 15 ticks until the gate opens, while
    // the menu is usable at once.
    frames(14);
    EXPECT_FALSE(gate());
    frames(1);
    EXPECT_TRUE(gate());
    tap({480, 100});
    EXPECT_EQ(covered_->accepted, 1);
}

TEST_F(ExitDialog, YesEndsTheGameWithStatusZero) {
    key();
    frames(30);
    tap(dialog_->panel()->find("yes")->worldBoundingBox().center());
    ASSERT_TRUE(e().director().ended());
    // The headless platform records the exit and its code instead of ending the process, so the
    // test can read them afterwards. The reference cast throws if the engine runs on another kind
    // of platform.
    auto& platform = dynamic_cast<engine::headless::Platform&>(e().platform());
    EXPECT_TRUE(platform.exited());
    EXPECT_EQ(platform.exitCode(), 0);
}

TEST_F(ExitDialog, CreationShowsTheBannerAndHidesItAgainOnTheMainMenuOrUnderTheOverlay) {
    // Either flag alone is enough to bring the hideAd, and both together still bring just one.
    const struct {
        bool isOnMain, isOnLoading, hides;
    } rows[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const auto& row : rows) {
        // SetUp has already created a dialog, whose showAd would otherwise stand first in the
        // list.
        sent_.clear();
        start(VM_ASSET_DIR, row.isOnMain, row.isOnLoading);
        std::vector<std::string> want = {engine::Bridge::envelope(game::NativeBridge::showAd, nullptr)};
        if (row.hides) want.push_back(engine::Bridge::envelope(game::NativeBridge::hideAd, nullptr));
        // Comparing whole lists also checks the order, showAd before hideAd, and that nothing else
        // was sent.
        EXPECT_EQ(sent_, want) << "isOnMain " << row.isOnMain << ", isOnLoading " << row.isOnLoading;
    }
}

TEST_F(ExitDialog, MissingLayoutLeavesTheDialogEmptyAndHarmless) {
    // With an asset root that lacks the layout the panel is null. panelBox() and openSpot()
    // dereference the panel, so they can't be used in this test.
    start(testing_support::freshDir("no-assets"));
    EXPECT_EQ(dialog_->panel(), nullptr);
    key();
    frames(20);
    key();
    frames(20);
    tap({480, 320});
    EXPECT_FALSE(e().director().ended());
    EXPECT_TRUE(gate());
}

}  // namespace

namespace {

using testing_support::findNode;
using testing_support::frameOf;
using testing_support::str;

std::vector<std::string> exitAnims(const testing_support::Run& run) {
    // Filtering by file keeps out the animations of the scene under the dialog.
    std::vector<std::string> out;
    for (json_t* e : run.all("anim"))
        if (str(e, "file") == "exitMenu.csb") out.push_back(str(e, "name"));
    return out;
}

TEST(SelectionExitDialog, BackOpensAndClosesItOverTheLoadingOverlayAndYesEndsTheGame) {
    // The 3 s after the play button are short enough for the loading overlay to be still up at the
    // first press. The first dump shows the dialog open, the second closed, and the third press
    // opens it again so that "yes" can be tapped.
    const auto run = testing_support::runScript(
        "wait 6\ntap @playBtn\nwait 3\n"
        "key back\nwait 1\ndump tree\nkey back\nwait 1\ndump tree\n"
        "key back\nwait 1\ntap @exitMenu/text/yes\nwait 1\n");
    EXPECT_EQ(run.status, 0) << run.stderrText;
    EXPECT_EQ(exitAnims(run), (std::vector<std::string>{"exitIn", "exitOut", "exitIn"}));

    const auto trees = run.all("tree");
    ASSERT_EQ(trees.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(str(trees[i], "scene"), "GamePlayScenceSelection");
        json_t* panel = findNode(json_object_get(trees[i], "root"), "exitMenu/text");
        ASSERT_TRUE(panel);
        // Element 1 of the box is its y. The screen is 640 high, so the panel has to be below that
        // value in the first dump and at or beyond it in the second.
        const double y = json_number_value(json_array_get(json_object_get(panel, "box"), 1));
        EXPECT_EQ(y < 640, i == 0) << "dump " << i << ": panel at y " << y;
    }

    // Closed by the second back; the gate opens 0.5 s later (1 s after the first back closed it).
    bool reopened = false;
    // Stays -1 until the gate first closes, so openings before that are ignored.
    long closedAt = -1;
    for (json_t* e : run.all("store")) {
        if (str(e, "key") != game::keys::touchState) continue;
        const bool open = json_is_true(json_object_get(e, "value"));
        // Keeps the latest close. If the first back is stamped frame 300, the second comes at 330
        // and the gate opens at 330 + 15 - 1 = 344, which is 44 frames on: the tick of the press's
        // own frame is already the first of the 15.
        if (!open) closedAt = frameOf(e);
        else if (closedAt >= 0 && frameOf(e) - closedAt == 30 + 15 - 1) reopened = true;
    }
    EXPECT_TRUE(reopened);

    const auto exits = run.all("exit");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(json_integer_value(json_object_get(exits[0], "code")), 0);
}

}  // namespace
