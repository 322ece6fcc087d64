// The command line says what it does: --help and --version, a quiet log unless asked, a clear
// end for a wrong asset folder, and one message for a data folder that cannot be written.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/host/config.h"
#include "tests/support/files.h"
#include "tests/support/scenario.h"

using namespace testing_support;

namespace {

struct Result {
    int status;
    std::string out, err;
};

/// The game binary with these arguments and environment entries, no display.
Result velvetmeadow(const std::string& args, const std::string& env = "") {
    const std::string dir = freshDir("cli");
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u VELVETMEADOW_LOG " + env + " '" + VM_BINARY + "' " + args +
                            " > " + dir + "/out 2> " + dir + "/err";
    const int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(dir + "/out"), readFile(dir + "/err")};
}

TEST(CommandLine, HelpListsEveryOptionOnItsOwnLineWithTheKioskWayOut) {
    const Result r = velvetmeadow("--help");
    ASSERT_EQ(r.status, 0);
    std::vector<std::string> options = {"--headless", "--script FILE", "--trace FILE", "--seconds S", "--data-dir DIR",
                                        "--assets DIR", "--record FILE", "--help", "--version"};
    for (const auto& o : engine::host::hostOptions())
        options.push_back(std::string(o.name) + (o.argument ? std::string(" ") + o.argument : ""));
    for (const std::string& o : options) {
        const size_t at = r.out.find("\n  " + o + " ");
        ASSERT_NE(at, std::string::npos) << o << " is not listed:\n" << r.out;
        const std::string line = r.out.substr(at + 1, r.out.find('\n', at + 1) - at - 1);
        EXPECT_GT(line.find_first_not_of(' ', 2 + o.size()), 2 + o.size()) << "no text for " << o;
    }
    EXPECT_NE(r.out.find("Ctrl+Alt+Q for 2 seconds"), std::string::npos);
    EXPECT_NE(r.out.find("/etc/velvetmeadow.conf"), std::string::npos);
}

TEST(CommandLine, VersionAndMistakes) {
    const Result v = velvetmeadow("--version");
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.out.rfind("velvetmeadow ", 0), 0u) << v.out;
    struct {
        const char* args;
        const char* message;
    } bad[] = {
        {"--frobnicate", "velvetmeadow: unknown option '--frobnicate'\n"},
        {"--volume loud", "velvetmeadow: --volume: 'volume' needs a whole number from 0 to 100, got 'loud'\n"},
        {"--savedir", "velvetmeadow: --savedir needs a value\n"},
    };
    for (const auto& b : bad) {
        const Result r = velvetmeadow(b.args);
        EXPECT_EQ(r.status, 2) << b.args;
        EXPECT_EQ(r.err.rfind(b.message, 0), 0u) << r.err;
        EXPECT_NE(r.err.find("--help"), std::string::npos) << "points to the help";
    }
}

TEST(CommandLine, AWrongAssetFolderEndsAtOnceWithStatus1) {
    const std::string dir = freshDir("cli-assets");
    for (const std::string& assets : {dir + "/missing", dir}) {
        const Result r = velvetmeadow("--assets '" + assets + "' --data-dir '" + dir + "/data'");
        EXPECT_EQ(r.status, 1) << assets;
        EXPECT_EQ(r.err.rfind("velvetmeadow: --assets: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(assets), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("running headless"), std::string::npos) << "nothing ran";
    }
}

TEST(CommandLine, TheLogIsQuietUnlessAskedFor) {
    const std::string dir = freshDir("cli-log");
    const std::string run = "--headless --seconds 1 --assets '" + std::string(VM_ASSET_DIR) + "' --data-dir '" + dir + "'";
    EXPECT_EQ(velvetmeadow(run).err, "");
    for (const auto& [args, env] : {std::pair{run + " --verbose", std::string()}, std::pair{run, std::string("VELVETMEADOW_LOG=1")}}) {
        const Result r = velvetmeadow(args, env);
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.err.find("main: GameApplication created"), std::string::npos) << args << " " << env << ": " << r.err;
    }
}

TEST(CommandLine, AnUnwritableDataFolderIsSaidOnceAndPlayGoesOn) {
    const std::string dir = freshDir("cli-data");
    std::ofstream(dir + "/file") << "a file where a folder should be";
    const testing_support::Run run = runScript("wait 9\ntap @playBtn\nwait 3\ndump store\n", dir + "/file/data");
    EXPECT_EQ(run.status, 0) << run.stderrText;
    EXPECT_EQ(run.stderrText.rfind("velvetmeadow: cannot create " + dir + "/file/data: ", 0), 0u) << run.stderrText;
    EXPECT_NE(run.stderrText.find("playing on without saving"), std::string::npos);
    EXPECT_EQ(run.stderrText.find('\n'), run.stderrText.size() - 1) << "said once:\n" << run.stderrText;
    EXPECT_NE(run.first("scene", "class", "GamePlayScenceSelection"), nullptr) << "the game went on";
}

}  // namespace
