// The scene base chain: touch gate, sound component and the animation helpers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/layout.h"
#include "engine/core/menu.h"
#include "engine/core/particle.h"
#include "engine/core/shader.h"
#include "engine/core/sprite.h"
#include "engine/headless/services.h"
#include "game/app/keys.h"
#include "game/base/create.h"
#include "game/base/loadAd.h"
#include "tests/support/game_fixture.h"
#include "tests/support/scenario.h"

namespace {

namespace keys = game::keys;

// The class name appears in the layer's trace line, which is how the gate test finds the moment of
// construction.
class ProbeLayer : public game::loadAd {
public:
    const char* className() const override { return "ProbeLayer"; }
};

/// An engine with headless services and a running scene; assets from `assetRoot`.
class BaseChain : public testing_support::GameTest {
protected:
    void start(const std::string& assetRoot = VM_ASSET_DIR) {
        makeEngine(assetRoot);
        scene_ = engine::Scene::create();
        e().director().runWithScene(scene_);
    }
    void SetUp() override { start(); }
    void TearDown() override {
        scene_.reset();
        GameTest::TearDown();
    }
    std::shared_ptr<ProbeLayer> addLayer() {
        auto layer = game::create<ProbeLayer>();
        scene_->addChild(layer);
        return layer;
    }
    engine::Scene::Ptr scene_;
};

// ---- Touch gate --------------------------------------------------------------------------------

TEST_F(BaseChain, ConstructingALayerOpensAClosedGateBeforeItIsTraced) {
    auto first = addLayer();
    first->disableSceneTouch();
    EXPECT_FALSE(first->isSceneTouchEnable());
    clearTrace();

    auto popup = game::create<ProbeLayer>();
    EXPECT_TRUE(first->isSceneTouchEnable()) << "the gate is shared through the store";
    const long gate = lineOf("\"key\":\"touchState\",\"type\":\"bool\",\"value\":true");
    const long traced = lineOf("\"ev\":\"layer\",\"class\":\"ProbeLayer\"");
    ASSERT_GE(gate, 0);
    ASSERT_GE(traced, 0);
    EXPECT_LT(gate, traced);
}

// ---- Sound component ---------------------------------------------------------------------------

TEST_F(BaseChain, ConstructionAppliesTheStoredSoundFlagToTheVolume) {
    for (bool on : {false, true}) {
        e().store().setBool(keys::soundState, on);
        // Halfway between the two expected results, so both the 0 and the 1 must have been set by
        // the Music constructor.
        e().audio().setBackgroundMusicVolume(0.5f);
        game::Music music;
        EXPECT_EQ(music.soundOn(), on);
        EXPECT_FLOAT_EQ(e().audio().backgroundMusicVolume(), on ? 1.0f : 0.0f);
    }
}

// Sound off means volume 0 with the track still running. The stored flag, the component's own
// state and both button pictures have to follow each flip.
TEST_F(BaseChain, SoundButtonTapFlipsSoundThroughTheVolumeOnly) {
    e().store().setBool(keys::soundState, true);
    auto layer = addLayer();
    layer->playbackGroundMusic("bg.mp3");
    layer->addSoundButton(100, 540, layer.get());
    auto* item = layer->soundItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->normalImage(), "soundOn.png");

    // A real tap reaches toggleSound through the menu.
    e().events().touchBegan({100, 540});
    e().events().touchEnded({100, 540});
    // The fallback is the opposite of the expected value, so a missing key fails the check. The
    // same is done with false after the second toggle.
    EXPECT_FALSE(e().store().getBool(keys::soundState, true));
    EXPECT_FALSE(layer->soundOn());
    EXPECT_FLOAT_EQ(e().audio().backgroundMusicVolume(), 0.0f);
    EXPECT_EQ(item->normalImage(), "soundOff.png");
    EXPECT_EQ(item->selectedImage(), "soundOff.png");
    EXPECT_TRUE(e().audio().isBackgroundMusicPlaying()) << "muted, not stopped";

    layer->toggleSound();
    EXPECT_TRUE(e().store().getBool(keys::soundState, false));
    EXPECT_FLOAT_EQ(e().audio().backgroundMusicVolume(), 1.0f);
    EXPECT_EQ(item->normalImage(), "soundOn.png");
}

TEST_F(BaseChain, ToggleWithGateClosedOnlyPlaysThePress) {
    e().store().setBool(keys::soundState, true);
    auto layer = addLayer();
    layer->addSoundButton(100, 540, layer.get());
    auto* item = layer->soundItem();
    ASSERT_NE(item, nullptr);
    layer->disableSceneTouch();
    clearTrace();

    layer->toggleSound();
    EXPECT_TRUE(layer->soundOn());
    EXPECT_EQ(item->normalImage(), "soundOn.png");
    EXPECT_EQ(lineOf("\"key\":\"soundState\""), -1);
    EXPECT_EQ(lineOf("music_volume"), -1);
    frames(6);
    EXPECT_NEAR(item->scale(), 0.8f, 1e-4);
    frames(6);
    EXPECT_NEAR(item->scale(), 1.0f, 1e-4);
}

TEST_F(BaseChain, SoundOffKeepsTheTrackFromStartingButNotEffects) {
    e().store().setBool(keys::soundState, false);
    auto layer = addLayer();
    layer->playbackGroundMusic("bg.mp3");
    EXPECT_FALSE(layer->isBackGroundMusicPlaying());
    layer->stopbackGroundMusic();
    // With no track playing, the stop call must not even reach the audio trace.
    EXPECT_EQ(lineOf("music_stop"), -1);

    EXPECT_GT(layer->playEffect("sounds/pop.mp3"), 0u);
    EXPECT_GE(lineOf("\"ev\":\"effect\",\"file\":\"sounds/pop.mp3\""), 0);

    // Only the volume comes back. The track refused earlier is not remembered, so it has to be
    // asked for again below.
    layer->toggleSound();
    EXPECT_FLOAT_EQ(e().audio().backgroundMusicVolume(), 1.0f);
    EXPECT_FALSE(layer->isBackGroundMusicPlaying()) << "turning sound on starts nothing";

    layer->playbackGroundMusic("bg.mp3");
    EXPECT_TRUE(layer->isBackGroundMusicPlaying());
    layer->stopbackGroundMusic();
    EXPECT_FALSE(layer->isBackGroundMusicPlaying());
    // The toggle above had stored true, so this shows that stopping a playing track also leaves
    // the stored sound flag off.
    EXPECT_FALSE(e().store().getBool(keys::soundState, true));
}

TEST_F(BaseChain, SoundButtonShowAndHide) {
    auto layer = addLayer();
    // Both calls have to cope with the missing menu and must not create one.
    layer->hideSoundBtn();  // before the button exists: nothing
    layer->showSoundBtn();
    EXPECT_EQ(layer->soundMenu(), nullptr);

    layer->addSoundButton(100, 540, layer.get());
    ASSERT_NE(layer->soundMenu(), nullptr);
    layer->hideSoundBtn();
    EXPECT_FALSE(layer->soundMenu()->visible());
    e().events().touchBegan({100, 540});
    e().events().touchEnded({100, 540});
    // The trace is not cleared in this test, so this also shows that building the layer and adding
    // the button never write the flag.
    EXPECT_EQ(lineOf("\"key\":\"soundState\""), -1) << "a hidden button takes no tap";
    layer->showSoundBtn();
    EXPECT_TRUE(layer->soundMenu()->visible());
    EXPECT_TRUE(layer->soundMenu()->isEnabled());
}

TEST_F(BaseChain, EffectWithDelayPlaysOnceAfterTheDelay) {
    auto layer = addLayer();
    layer->playEffectWithDelay("sounds/pop.mp3", 0.5f, layer.get());
    // At 1/30 s a frame, 0.5 s is 15 frames: nothing may play after 14, and the next frame has to
    // play it.
    frames(14);
    EXPECT_EQ(lineOf("sounds/pop.mp3"), -1);
    frames(1);
    EXPECT_GE(lineOf("\"file\":\"sounds/pop.mp3\",\"loop\":false"), 0);
}

// ---- Geometry helpers --------------------------------------------------------------------------

TEST(Geometry, QuadrantAroundAPoint) {
    // Quadrants count anticlockwise from the upper right, with y pointing up. The comparison is
    // strict on both axes: a point level with p or straight above or below it, or p itself, gives
    // 0.
    const engine::Vec2 p{100, 100};
    const struct {
        engine::Vec2 q;
        int quadrant;
    } cases[] = {
        {{150, 150}, 1}, {{50, 150}, 2}, {{50, 50}, 3}, {{150, 50}, 4},
        {{100, 150}, 0}, {{150, 100}, 0}, {{100, 100}, 0}, {{50, 100}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.q.x << "," << c.q.y);
        EXPECT_EQ(game::Animations::getQuardent(p, c.q), c.quadrant);
    }
}

TEST_F(BaseChain, AngleAroundTheWindowCentre) {
    // The centre is (480, 320), so the first point lies 100 right and 100 up. Results are not
    // brought into one turn: 405 and -135 are expected as they stand. Points on either axis
    // through the centre give 0.
    const struct {
        engine::Vec2 p;
        float angle;
    } cases[] = {
        {{580, 420}, 315}, {{380, 420}, 405}, {{380, 220}, 135}, {{580, 220}, -135},
        {{480 + 173.205f, 420}, 300},  // atan(1/sqrt 3) = 30°
        {{480, 320}, 0}, {{480, 500}, 0}, {{700, 320}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_NEAR(game::Animations::getAngle(c.p), c.angle, 1e-2);
    }
}

TEST(Geometry, ChildRectMovesOnlyTheOrigin) {
    auto parent = engine::Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    auto child = engine::Node::create();
    child->setContentSize({40, 30});
    child->setPosition(10, 20);
    parent->addChild(child);
    // The child's position is scaled by the parent and added to the parent's: 100 + 10 * 2 = 120
    // and 50 + 20 * 2 = 90. The size stays at the child's own 40 by 30, without the factor 2.
    const engine::Rect r = game::Animations::getChildRect(parent.get(), child.get());
    EXPECT_EQ(r, engine::Rect(120, 90, 40, 30));
}

// ---- Action recipes ----------------------------------------------------------------------------

TEST_F(BaseChain, ScaleUpDownCyclesEvery4tAndRestarts) {
    auto layer = addLayer();
    auto node = engine::Node::create();
    layer->addChild(node);
    // A step of 0.3 s makes a cycle of four steps, 1.2 s or 36 frames, so the 72 samples below
    // hold two whole cycles.
    layer->scaleUpDown(node.get(), 0.3f, 1.1f, 1.0f);
    std::vector<float> scales;
    for (int i = 0; i < 72; ++i) {
        frames(1);
        scales.push_back(node->scale());
    }
    EXPECT_NEAR(scales[35], 1.0f, 1e-4) << "one cycle is 1.2 s";
    // Checks that the node really grew in between, as a scale stuck at 1 would satisfy the other
    // checks. The bound is below 1.1 because samples are taken only once a frame.
    EXPECT_GT(*std::max_element(scales.begin(), scales.begin() + 36), 1.05f);
    // Comparing each frame with the one 36 later proves that the action restarts and that no drift
    // builds up.
    for (int i = 0; i < 36; ++i) EXPECT_NEAR(scales[i], scales[i + 36], 1e-4) << "frame " << i;
}

TEST_F(BaseChain, ShakeReturnsHomeEveryCycle) {
    auto layer = addLayer();
    auto plain = engine::Node::create();
    auto eased = engine::Node::create();
    for (auto& n : {plain, eased}) {
        n->setPosition(200, 200);
        layer->addChild(n);
    }
    // The offsets are relative to where the node stands: after 0.5 s, 15 frames, plain is at (210,
    // 195), and 15 frames later it is home again.
    layer->shakeNode(plain.get(), 10, -5, 0.5f);
    layer->shakeNodeEase(eased.get(), 0, -5, 0.5f);
    frames(15);
    EXPECT_NEAR(plain->position().x, 210, 1e-3);
    EXPECT_NEAR(plain->position().y, 195, 1e-3);
    frames(15);
    EXPECT_NEAR(plain->position().x, 200, 1e-3);
    EXPECT_NEAR(eased->position().y, 200, 1e-3);
    // Another half cycle after coming home, so reaching 195 again shows that the eased shake
    // repeats.
    frames(15);
    EXPECT_NEAR(eased->position().y, 195, 1e-3);
}

/// Pictures written for one test: an opaque square, a fully transparent one, numbered frames.
class HelperPictures : public BaseChain {
protected:
    // Replaces the base SetUp without calling it, because the pictures must be on disk before the
    // engine starts on this folder. The misc folder is made because start adds it as a search
    // path.
    void SetUp() override {
        root_ = testing_support::freshDir("pictures");
        const std::vector<uint32_t> opaque(40 * 40, 0xFF3080C0u), clear(40 * 40, 0u);
        std::filesystem::create_directories(root_ + "/misc");
        ASSERT_TRUE(engine::headless::writePng(root_ + "/solid.png", opaque.data(), 40, 40));
        ASSERT_TRUE(engine::headless::writePng(root_ + "/clear.png", clear.data(), 40, 40));
        // The numbered pictures have the same pixels; the tests tell them apart by file name
        // alone.
        for (int n = 0; n < 3; ++n)
            ASSERT_TRUE(engine::headless::writePng(root_ + "/p" + std::to_string(n) + ".png", opaque.data(), 40, 40));
        start(root_);
    }
    std::string root_;
};

TEST_F(HelperPictures, RandomPointFindsOpaquePixelsOrFallsBackToTheCentre) {
    auto layer = addLayer();
    auto solid = engine::Sprite::create("solid.png");
    auto clear = engine::Sprite::create("clear.png");
    ASSERT_TRUE(solid && clear);
    solid->setPosition(300, 200);
    clear->setPosition(600, 400);

    // The point is random, so one draw proves little; each of the 20 must land on a pixel that
    // isPixelTransparentAtLocation calls opaque.
    for (int i = 0; i < 20; ++i) {
        const engine::Vec2 p = layer->randomPoint(solid.get());
        EXPECT_FALSE(layer->isPixelTransparentAtLocation(p, solid.get())) << p.x << "," << p.y;
    }
    // No pixel of this picture can qualify, so the search has to give up by itself and return the
    // centre.
    const engine::Vec2 fallback = layer->randomPoint(clear.get());
    EXPECT_EQ(fallback, clear->boundingBox().center());

    auto empty = engine::Sprite::create();
    empty->setPosition(50, 60);
    EXPECT_EQ(layer->randomPoint(empty.get()), engine::Vec2(50, 60)) << "no size: no draws, the centre";
}

TEST_F(HelperPictures, PlayAnimationFrameOrder) {
    const struct {
        int count;
        bool reverse;
        std::vector<std::string> shown;
    } cases[] = {
        {3, false, {"p1.png", "p2.png"}},
        {3, true, {"p2.png", "p1.png", "p0.png"}},
        {1, false, {}},
    };
    auto layer = addLayer();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.reverse ? " reverse" : ""));
        auto sprite = engine::Sprite::create("solid.png");
        layer->addChild(sprite);
        layer->playAnimation(sprite.get(), c.count, "p", 0.1f, 1, c.reverse);
        std::vector<std::string> shown;
        // Each picture stays for 0.1 s, or 3 frames, so the longest case needs 9 and the 12 frames
        // leave room for the action to end.
        for (int i = 0; i < 12; ++i) {
            frames(1);
            // Records a picture only when it changes and ignores the starting one, so the list
            // holds the order shown and not the time each picture stayed.
            if (sprite->picture() != "solid.png" && (shown.empty() || shown.back() != sprite->picture()))
                shown.push_back(sprite->picture());
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(sprite->runningActions(), 0u);
    }
}

TEST_F(BaseChain, BlurInstallsTheShaderWithItsUniforms) {
    auto layer = addLayer();
    auto node = engine::Node::create();
    // The size is set before the blur is installed, because the resolution uniform is expected to
    // match it.
    node->setContentSize({200, 100});
    layer->makeNodeBlur(node.get(), 3.0f);
    auto* program = node->shaderProgram();
    ASSERT_NE(program, nullptr) << "Shaders/Blur.fsh is an asset";
    EXPECT_EQ(program->fragmentFile(), "Shaders/Blur.fsh");
    EXPECT_EQ(program->uniformVec2("resolution"), engine::Vec2(200, 100));
    EXPECT_EQ(program->uniformFloat("blurRadius"), 10.0f);
    EXPECT_EQ(program->uniformFloat("sampleNum"), 7.0f);
}

// ---- Shared assets the scenes look up by name ---------------------------------------------------

TEST_F(BaseChain, SharedLayoutsAndParticlesHoldWhatTheScenesAskFor) {
    const struct {
        const char* file;
        std::vector<std::string> nodes;
        std::vector<std::string> animations;
    } layouts[] = {
        {"snapShot.csb", {"frame", "frame/pic", "frame/save", "frame/cross"}, {"snapOut"}},
        {"promotion/loadingSc.csb", {}, {"loadingAni", "Empty"}},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.file);
        auto root = engine::layout::load(l.file);
        ASSERT_NE(root, nullptr);
        for (const auto& n : l.nodes) EXPECT_NE(root->findPath(n), nullptr) << n;
        auto timeline = engine::layout::timeline(l.file);
        ASSERT_NE(timeline, nullptr);
        for (const auto& a : l.animations) EXPECT_TRUE(timeline->hasAnimation(a)) << a;
    }
    for (const char* file : {"particles/explosion.plist", "particles/moveParticle.plist"})
        EXPECT_NE(engine::ParticleSystem::create(file), nullptr) << file;
    for (const char* picture : {"home.png", "next.png", "camera.png", "hand-XS.png", "black.png", "soundOn.png",
                                "soundOff.png", "promotion/Adloading/bg.png", "promotion/Adloading/strip.png",
                                "promotion/Adloading/bar.png"})
        EXPECT_NE(engine::Sprite::create(picture), nullptr) << picture;
}

}  // namespace
