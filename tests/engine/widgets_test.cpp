// Progress display, image menu, shader record, frame animation and the pixel test.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/engine.h"
#include "tests/engine/fake_services.h"
#include "engine/core/frame_animation.h"
#include "engine/core/menu.h"
#include "engine/core/pixel_test.h"
#include "engine/core/progress.h"
#include "engine/core/scene.h"
#include "engine/core/shader.h"
#include "engine/core/sprite.h"
#include "engine/render/png_codec.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using namespace testing_fakes;

/// Writes a PNG whose pixel (x, y), counted from the top-left, is colour(x, y) as RGBA.
void writePng(const fs::path& path, int w, int h, const std::function<uint32_t(int, int)>& rgba) {
    fs::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = rgba(x, y);
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = uint8_t(c >> 24);
            p[1] = uint8_t(c >> 16);
            p[2] = uint8_t(c >> 8);
            p[3] = uint8_t(c);
        }
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

uint32_t opaque(int, int) { return 0x336699FF; }

class WidgetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root = fs::temp_directory_path() / ("vm_widgets_test_" + std::to_string(::getpid()));
        fs::remove_all(root);
        writePng(root / "bar.png", 100, 20, opaque);
        writePng(root / "normal.png", 40, 30, opaque);
        writePng(root / "selected.png", 50, 50, opaque);
        for (const char* f : {"a.png", "b.png", "c.png"}) writePng(root / f, 8, 8, opaque);
        // Left half clear, right half opaque, except its top-right pixel.
        writePng(root / "half.png", 4, 2, [](int x, int y) -> uint32_t {
            if (x < 2 || (x == 3 && y == 0)) return 0xFF000000;
            return 0x00FF00FF;
        });
        // A PNG header with nothing decodable behind it.
        writePng(root / "broken.png", 4, 2, opaque);
        fs::resize_file(root / "broken.png", 40);
        // A small file whose header declares a picture far larger than any of the game's.
        writePng(root / "huge.png", 4, 2, opaque);
        {
            std::fstream f(root / "huge.png", std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(16);
            const char size[8] = {0, 0, 0x40, 0, 0, 0, 0x40, 0};   // 16384 x 16384
            f.write(size, 8);
        }
        fs::create_directories(root / "Shaders");
        std::ofstream(root / "Shaders/Blur.fsh") << "void main() { gl_FragColor = vec4(1.0); }\n";
    }
    static void TearDownTestSuite() { fs::remove_all(root); }

    WidgetsTest() {
        EngineServices s = quietServices(&logs);
        engine = std::make_unique<Engine>(root.string(), (root / "data").string(), std::move(s));
        scene = Scene::create();
        engine->director().runWithScene(scene);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->director().tick();
    }
    EventDispatcher& events() { return engine->events(); }

    static inline fs::path root;
    LogLines logs;
    std::unique_ptr<Engine> engine;
    Scene::Ptr scene;
};

// ---- progress display ----------------------------------------------------------------------------

TEST_F(WidgetsTest, ProgressTakesItsSpritesSizeAndClampsThePercentage) {
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    auto bar = ProgressTimer::create(Sprite::create("bar.png"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->contentSize(), Size(100, 20));
    EXPECT_STREQ(bar->kind(), "progress");
    EXPECT_TRUE(bar->children().empty());   // the sprite is drawn through the timer, not as a child
    for (auto [in, out] : {std::pair{-5.0f, 0.0f}, {0.0f, 0.0f}, {42.5f, 42.5f}, {100.0f, 100.0f}, {150.0f, 100.0f}}) {
        bar->setPercentage(in);
        EXPECT_EQ(bar->percentage(), out) << in;
    }
}

TEST_F(WidgetsTest, BarShowsThePartOfThePictureAroundItsMidpoint) {
    auto bar = ProgressTimer::create(Sprite::create("bar.png"));   // 100 x 20
    bar->setType(ProgressTimer::Type::Bar);
    struct Row {
        Vec2 mid, rate;
        float percent;
        Rect shown;        // bottom-left origin
        float sourceTop;   // y of the same part counted from the picture's top
    };
    const Row rows[] = {
        {{0, 0.5f}, {1, 0}, 40, {0, 0, 40, 20}, 0},      // fills from the left
        {{1, 0.5f}, {1, 0}, 40, {60, 0, 40, 20}, 0},     // from the right
        {{0.5f, 0.5f}, {1, 0}, 50, {25, 0, 50, 20}, 0},  // from the middle out
        {{0.2f, 0.5f}, {1, 0}, 60, {0, 0, 60, 20}, 0},   // a window past the edge slides back in
        {{0, 0.5f}, {1, 0}, 0, {0, 0, 0, 20}, 0},
        {{0, 0.5f}, {1, 0}, 100, {0, 0, 100, 20}, 0},
        {{0.5f, 0}, {0, 1}, 25, {0, 0, 100, 5}, 15},     // from the bottom
        {{0.5f, 1}, {0, 1}, 25, {0, 15, 100, 5}, 0},     // from the top
        {{0, 0}, {0.5f, 0}, 0, {0, 0, 50, 20}, 0},       // half the width never changes
        {{0, 0}, {0, 0}, 0, {0, 0, 100, 20}, 0},         // no axis follows: always whole
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "mid " << r.mid.x << "," << r.mid.y << " rate " << r.rate.x << ","
                                        << r.rate.y << " at " << r.percent);
        bar->setMidpoint(r.mid);
        bar->setBarChangeRate(r.rate);
        bar->setPercentage(r.percent);
        const Rect v = bar->visibleRect();
        EXPECT_NEAR(v.origin.x, r.shown.origin.x, 1e-3);
        EXPECT_NEAR(v.origin.y, r.shown.origin.y, 1e-3);
        EXPECT_NEAR(v.size.width, r.shown.size.width, 1e-3);
        EXPECT_NEAR(v.size.height, r.shown.size.height, 1e-3);
        EXPECT_NEAR(bar->visibleSourceRect().origin.y, r.sourceTop, 1e-3);
    }
}

TEST_F(WidgetsTest, ProgressToReadsItsStartAtTheFirstStepAndEndsOnItsLastFrame) {
    auto bar = ProgressTimer::create(Sprite::create("bar.png"));
    scene->addChild(bar);
    bar->runAction(act::progressTo(5.0, 100));
    bar->setPercentage(50);   // after the action was made, before it stepped
    frames(75);
    EXPECT_NEAR(bar->percentage(), 75, 1e-3);
    frames(74);
    EXPECT_LT(bar->percentage(), 100);
    frames(1);
    EXPECT_EQ(bar->percentage(), 100);
    EXPECT_EQ(bar->runningActions(), 0u);

    // After a 1 s wait a 5 s fill is full on the 180th frame.
    bar->setPercentage(0);
    bar->runAction(act::sequence({act::delay(1.0), act::progressTo(5.0, 100)}));
    frames(30);
    EXPECT_EQ(bar->percentage(), 0);
    frames(149);
    EXPECT_LT(bar->percentage(), 100);
    frames(1);
    EXPECT_EQ(bar->percentage(), 100);
}

// ---- image menu ----------------------------------------------------------------------------------

class MenuTest : public WidgetsTest {
protected:
    MenuTest() {
        item = MenuItemImage::create("normal.png", "selected.png", [this](MenuItemImage* sender) {
            EXPECT_EQ(sender, item.get());
            ++taps;
        });
        item->setPosition(100, 100);   // box 80..120 x 85..115
        menu = Menu::create(item);
        scene->addChild(menu);
    }

    MenuItemImage::Ptr item;
    Menu::Ptr menu;
    int taps = 0;
    static constexpr Vec2 inside{110, 110}, outside{130, 100};
};

TEST_F(MenuTest, ItemIsASpriteOfItsNormalPictureWithItsSize) {
    EXPECT_EQ(MenuItemImage::create("missing.png", "selected.png", nullptr), nullptr);
    EXPECT_STREQ(item->kind(), "menuitem");
    EXPECT_STREQ(menu->kind(), "menu");
    EXPECT_EQ(item->anchor(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(menu->position(), Vec2(0, 0));
    EXPECT_EQ(item->parent(), menu.get());
    EXPECT_EQ(item->picture(), "normal.png");
    EXPECT_EQ(item->contentSize(), Size(40, 30));

    item->setSelected(true);
    EXPECT_EQ(item->picture(), "selected.png");
    EXPECT_EQ(item->contentSize(), Size(40, 30));   // the selected picture does not resize the button
    EXPECT_FALSE(item->setSelectedImage("missing.png"));
    EXPECT_FALSE(item->setNormalImage("missing.png"));
    EXPECT_EQ(item->selectedImage(), "selected.png");
    EXPECT_EQ(item->normalImage(), "normal.png");
    item->setSelected(false);
    EXPECT_EQ(item->picture(), "normal.png");
}

TEST_F(MenuTest, TapOnTheItemActivatesItOnceAndIsSwallowed) {
    int below = 0;
    TouchListener l;
    l.began = [&](Touch&) { ++below; return true; };
    events().addTouchFixed(l, 1);

    ASSERT_TRUE(events().touchBegan(inside));
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(item->picture(), "selected.png");
    EXPECT_EQ(taps, 0);
    events().touchEnded(inside);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(item->picture(), "normal.png");
    EXPECT_EQ(below, 0);

    // The box edge counts; outside, the touch passes on.
    ASSERT_TRUE(events().touchBegan({120, 115}));
    events().touchEnded({120, 115});
    EXPECT_EQ(taps, 2);
    EXPECT_TRUE(events().touchBegan(outside));   // claimed by the listener below
    EXPECT_EQ(below, 1);
    events().touchEnded(inside);
    EXPECT_EQ(taps, 2);
}

TEST_F(MenuTest, NoClaimWhenTheMenuOrItemCannotTakeTouches) {
    auto holder = Node::create();
    scene->addChild(holder);
    struct Row {
        const char* what;
        std::function<void()> apply;
    };
    const Row rows[] = {
        {"menu disabled", [&] { menu->setEnabled(false); }},
        {"item disabled", [&] { item->setEnabled(false); }},
        {"item hidden", [&] { item->setVisible(false); }},
        {"menu hidden", [&] { menu->setVisible(false); }},
        {"an ancestor hidden", [&] {
             menu->removeFromParent();
             holder->addChild(menu);
             holder->setVisible(false);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.apply();
        EXPECT_FALSE(events().touchBegan(inside));
        events().touchEnded(inside);
        EXPECT_FALSE(item->isSelected());
        EXPECT_EQ(taps, 0);
        // Back to a working menu, which takes the next tap.
        menu->setEnabled(true);
        item->setEnabled(true);
        item->setVisible(true);
        menu->setVisible(true);
        holder->setVisible(true);
        ASSERT_TRUE(events().touchBegan(inside));
        events().touchEnded(inside);
        EXPECT_EQ(taps, 1);
        taps = 0;
    }
    item->activate();
    EXPECT_EQ(taps, 1);
    item->setEnabled(false);
    item->activate();
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuTest, DraggingOffTheItemCancelsItsTapAndBackOnRestoresIt) {
    ASSERT_TRUE(events().touchBegan(inside));
    events().touchMoved(outside);
    EXPECT_FALSE(item->isSelected());
    events().touchEnded(outside);
    EXPECT_EQ(taps, 0);

    ASSERT_TRUE(events().touchBegan(inside));
    events().touchMoved(outside);
    events().touchMoved(inside);
    EXPECT_TRUE(item->isSelected());
    events().touchEnded(inside);
    EXPECT_EQ(taps, 1);

    ASSERT_TRUE(events().touchBegan(inside));
    events().touchCancelled(inside);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(taps, 1);

    // Disabling the menu mid-touch drops the touch.
    ASSERT_TRUE(events().touchBegan(inside));
    menu->setEnabled(false);
    EXPECT_FALSE(item->isSelected());
    events().touchEnded(inside);
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuTest, TouchesAreTestedInTheMenusSpace) {
    menu->setPosition(50, 0);   // the item's box moves to 130..170
    EXPECT_FALSE(events().touchBegan({110, 100}));
    ASSERT_TRUE(events().touchBegan({150, 100}));
    events().touchEnded({150, 100});
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuTest, ListenerLivesOnlyWhileTheMenuIsInTheScene) {
    const size_t withMenu = events().count();
    menu->removeFromParent();
    EXPECT_EQ(events().count(), withMenu - 1);
    EXPECT_FALSE(events().touchBegan(inside));

    scene->addChild(menu);   // entering again listens again, once
    EXPECT_EQ(events().count(), withMenu);
    ASSERT_TRUE(events().touchBegan(inside));
    events().touchEnded(inside);
    EXPECT_EQ(taps, 1);

    // A callback that removes the menu is safe, and leaves no listener behind.
    Menu* raw = menu.get();
    item->setCallback([raw](MenuItemImage*) { raw->removeFromParent(); });
    std::weak_ptr<Menu> watch = menu;
    menu.reset();
    ASSERT_TRUE(events().touchBegan(inside));
    events().touchEnded(inside);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(events().count(), withMenu - 1);
}

// ---- shader record -------------------------------------------------------------------------------

TEST_F(WidgetsTest, ShaderReadsItsFragmentSourceAndKeepsTypedUniforms) {
    EXPECT_EQ(ShaderProgram::create("position_texture_color_noMVP", "Shaders/Missing.fsh"), nullptr);
    EXPECT_EQ(ShaderProgram::create("no_such_vertex", "Shaders/Blur.fsh"), nullptr);
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[0].second.find("Shaders/Missing.fsh"), std::string::npos);
    EXPECT_NE(logs[1].second.find("no_such_vertex"), std::string::npos);

    auto p = ShaderProgram::create("position_texture_color_noMVP", "Shaders/Blur.fsh");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->vertexName(), "position_texture_color_noMVP");
    EXPECT_EQ(p->fragmentSource(), "void main() { gl_FragColor = vec4(1.0); }\n");

    EXPECT_EQ(p->uniformFloat("blurRadius"), std::nullopt);
    p->setUniform("blurRadius", 1.0f);
    p->setUniform("resolution", Vec2(40, 30));
    p->setUniform("blurRadius", 10.0f);
    EXPECT_EQ(p->uniformFloat("blurRadius"), 10.0f);
    EXPECT_EQ(p->uniformVec2("resolution"), Vec2(40, 30));
    EXPECT_EQ(p->uniformVec2("blurRadius"), std::nullopt);   // a float is not a vector
    EXPECT_EQ(p->uniformFloat("resolution"), std::nullopt);
    p->setUniform("resolution", 2.0f);                       // a new type replaces the old
    EXPECT_EQ(p->uniformVec2("resolution"), std::nullopt);
    EXPECT_EQ(p->uniformFloat("resolution"), 2.0f);
}

// ---- frame animation -----------------------------------------------------------------------------

TEST_F(WidgetsTest, AnimateLastsTheRoundedUpFramesOfItsPictures) {
    struct Row {
        size_t pictures;
        double delay;
        int loops;
        int frames;
    };
    const Row rows[] = {
        {3, 0.1, 1, 9}, {3, 0.1, 2, 18}, {3, 0.07, 1, 7}, {2, 1.0 / 30, 3, 6}, {4, 0.2, 0, 24}, {0, 0.1, 5, 0},
    };
    for (const Row& r : rows) {
        FrameAnimation a{std::vector<std::string>(r.pictures, "a.png"), r.delay, r.loops};
        EXPECT_EQ(Animate(a).frames(), r.frames) << r.pictures << " x " << r.delay << " x " << r.loops;
    }
}

TEST_F(WidgetsTest, AnimateShowsEachPictureWhenItsTimeStarts) {
    auto pictures = [&](FinitePtr action, int n) {
        auto s = Sprite::create("c.png");
        scene->addChild(s);
        s->runAction(std::move(action));
        std::string seen;
        for (int i = 0; i < n; ++i) {
            frames(1);
            seen += s->picture()[0];
        }
        EXPECT_EQ(s->runningActions(), 0u);
        s->removeFromParent();
        return seen;
    };
    // 0.1 s a picture is 3 frames; the first shows at the first step, each stays its 3 frames.
    EXPECT_EQ(pictures(act::animate({{"a.png", "b.png", "c.png"}, 0.1, 1}), 9), "aaabbbccc");
    // One frame a picture still shows every picture.
    EXPECT_EQ(pictures(act::animate({{"a.png", "b.png", "c.png"}, 1.0 / 30, 1}), 3), "abc");
    // Loops, and a repeat of one loop, keep the same beat.
    EXPECT_EQ(pictures(act::animate({{"a.png", "b.png"}, 0.1, 2}), 12), "aaabbbaaabbb");
    EXPECT_EQ(pictures(act::repeat(act::animate({{"a.png", "b.png"}, 0.1, 1}), 2), 12), "aaabbbaaabbb");
    // A missing picture keeps the one before.
    EXPECT_EQ(pictures(act::animate({{"a.png", "missing.png", "b.png"}, 0.1, 1}), 9), "aaaaaabbb");
    // No pictures: nothing changes, and it is over at once.
    EXPECT_EQ(pictures(act::animate({{}, 0.1, 1}), 1), "c");
}

// ---- pixel test ----------------------------------------------------------------------------------

TEST_F(WidgetsTest, PixelTestFollowsThePictureThroughTheSpritesTransform) {
    auto s = Sprite::create("half.png");   // 4 x 2: left clear, right opaque but its top-right pixel
    ASSERT_TRUE(s);
    s->setPosition(100, 100);              // box 98..102 x 99..101
    struct Row {
        Vec2 p;
        bool opaque;
    };
    const Row plain[] = {
        {{98.5f, 99.5f}, false}, {{99.5f, 100.5f}, false},   // left half
        {{100.5f, 99.5f}, true}, {{101.5f, 99.5f}, true},    // right half, bottom row
        {{100.5f, 100.5f}, true}, {{101.5f, 100.5f}, false}, // top row: the clear corner pixel
        {{102.0f, 99.0f}, true},                             // the box edge belongs to the picture
        {{102.5f, 99.5f}, false}, {{101.5f, 98.5f}, false},  // outside
    };
    for (const Row& r : plain)
        EXPECT_EQ(hasOpaquePixelAt(*s, r.p), r.opaque) << r.p.x << "," << r.p.y;

    s->setFlippedX(true);
    EXPECT_TRUE(hasOpaquePixelAt(*s, {98.5f, 99.5f}));
    EXPECT_FALSE(hasOpaquePixelAt(*s, {98.5f, 100.5f}));
    EXPECT_FALSE(hasOpaquePixelAt(*s, {101.5f, 99.5f}));
    s->setFlippedX(false);

    s->setScale(2);                        // box 96..104 x 98..102
    EXPECT_FALSE(hasOpaquePixelAt(*s, {99, 99}));
    EXPECT_TRUE(hasOpaquePixelAt(*s, {103, 99}));
    EXPECT_FALSE(hasOpaquePixelAt(*s, {103, 101.5f}));
    s->setScale(1);
    s->setRotation(180);                   // upside down about its centre: the clear corner is bottom-left
    EXPECT_FALSE(hasOpaquePixelAt(*s, {98.5f, 99.5f}));
    EXPECT_TRUE(hasOpaquePixelAt(*s, {98.5f, 100.5f}));
    EXPECT_FALSE(hasOpaquePixelAt(*s, {101.5f, 99.5f}));
}

TEST_F(WidgetsTest, RefusedAndDamagedPicturesAreSaidOnceNamingTheFile) {
    EXPECT_EQ(Sprite::create("huge.png"), nullptr);
    EXPECT_EQ(Sprite::create("huge.png"), nullptr);
    auto broken = Sprite::create("broken.png");
    ASSERT_TRUE(broken);
    broken->texture()->pixels();
    broken->texture()->pixels();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].first, "picture");
    EXPECT_EQ(logs[0].second, "picture file " + (root / "huge.png").string() +
                                  ": declares 16384 x 16384, larger than 4096 on a side; not loaded");
    EXPECT_EQ(logs[1].first, "picture");
    EXPECT_EQ(logs[1].second.rfind("picture file " + (root / "broken.png").string() + ": cannot be decoded (", 0), 0u)
        << logs[1].second;
}

TEST_F(WidgetsTest, PicturesDecodedAheadAreTheSameAndTheirFaultsAreSaidWhenFirstDrawn) {
    auto& cache = engine->textures();
    auto good = cache.get("half.png");
    auto broken = cache.get("broken.png");
    ASSERT_TRUE(good && broken);
    const std::vector<uint32_t> direct = DecodedPicture(PngDecoder().decode(good->path)).pixels;
    EXPECT_FALSE(cache.decodeAhead(std::chrono::seconds(10))) << "everything asked for is decoded";
    EXPECT_TRUE(good->decoded());
    EXPECT_TRUE(logs.empty()) << "nothing is said before the picture is drawn";
    EXPECT_EQ(good->pixels(), direct);
    EXPECT_TRUE(broken->pixels().empty());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].second.find("broken.png: cannot be decoded"), std::string::npos) << logs[0].second;
}

TEST_F(WidgetsTest, DecodingAheadForTwiceSizeFramesPreparesTheTwinsInstead) {
    writePng(root / "t.png", 4, 4, opaque);
    writePng(root / "t@2x.png", 8, 8, opaque);
    writePng(root / "solo.png", 4, 4, opaque);
    auto& cache = engine->textures();
    cache.setTwiceAhead(true);
    auto paired = cache.get("t.png");
    auto solo = cache.get("solo.png");
    ASSERT_TRUE(paired && solo);
    EXPECT_FALSE(cache.decodeAhead(std::chrono::seconds(10)));
    const auto twin = cache.twice(*paired);
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->width, 8);
    EXPECT_TRUE(twin->decoded()) << "the twin is what a twice-size frame draws";
    EXPECT_FALSE(paired->decoded()) << "its 1x picture is not drawn there";
    EXPECT_TRUE(solo->decoded()) << "without a twin the picture itself is drawn, scaled";
    cache.setTwiceAhead(false);
}

TEST_F(WidgetsTest, DecodedPicturesOutliveRemoveAllUntilTheirFileChanges) {
    auto& cache = engine->textures();
    // Held here so that a new picture can never take an old one's address.
    const std::shared_ptr<Texture> drawn = cache.get("a.png");
    drawn->pixels();
    const std::shared_ptr<Texture> undrawn = cache.get("b.png");
    cache.removeAll();
    EXPECT_EQ(cache.get("a.png"), drawn) << "kept with its pixels";
    EXPECT_NE(cache.get("b.png"), undrawn) << "never decoded: nothing to keep";
    cache.removeAll();
    writePng(root / "a.png", 8, 8, [](int, int) -> uint32_t { return 0xFF0000FF; });
    fs::last_write_time(root / "a.png", fs::last_write_time(root / "a.png") + std::chrono::seconds(2));
    auto fresh = cache.get("a.png");
    EXPECT_NE(fresh, drawn) << "the file changed: read anew";
    EXPECT_EQ(fresh->pixels()[0], 0xFFFF0000u);
    writePng(root / "a.png", 8, 8, opaque);
}

TEST_F(WidgetsTest, PixelTestIsFalseForAPictureThatCannotBeDecoded) {
    auto s = Sprite::create("broken.png");
    ASSERT_TRUE(s);   // its size reads from the header
    s->setAnchor({0, 0});
    for (Vec2 p : {Vec2(0.5f, 0.5f), Vec2(3.5f, 1.5f), Vec2(2.5f, 0.5f)}) EXPECT_FALSE(hasOpaquePixelAt(*s, p));
    EXPECT_FALSE(hasOpaquePixelAt(*Sprite::create(), {0, 0}));
}

}  // namespace
}  // namespace engine
