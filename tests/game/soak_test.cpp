// The game played by a seeded random player: no crash, the touch gate always reopens, a scene that
// left is released, and later visits of a scene hold no more nodes or listeners than the first.
// VM_SOAK_SECONDS=<game seconds> and VM_SOAK_SEED=<n> set a longer run or replay a failing seed.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/node.h"
#include "engine/core/settings.h"
#include "tests/soak/random_player.h"
#include "tests/support/scenario.h"

namespace {

long envLong(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

soak::Figures play(uint64_t seed, long frames) {
    soak::Options o;
    o.seed = seed;
    o.frames = frames;
    o.assets = VM_ASSET_DIR;
    o.dataDir = testing_support::freshDir("soak");
    soak::RandomPlayer player(o);
    return player.run();
}

TEST(LiveNodeCensus, CountsEveryNodeUntilItIsFreed) {
    const size_t before = engine::Node::liveCount();
    {
        auto root = engine::Node::create();
        for (int i = 0; i < 3; ++i) root->addChild(engine::Node::create());
        EXPECT_EQ(engine::Node::liveCount(), before + 4);
        root->removeChild(root->children().front().get());
        EXPECT_EQ(engine::Node::liveCount(), before + 3);
    }
    EXPECT_EQ(engine::Node::liveCount(), before);
}

// The gate is rewritten on nearly every touch: an unchanged value must not cost a durable save,
// but a value whose save failed must be saved again.
TEST(SettingsRewrite, OnlyChangedValuesReplaceTheFile) {
    const std::string dir = testing_support::freshDir("rewrite"), path = dir + "/settings.json";
    auto inode = [&] {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    engine::FileSettingsStore store(path);
    store.setBool("touchState", true);
    const ino_t first = inode();
    ASSERT_NE(first, ino_t(0));
    store.setBool("touchState", true);
    EXPECT_EQ(inode(), first) << "an unchanged value replaced the file";
    store.setBool("touchState", false);
    EXPECT_NE(inode(), first);
    store.setInt("touchState", 0);   // same key, other type: a change
    EXPECT_EQ(engine::FileSettingsStore(path).getInt("touchState", -1), 0);

    std::filesystem::remove_all(dir);   // the next save fails
    store.setInt("touchState", 1);
    std::filesystem::create_directories(dir);
    store.setInt("touchState", 1);      // unchanged, but the file does not hold it yet
    EXPECT_EQ(engine::FileSettingsStore(path).getInt("touchState", -1), 1);
}

class Soak : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Soak, RandomPlayKeepsTheInvariants) {
    const uint64_t seed = uint64_t(envLong("VM_SOAK_SEED", long(GetParam())));
    const soak::Figures f = play(seed, envLong("VM_SOAK_SECONDS", 300) * 30);
    std::printf("soak seed %llu: %s\n", static_cast<unsigned long long>(seed), f.summary().c_str());
    for (const std::string& finding : f.findings) ADD_FAILURE() << finding;
    // The player has to get past the menus for the run to mean anything.
    EXPECT_GT(f.visits.size(), 3u) << f.summary();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Values(1, 2));

}  // namespace
