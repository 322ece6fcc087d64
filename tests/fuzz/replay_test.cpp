// Every saved fuzzer input goes through its target again: the crashes once found, and the seeds.
// A broken invariant aborts the run with the target's message after the file's name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {
// Lives in namespace fuzz because GoogleTest finds it through the argument's type; otherwise a
// failure would print the struct as raw bytes.
void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }
}  // namespace fuzz

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsOf(const std::string& target, const char* kind) {
    std::vector<fs::path> files;
    const fs::path dir = fs::path(VM_FUZZ_DIR) / kind / target;
    // A missing folder counts as no inputs, which is fine for crashes but fails the seed test.
    if (!fs::is_directory(dir)) return files;
    // Names starting with a dot are skipped, so placeholder files are not replayed.
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') files.push_back(entry.path());
    // Directory order is unspecified; sorting makes each run replay in the same order.
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzReplay : public ::testing::TestWithParam<fuzz::Target> {
protected:
    void replay(const std::vector<fs::path>& files) {
        for (const auto& file : files) {
            std::ifstream in(file, std::ios::binary);
            ASSERT_TRUE(in) << file;
            // The extra parentheses keep this from being read as a function declaration.
            const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Printed before the call, because an abort inside the target leaves no later chance
            // to name the file.
            std::fprintf(stderr, "replaying %s\n", file.c_str());
            EXPECT_EQ(GetParam().run(bytes.data(), bytes.size()), 0) << file;
        }
    }
};

TEST_P(FuzzReplay, SavedCrashesNoLongerCrash) { replay(inputsOf(GetParam().name, "crashes")); }

TEST_P(FuzzReplay, SeedCorpusPasses) {
    const auto seeds = inputsOf(GetParam().name, "corpus");
    // An empty corpus would otherwise pass without testing anything.
    EXPECT_FALSE(seeds.empty()) << "no seeds for " << GetParam().name;
    replay(seeds);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(fuzz::kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
