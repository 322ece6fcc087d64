// The CPU renderer: where pictures land, opacity, tint, drawing order, the fade, captures.

#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <cmath>

#include "engine/core/progress.h"
#include "engine/core/sprite.h"
#include "engine/render/frame_renderer.h"
#include "tests/engine/engine_fixture.h"

using namespace engine;

namespace {

// Sets up a real engine over a fresh directory holding one test picture whose two halves can be
// told apart by colour. Tests place it, render, and read single pixels back.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testing_support::freshDir("render");
        // A 20 × 10 picture: left half opaque red, right half opaque blue.
        std::vector<uint32_t> px(200);
        // Pixels are 0xAARRGGBB, row by row. Every row is the same, so only a horizontal flip or a
        // turn changes what is seen.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) px[size_t(y * 20 + x)] = x < 10 ? 0xFFFF0000u : 0xFF0000FFu;
        ASSERT_TRUE(headless::writePng(dir_ + "/halves.png", px.data(), 20, 10));
        // The directory just written is the engine's asset root, so tests name the picture simply
        // halves.png.
        e_ = std::make_unique<Engine>(dir_, dir_ + "/data", headless::makeServices(dir_ + "/data", true));
        scene_ = Scene::create();
        e_->director().runWithScene(scene_);
    }
    void TearDown() override {
        // The test's hold on the scene is dropped before the engine goes away.
        scene_.reset();
        e_.reset();
    }
    // Adds the picture with its lower left corner at pos, so it covers 20 pixels to the right and
    // 10 up from there.
    Sprite::Ptr add(Vec2 pos) {
        auto s = Sprite::create("halves.png");
        s->setAnchor({0, 0});
        s->setPosition(pos);
        scene_->addChild(s);
        return s;
    }
    /// Pixel at design point (x, y) (y up), as 0xAARRGGBB.
    uint32_t at(const FrameRenderer& r, int x, int y) const { return r.pixels()[size_t((r.height() - 1 - y) * r.width() + x)]; }
    // Renders the scene as it stands, without a tick, in a new renderer each time. Changes to
    // nodes show at once and nothing carries over between calls.
    uint32_t draw(int x, int y) {
        FrameRenderer r;
        r.render(e_->director());
        return at(r, x, y);
    }

    std::string dir_;
    std::unique_ptr<Engine> e_;
    Scene::Ptr scene_;
};

TEST_F(RenderTest, APictureLandsWhereItsNodeIsWithYUp) {
    add({100, 50});
    EXPECT_EQ(draw(102, 52), 0xFFFF0000u);
    EXPECT_EQ(draw(115, 59), 0xFF0000FFu);
    // One pixel left of the picture, and below it one row above the top: both show the opaque
    // black background.
    EXPECT_EQ(draw(99, 52), 0xFF000000u);
    EXPECT_EQ(draw(102, 61), 0xFF000000u);
}

TEST_F(RenderTest, ScaleRotationAndFlipMoveThePixels) {
    auto s = add({100, 50});
    s->setScale(2);
    // At double size the picture spans x 100 to 140 and y 50 to 70, so its blue half starts at
    // 120.
    EXPECT_EQ(draw(135, 65), 0xFF0000FFu);
    s->setScale(1);
    s->setFlippedX(true);
    // The flip mirrors the picture inside its own rectangle; the same pixel was red before.
    EXPECT_EQ(draw(102, 52), 0xFF0000FFu);
    s->setFlippedX(false);
    s->setAnchor({0.5f, 0.5f});
    s->setRotation(90);   // clockwise: the red left half goes up
    // Turned around its centre (100, 50), the picture is 10 wide and 20 high, from y 40 to 60. The
    // row here is 57, in the upper half.
    EXPECT_EQ(draw(100, 105 - 50 + 2), 0xFFFF0000u);
    EXPECT_EQ(draw(100, 45), 0xFF0000FFu);
}

TEST_F(RenderTest, ARotatedScaledChildOfAScaledParentLandsWhereItsWorldTransformSays) {
    auto parent = Node::create();
    parent->setPosition(300, 200);
    parent->setScaleX(2);
    parent->setScaleY(1.5f);
    scene_->addChild(parent);
    auto child = Sprite::create("halves.png");
    child->setPosition(20, 30);
    child->setScaleX(1.5f);
    child->setScaleY(0.5f);
    child->setRotation(90);
    parent->addChild(child);

    // By hand: the red half's centre (5, 5) is 5 left of the anchor; scaled by 1.5, turned a
    // quarter clockwise it points up, then the parent doubles x and stretches y by 1.5.
    const Vec2 red = child->toWorld({5, 5});
    // The offset of 5 becomes 7.5 upwards, giving (20, 37.5) in the parent. Times (2, 1.5) that is
    // (40, 56.25), and the parent's position makes it (340, 256.25).
    EXPECT_NEAR(red.x, 340, 1e-3);
    EXPECT_NEAR(red.y, 256.25, 1e-3);
    struct Case {
        Vec2 local;
        uint32_t colour;
    };
    // Four points lie inside the 20 by 10 picture, two in each half. The last two, at x -3 and y
    // 13, are just outside it and must show the background.
    for (const Case& c : {Case{{5, 5}, 0xFFFF0000u}, Case{{2, 2}, 0xFFFF0000u}, Case{{15, 5}, 0xFF0000FFu},
                          Case{{18, 8}, 0xFF0000FFu}, Case{{-3, 5}, 0xFF000000u}, Case{{10, 13}, 0xFF000000u}}) {
        const Vec2 w = child->toWorld(c.local);
        SCOPED_TRACE(testing::Message() << "local (" << c.local.x << ", " << c.local.y << ") -> (" << w.x << ", " << w.y << ")");
        EXPECT_EQ(draw(int(std::floor(w.x)), int(std::floor(w.y))), c.colour);
    }
}

TEST_F(RenderTest, DrawingOrderIsGlobalZThenLocalZThenAddition) {
    // Two pictures on one spot; the second is flipped, so its blue half covers the first's red.
    struct Case {
        const char* what;
        int firstZ, secondZ;
        float firstGlobalZ;
        uint32_t seen;
    };
    const Case cases[] = {
        {"equal z: the later addition on top", 0, 0, 0, 0xFF0000FFu},
        {"higher local z beats addition", 1, 0, 0, 0xFFFF0000u},
        {"global z beats local z", -5, 5, 1, 0xFFFF0000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the pictures of the previous case, which would otherwise still be drawn on the
        // same spot.
        scene_->removeAllChildren();
        auto first = Sprite::create("halves.png");
        first->setAnchor({0, 0});
        first->setGlobalZOrder(c.firstGlobalZ);
        scene_->addChild(first, c.firstZ);
        auto second = Sprite::create("halves.png");
        second->setAnchor({0, 0});
        second->setFlippedX(true);
        scene_->addChild(second, c.secondZ);
        EXPECT_EQ(draw(3, 3), c.seen);
    }
}

TEST_F(RenderTest, AChildWithNegativeZDrawsBelowItsParent) {
    auto parent = add({0, 0});
    auto under = Sprite::create("halves.png");
    under->setAnchor({0, 0});
    under->setFlippedX(true);
    parent->addChild(under, -1);
    // The child's blue would cover this pixel if it were drawn after the parent. At z 0, below, it
    // is.
    EXPECT_EQ(draw(3, 3), 0xFFFF0000u);
    under->setLocalZOrder(0);
    EXPECT_EQ(draw(3, 3), 0xFF0000FFu);
}

TEST_F(RenderTest, OpacityCascadesAndTintMultiplies) {
    auto parent = Node::create();
    scene_->addChild(parent);
    auto s = Sprite::create("halves.png");
    s->setAnchor({0, 0});
    s->setPosition(10, 10);
    parent->addChild(s);
    parent->setOpacity(128);
    const uint32_t half = draw(12, 12);
    // The parent's 128 reaches the child, so red 255 over black comes out near 128; the shift and
    // mask pick out the red byte.
    EXPECT_NEAR(int((half >> 16) & 0xFF), 128, 2);
    parent->setOpacity(255);
    s->setColor({0, 255, 255});   // removes the red
    EXPECT_EQ(draw(12, 12), 0xFF000000u);
    // A tint keeps the picture opaque: what lies below does not show through.
    auto below = Sprite::create("halves.png");
    below->setAnchor({0, 0});
    below->setPosition(10, 10);
    below->setFlippedX(true);   // blue under the red half
    scene_->addChild(below, -1);
    s->setColor({128, 128, 128});
    // Were the tint to lower alpha too, blue from the picture below would mix in; red is halved
    // and blue stays 0.
    EXPECT_NEAR(int((draw(12, 12) >> 16) & 0xFF), 128, 2);
    EXPECT_EQ(draw(12, 12) & 0xFF, 0u);
    below->removeFromParent();
    s->setColor({0, 255, 255});
    parent->setVisible(false);
    // White leaves the picture's colours alone, so the black pixel can come only from the hidden
    // parent and not from the tint.
    s->setColor({255, 255, 255});
    EXPECT_EQ(draw(12, 12), 0xFF000000u);
}

TEST_F(RenderTest, LaterAndHigherGlobalZDrawOnTop) {
    auto a = add({0, 0});
    auto b = add({-10, 0});   // its red half covers a's red half, its blue half a's left
    EXPECT_EQ(draw(5, 5), 0xFF0000FFu);
    a->setGlobalZOrder(1);
    // Global z outranks the order of addition, so a now covers b and its red shows.
    EXPECT_EQ(draw(5, 5), 0xFFFF0000u);
}

TEST_F(RenderTest, TheFadeDarkensTowardsItsMiddle) {
    add({0, 0});
    auto next = Scene::create();
    e_->director().replaceScene(next, 0.5);
    for (int i = 0; i < 3; ++i) e_->director().tick();   // 3 of 15 frames: the old scene, 40 % dark
    const uint32_t p = draw(2, 2);
    // The fade is darkest at 7.5 frames, so frame 3 is 3 / 7.5 = 40 % dark, and red 255 * 0.6 =
    // 153.
    EXPECT_NEAR(int((p >> 16) & 0xFF), 153, 3);
}

TEST_F(RenderTest, ABarShowsOnlyItsFilledPart) {
    auto bar = ProgressTimer::create(Sprite::create("halves.png"));
    bar->setType(ProgressTimer::Type::Bar);
    // Anchors the filling at the left edge; with the change rate below, only the width varies. At
    // 40 % the bar covers 8 of 20 pixels, x 100 to 107.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setAnchor({0, 0});
    bar->setPosition(100, 50);
    bar->setPercentage(40);
    scene_->addChild(bar);
    EXPECT_EQ(draw(102, 52), 0xFFFF0000u);
    EXPECT_EQ(draw(109, 52), 0xFF000000u);   // past 40 % of 20 pixels
    bar->setPercentage(100);
    EXPECT_EQ(draw(115, 52), 0xFF0000FFu);
}

// A frame at twice the size: the twin picture where it is exactly twice as large, else the
// picture itself scaled; parts of pictures (a bar) take the same part of the twin.
TEST_F(RenderTest, AFrameAtTwiceTheSizeDrawsTheTwicePictures) {
    // The twin: 40 x 20, green left, yellow right, with one white column at x = 1 that only a
    // picture drawn pixel for pixel shows.
    std::vector<uint32_t> px(800);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) px[size_t(y * 40 + x)] = x == 1 ? 0xFFFFFFFFu : x < 20 ? 0xFF00FF00u : 0xFFFFFF00u;
    ASSERT_TRUE(headless::writePng(dir_ + "/halves@2x.png", px.data(), 40, 20));
    const std::vector<uint32_t> red(200, 0xFFFF0000u);
    ASSERT_TRUE(headless::writePng(dir_ + "/lone.png", red.data(), 20, 10));   // its twin is 40 x 20 ...
    ASSERT_TRUE(headless::writePng(dir_ + "/lone@2x.png", px.data(), 20, 40));   // ... not this
    add({100, 50});
    auto lone = Sprite::create("lone.png");
    lone->setAnchor({0, 0});
    lone->setPosition(300, 50);
    scene_->addChild(lone);
    auto bar = ProgressTimer::create(Sprite::create("halves.png"));
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setAnchor({0, 0});
    bar->setPosition(500, 50);
    bar->setPercentage(40);
    scene_->addChild(bar);

    FrameRenderer r(960, 640, 2, &e_->textures());
    r.render(e_->director());
    ASSERT_EQ(r.width(), 1920);
    ASSERT_EQ(r.height(), 1280);
    EXPECT_EQ(at(r, 200, 104), 0xFF00FF00u);
    EXPECT_EQ(at(r, 201, 104), 0xFFFFFFFFu);
    EXPECT_EQ(at(r, 235, 118), 0xFFFFFF00u);
    EXPECT_EQ(at(r, 199, 104), 0xFF000000u);
    EXPECT_EQ(at(r, 603, 104), 0xFFFF0000u);   // lone.png itself, doubled
    EXPECT_EQ(at(r, 638, 118), 0xFFFF0000u);
    EXPECT_EQ(at(r, 1002, 104), 0xFF00FF00u);
    EXPECT_EQ(at(r, 1017, 104), 0xFF000000u);   // past 40 % of 40 pixels

    FrameRenderer one(960, 640);   // and the design-size frame keeps the 1x pictures
    one.render(e_->director());
    EXPECT_EQ(at(one, 102, 52), 0xFFFF0000u);
}

TEST_F(RenderTest, ACaptureWritesTheRenderedFrame) {
    add({100, 50});
    bool ok = false;
    std::string path;
    e_->director().captureScreen([&](bool good, const std::string& p) { ok = good, path = p; }, "GalleryImageName.png");
    // The request alone isn't enough: the capture is made, and the callback called, by the time
    // this tick returns.
    e_->director().tick();
    ASSERT_TRUE(ok);
    SDL_Surface* raw = IMG_Load(path.c_str());
    ASSERT_NE(raw, nullptr);
    // The PNG may load in another pixel layout, so it is converted before being read as 0xAARRGGBB
    // words.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    ASSERT_EQ(s->w, 960);
    ASSERT_EQ(s->h, 640);
    // Surface rows run from the top, so design row 52 is row 587 of 640. The pitch counts bytes,
    // hence the byte pointer for the offset.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + (639 - 52) * s->pitch);
    EXPECT_EQ(row[102], 0xFFFF0000u);
    SDL_FreeSurface(s);
}

}  // namespace
