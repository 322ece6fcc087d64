// Start-up checks: the asset folder, the data folder and whether the log is wanted.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/host/startup.h"
#include "tests/support/scenario.h"

using namespace engine::host;

namespace {

TEST(Startup, AnAssetFolderMustHoldTheMarker) {
    const std::string dir = testing_support::freshDir("assets");
    std::filesystem::create_directories(dir + "/good/scenes");
    std::ofstream(dir + "/good/scenes/mainMenu.csb") << "{}";
    std::filesystem::create_directories(dir + "/empty");
    EXPECT_EQ(checkAssets(dir + "/good", "scenes/mainMenu.csb"), "");
    EXPECT_EQ(checkAssets(dir + "/empty", "scenes/mainMenu.csb"), dir + "/empty holds no game assets (no scenes/mainMenu.csb)");
    EXPECT_EQ(checkAssets(dir + "/none", "scenes/mainMenu.csb"), "there is no folder " + dir + "/none");
    EXPECT_EQ(findAssets("velvetmeadow-test", "scenes/mainMenu.csb", dir + "/good"), dir + "/good");
    EXPECT_EQ(findAssets("velvetmeadow-test", "scenes/mainMenu.csb", dir + "/empty"), "");
}

TEST(Startup, ADataFolderThatCannotBeWrittenIsSaid) {
    const std::string dir = testing_support::freshDir("datadir");
    EXPECT_EQ(checkWritable(dir + "/new/data"), "");
    EXPECT_TRUE(std::filesystem::is_empty(dir + "/new/data")) << "the probe leaves nothing behind";
    std::ofstream(dir + "/file") << "x";
    const std::string why = checkWritable(dir + "/file/data");
    EXPECT_EQ(why.rfind("cannot create " + dir + "/file/data: ", 0), 0u) << why;
}

TEST(Startup, TheLogIsQuietUnlessAsked) {
    struct {
        const char* env;
        bool verbose, wanted;
    } cases[] = {{nullptr, false, false}, {"", false, false}, {"0", false, false},
                 {"1", false, true},      {"yes", false, true}, {nullptr, true, true}};
    for (const auto& c : cases) {
        if (c.env) setenv("VELVETMEADOW_LOG", c.env, 1);
        else unsetenv("VELVETMEADOW_LOG");
        EXPECT_EQ(logWanted(c.verbose), c.wanted) << (c.env ? c.env : "unset") << " " << c.verbose;
    }
    unsetenv("VELVETMEADOW_LOG");
}

}  // namespace
