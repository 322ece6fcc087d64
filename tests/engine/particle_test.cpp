#include "engine/core/particle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "tests/engine/fake_services.h"
#include "tests/support/scenario.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

using namespace testing_fakes;

class ParticleTest : public ::testing::Test {
protected:
    ParticleTest() {
        EngineServices s = quietServices(&logs);
        engine = std::make_unique<Engine>(VM_TEST_DATA, testing_support::freshDir("particle"), std::move(s));
        scene = Scene::create();
        engine->director().runWithScene(scene);
    }

    // Parses a system and reports the parser's message on failure. A fatal assertion can't be used
    // in a function that returns a value, so bad JSON gives a recorded failure and a null pointer.
    ParticleSystem::Ptr system(const std::string& json) {
        std::string error;
        auto p = ParticleSystem::parse(json, "test.plist", &error);
        EXPECT_TRUE(p) << error;
        return p;
    }
    // Advances the simulation by exactly n steps, with no dependence on real time.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->director().tick();
    }

    // Declared before engine, so it is destroyed after it; the engine's platform writes to this
    // list through a raw pointer.
    LogLines logs;
    std::unique_ptr<Engine> engine;
    Scene::Ptr scene;
};

// ---- the file format -----------------------------------------------------------------------------

TEST_F(ParticleTest, AbsentKeysTakeDefaultsAndEndValuesFollowStartValues) {
    ParticleConfig c;
    std::string error;
    // Only three start values are given. The matching end values must copy them, which leaves
    // size, colour and spin constant over a particle's life, while the other keys take fixed
    // defaults.
    ASSERT_TRUE(ParticleConfig::parse(R"({"startSize": 7, "startColor": [1, 2, 3, 4], "startSpin": 45})", "f.plist",
                                      c, &error))
        << error;
    EXPECT_EQ(c.texture, "");
    EXPECT_EQ(c.maxParticles, 100);
    EXPECT_EQ(c.duration, -1);
    EXPECT_EQ(c.life, 1);
    EXPECT_EQ(c.angle, 90);
    EXPECT_EQ(c.gravity, Vec2(0, 0));
    EXPECT_EQ(c.positionType, ParticleConfig::PositionType::Free);
    EXPECT_EQ(c.endSize, 7);
    EXPECT_EQ(c.endColor, (Color4{1, 2, 3, 4}));
    EXPECT_EQ(c.endSpin, 45);
}

TEST_F(ParticleTest, DocumentedExampleReadsEveryField) {
    ParticleConfig c;
    std::string error;
    const std::string text = *engine->files().read("particles/sparkle.plist");
    ASSERT_TRUE(ParticleConfig::parse(text, "sparkle.plist", c, &error)) << error;
    EXPECT_EQ(c.texture, "particles/star.png");
    EXPECT_EQ(c.maxParticles, 60);
    EXPECT_EQ(c.emissionRate, 30);
    EXPECT_DOUBLE_EQ(c.lifeVar, 0.2);
    EXPECT_EQ(c.speed, 100);
    EXPECT_EQ(c.speedVar, 20);
    EXPECT_EQ(c.angleVar, 30);
    EXPECT_EQ(c.gravity, Vec2(0, -50));
    EXPECT_EQ(c.startSizeVar, 5);
    EXPECT_EQ(c.endSize, 5);
    EXPECT_EQ(c.startColor, (Color4{255, 255, 255, 255}));
    EXPECT_EQ(c.endColor, (Color4{255, 255, 255, 0}));
    EXPECT_EQ(c.posVar, Vec2(10, 10));
    EXPECT_EQ(c.positionType, ParticleConfig::PositionType::Relative);
}

TEST_F(ParticleTest, MalformedFilesAreRejectedWithTheFileAndTheProblem) {
    struct Row {
        const char* text;
        const char* mentions;
    };
    // Each row breaks one rule: syntax, type, range or list length. Some sit just past a limit,
    // such as 10001 for maxParticles or 256 for a colour part. Duration accepts -1, its default,
    // but neither 0 nor -2.
    const Row rows[] = {
        {"", "not JSON"},
        {"{\"life\": 1", "not JSON"},
        {"[1, 2]", "object"},
        {R"({"life": 1, "life": 2})", "not JSON"},   // duplicate key
        {R"({"maxParticles": -1})", "maxParticles"},
        {R"({"maxParticles": 0})", "maxParticles"},
        {R"({"maxParticles": 10001})", "maxParticles"},
        {R"({"maxParticles": 2.5})", "maxParticles"},
        {R"({"maxParticles": "60"})", "maxParticles"},
        {R"({"emissionRate": -1})", "emissionRate"},
        {R"({"emissionRate": 1e9})", "emissionRate"},
        {R"({"duration": 0})", "duration"},
        {R"({"duration": -2})", "duration"},
        {R"({"life": "1"})", "life"},
        {R"({"life": -0.5})", "life"},
        {R"({"lifeVar": -1})", "lifeVar"},
        {R"({"speedVar": -1})", "speedVar"},
        {R"({"startSize": -1})", "startSize"},
        {R"({"gravity": [0]})", "gravity"},
        {R"({"gravity": [0, "down"]})", "gravity"},
        {R"({"gravity": 5})", "gravity"},
        {R"({"posVar": [-1, 0]})", "posVar"},
        {R"({"startColor": [256, 0, 0, 0]})", "startColor"},
        {R"({"endColor": [1, 2, 3]})", "endColor"},
        {R"({"endColor": [1, 2, 3, 0.5]})", "endColor"},
        {R"({"texture": 5})", "texture"},
        {R"({"positionType": "sideways"})", "positionType"},
    };
    for (const Row& r : rows) {
        // Names the row in a failure message, since the expectations below are the same for each
        // one.
        SCOPED_TRACE(r.text);
        std::string error;
        EXPECT_EQ(ParticleSystem::parse(r.text, "bad.plist", &error), nullptr);
        // The message must start with the file name that was passed in, then mention the offending
        // key or problem somewhere after it.
        EXPECT_EQ(error.rfind("bad.plist: ", 0), 0u) << error;
        EXPECT_NE(error.find(r.mentions), std::string::npos) << error;
    }
}

TEST_F(ParticleTest, CreateLogsOneLineForAMissingOrMalformedFile) {
    EXPECT_EQ(ParticleSystem::create("particles/nowhere.plist"), nullptr);
    EXPECT_EQ(ParticleSystem::create("particles/broken.plist"), nullptr);
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].first, "particle");
    EXPECT_NE(logs[0].second.find("particles/nowhere.plist"), std::string::npos);
    EXPECT_EQ(logs[1].first, "particle");
    EXPECT_NE(logs[1].second.find("particles/broken.plist"), std::string::npos);
    // For a file that exists but is malformed, the line carries the parser's reason as well as the
    // name.
    EXPECT_NE(logs[1].second.find("maxParticles"), std::string::npos);

    auto good = ParticleSystem::create("particles/sparkle.plist");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->texture(), "particles/star.png");
    EXPECT_STREQ(good->kind(), "particle");
    // Still two: a successful create logs nothing.
    EXPECT_EQ(logs.size(), 2u);
}

// ---- simulation ----------------------------------------------------------------------------------

TEST_F(ParticleTest, EmitsAtItsRateUpToTheCapAndParticlesLiveTheirLife) {
    struct Row {
        const char* json;
        int frames;
        size_t count;
    };
    // Rate divided by 30 gives particles per frame, and fractions carry over. Rate 10 yields its
    // first particle on frame 3, and rate 7 over 1800 frames yields 7 * 60 = 420. Rate 300 would
    // add ten per frame but stops at the cap of 5.
    const Row rows[] = {
        {R"({"emissionRate": 30, "life": 1})", 1, 1},
        {R"({"emissionRate": 30, "life": 1})", 30, 30},
        {R"({"emissionRate": 30, "life": 1})", 31, 30},   // the first one has lived its 30 frames
        {R"({"emissionRate": 30, "life": 1})", 90, 30},
        {R"({"emissionRate": 10, "life": 100})", 2, 0},   // one every third frame
        {R"({"emissionRate": 10, "life": 100})", 3, 1},
        {R"({"emissionRate": 10, "life": 100})", 300, 100},
        {R"({"emissionRate": 7, "life": 100, "maxParticles": 1000})", 30 * 60, 420},   // no drift over a minute
        {R"({"emissionRate": 300, "life": 100, "maxParticles": 5})", 10, 5},
        {R"({"emissionRate": 0})", 30, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.json) + " frames " + std::to_string(r.frames));
        auto p = system(r.json);
        scene->addChild(p);
        frames(r.frames);
        EXPECT_EQ(p->particleCount(), r.count);
        // The scene shares ownership, so without this the system would stay in the scene and run
        // on during later rows.
        p->removeFromParent();
    }
}

TEST_F(ParticleTest, ParticlesMoveWithVelocityAndGravityAndBlendTowardsTheirEnd) {
    // The cap of 1 leaves a single particle to follow, and there are no variances, so its values
    // can be worked out exactly.
    auto p = system(R"({"emissionRate": 30, "maxParticles": 1, "life": 1, "speed": 30, "angle": 0,
                        "gravity": [0, -60], "startSize": 20, "endSize": 0,
                        "startColor": [255, 0, 100, 255], "endColor": [55, 200, 100, 0],
                        "startSpin": 0, "endSpin": 90, "positionType": "relative"})");
    scene->addChild(p);
    // The frame that emits a particle doesn't move it: it is still at the origin with its starting
    // velocity, untouched by gravity.
    frames(1);
    ASSERT_EQ(p->particleCount(), 1u);
    EXPECT_EQ(p->particles()[0].pos, Vec2(0, 0));
    EXPECT_NEAR(p->particles()[0].velocity.x, 30, 1e-4);
    EXPECT_NEAR(p->particles()[0].velocity.y, 0, 1e-4);
    frames(15);
    const auto& q = p->particles()[0];
    EXPECT_EQ(q.ageFrames, 15);
    EXPECT_EQ(q.lifeFrames, 30);
    EXPECT_NEAR(q.pos.x, 15, 1e-3);                          // 30 pt/s for half a second
    EXPECT_NEAR(q.velocity.y, -30, 1e-3);                    // 60 pt/s² for half a second
    // Gravity adds -2 to the speed each frame. The speeds 2, 4 up to 30 sum to 240, and at 1/30
    // second each that is a drop of 8.
    EXPECT_NEAR(q.pos.y, -2.0 * (1 + 15) * 15 / 2 / 30, 1e-3);   // velocity applied after each frame's gravity
    // At age 15 of 30 each blended value is halfway: size 20 to 0 gives 10, spin 0 to 90 gives 45,
    // red 255 to 55 gives 155, and alpha 127.5 rounds to 128.
    EXPECT_FLOAT_EQ(q.size, 10);
    EXPECT_FLOAT_EQ(q.rotation, 45);
    EXPECT_EQ(q.color, (Color4{155, 100, 100, 128}));
}

TEST_F(ParticleTest, FreeParticlesStayBehindAMovingEmitterRelativeOnesFollowIt) {
    const char* base = R"({"emissionRate": 30, "maxParticles": 1, "life": 10, "positionType": ")";
    auto free = system(std::string(base) + "free\"}");
    auto relative = system(std::string(base) + "relative\"}");
    for (auto& p : {free, relative}) {
        p->setPosition(100, 100);
        scene->addChild(p);
    }
    frames(1);
    for (auto& p : {free, relative}) p->setPosition(160, 100);
    frames(1);
    EXPECT_NEAR(free->particles()[0].pos.x, -60, 1e-3);
    EXPECT_NEAR(relative->particles()[0].pos.x, 0, 1e-3);

    // What is seen is the last frame's: an emitter moved since, before the next frame, changes nothing yet.
    frames(1);
    free->setPosition(400, 100);
    EXPECT_NEAR(free->particles()[0].pos.x, -60, 1e-3);
    frames(1);
    EXPECT_NEAR(free->particles()[0].pos.x, -300, 1e-3);
}

TEST_F(ParticleTest, SimulationIsDeterministicAndLeavesTheCLibraryGeneratorAlone) {
    unsigned short known[3] = {0x1234, 0x5678, 0x9abc};
    unsigned short saved[3];
    {
        // seed48 installs the new state and returns a pointer to a static buffer with the old one.
        // The next call overwrites that buffer, so it is copied at once.
        unsigned short* before = seed48(known);
        std::copy(before, before + 3, saved);
    }

    const std::string text = *engine->files().read("particles/sparkle.plist");
    auto a = system(text);
    auto b = system(text);
    scene->addChild(a);
    frames(10);
    // Kept by value, because a runs on for another 50 frames before the comparison.
    const auto firstTenOfA = a->particles();
    scene->addChild(b);   // started later: its sequence is its own, not shared with a
    frames(10);
    const auto firstTen = b->particles();
    frames(30);
    // Reset drops the live particles and starts the random sequence over, which lets the next ten
    // frames be compared with b's first ten.
    b->resetSystem();
    EXPECT_EQ(b->particleCount(), 0u);
    frames(10);

    unsigned short after[3];
    {
        // The same call that puts the saved state back hands over the state the test left behind.
        unsigned short* state = seed48(saved);   // restores the process's generator as it was
        std::copy(state, state + 3, after);
    }
    // Each draw from that generator advances its state, so finding the known value unchanged shows
    // that none was made during the emitting, running and reset above.
    EXPECT_TRUE(std::equal(after, after + 3, known)) << "something drew from lrand48";

    auto same = [](const ParticleSystem::Particle& x, const ParticleSystem::Particle& y) {
        return x.pos == y.pos && x.velocity == y.velocity && x.size == y.size && x.lifeFrames == y.lifeFrames &&
               x.ageFrames == y.ageFrames && x.color == y.color;
    };
    ASSERT_EQ(firstTen.size(), 10u);
    ASSERT_EQ(firstTenOfA.size(), 10u);
    ASSERT_EQ(b->particles().size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(same(firstTen[i], firstTenOfA[i]));
        EXPECT_TRUE(same(firstTen[i], b->particles()[i]));   // reset replays
    }
    // The variances are applied: the particles differ.
    std::set<int> lives;
    for (const auto& q : firstTen) lives.insert(q.lifeFrames);
    // Identical sequences would also pass the checks above if the variances were ignored, so this
    // asks for real differences between particles.
    EXPECT_GT(lives.size(), 1u);
    EXPECT_NE(firstTen[0].velocity, firstTen[1].velocity);
}

TEST_F(ParticleTest, StopLetsParticlesDieOutAndResetStartsAgain) {
    auto p = system(R"({"emissionRate": 30, "life": 0.5})");
    EXPECT_TRUE(p->isActive());   // active from creation
    scene->addChild(p);
    frames(10);
    p->stopSystem();
    EXPECT_FALSE(p->isActive());
    frames(1);
    // Half a second is 15 frames. The first particle was born in frame 1, so it reaches age 15 in
    // frame 16; until then all ten remain.
    EXPECT_EQ(p->particleCount(), 10u);   // nothing new; the oldest is 10 frames old of 15
    frames(4);
    EXPECT_EQ(p->particleCount(), 10u);
    frames(1);
    // Frame 16: the oldest goes, and the others follow one per frame until the last, born in frame
    // 10, dies in frame 25.
    EXPECT_EQ(p->particleCount(), 9u);
    frames(10);
    EXPECT_EQ(p->particleCount(), 0u);

    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    frames(3);
    EXPECT_EQ(p->particleCount(), 3u);
}

TEST_F(ParticleTest, FiniteDurationEndsOnItsLastFrame) {
    auto p = system(R"({"emissionRate": 30, "life": 10, "duration": 0.5})");
    scene->addChild(p);
    frames(14);
    EXPECT_TRUE(p->isActive());
    frames(1);
    // Half a second is 15 frames, and the fifteenth still emits, so the count is 15 and not 14.
    EXPECT_FALSE(p->isActive());
    EXPECT_EQ(p->particleCount(), 15u);
    frames(30);
    // A life of 300 frames keeps every particle alive here, so an unchanged count means that
    // emission has stopped.
    EXPECT_EQ(p->particleCount(), 15u);
    p->resetSystem();
    // Reset also restarts the duration, so the system ends again after another 15 frames.
    frames(15);
    EXPECT_FALSE(p->isActive());
}

TEST_F(ParticleTest, AutoRemoveTakesAFinishedSystemOutOfItsParent) {
    auto p = system(R"({"emissionRate": 30, "life": 0.1, "duration": 0.1})");
    p->setAutoRemoveOnFinish(true);
    scene->addChild(p);
    // A weak pointer watches the system without keeping it alive; once p is reset, the scene's
    // reference is what holds it.
    std::weak_ptr<ParticleSystem> watch = p;
    p.reset();
    frames(5);   // emits for 3 frames; the last one dies 3 frames later
    // Emission ended in frame 3, but the particle born then lives until frame 6, and the system
    // must stay while it does.
    EXPECT_FALSE(watch.expired());
    frames(1);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(scene->children().empty());
}

}  // namespace
}  // namespace engine
