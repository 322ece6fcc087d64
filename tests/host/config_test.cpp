// Configuration: the system file, the per-user file and the command line, each over the one
// before; bad lines are named by file and line and skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/host/config.h"
#include "tests/support/scenario.h"

using namespace engine::host;

namespace {

std::string write(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
    return path;
}

std::vector<Setting> commandLine(std::vector<std::string> args, std::string* error = nullptr) {
    args.insert(args.begin(), "velvetmeadow");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    std::vector<Setting> out;
    std::string e;
    for (int i = 1; i < int(argv.size()); ++i)
        EXPECT_TRUE(takeHostOption(int(argv.size()), argv.data(), i, out, e)) << argv[size_t(i)];
    if (error) *error = e;
    return out;
}

struct Case {
    const char* name;
    const char* system;
    const char* user;
    std::vector<std::string> args;
    int volume;
    bool kiosk;
    bool fullscreen;
    std::vector<std::string> messages;   // with SYS and USER for the two file names
};

class ConfigPrecedence : public ::testing::TestWithParam<Case> {};

TEST_P(ConfigPrecedence, LaterSourcesWinAndBadLinesAreNamedAndSkipped) {
    const Case& c = GetParam();
    const std::string dir = testing_support::freshDir("config");
    ConfigPaths paths{write(dir + "/system.conf", c.system), write(dir + "/user.conf", c.user)};
    std::vector<std::string> messages;
    const HostConfig config = loadConfig(paths, commandLine(c.args), messages);
    EXPECT_EQ(config.volume, c.volume);
    EXPECT_EQ(config.kiosk, c.kiosk);
    EXPECT_EQ(config.fullscreen, c.fullscreen);
    std::vector<std::string> expected;
    for (std::string m : c.messages) {
        if (m.rfind("SYS", 0) == 0) m = paths.system + m.substr(3);
        if (m.rfind("USER", 0) == 0) m = paths.user + m.substr(4);
        expected.push_back(m);
    }
    EXPECT_EQ(messages, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ConfigPrecedence, ::testing::Values(
    Case{"Defaults", "", "", {}, 100, false, false, {}},
    Case{"SystemAlone", "volume = 30\nkiosk = yes\n", "", {}, 30, true, false, {}},
    Case{"UserOverSystem", "volume = 30\nkiosk = yes\n", "volume=50\n", {}, 50, true, false, {}},
    Case{"CommandLineOverBoth", "volume = 30\nfullscreen = yes\n", "volume = 50\n",
         {"--volume", "70", "--windowed"}, 70, false, false, {}},
    Case{"CommandLineTurnsOffWhatAFileTurnedOn", "", "kiosk = on\n", {"--no-kiosk"}, 100, false, false, {}},
    Case{"LastLineOfOneFileWins", "volume = 10\nvolume = 20\n", "", {}, 20, false, false, {}},
    Case{"CommentsBlanksAndSpacesAreNothing", "# a comment\n\n   \n\t fullscreen \t=\t true  \n", "", {}, 100, false, true, {}},
    Case{"BadValueKeepsTheValueBelow", "volume = 30\n", "# mine\nkiosk = yes\nvolume = loud\n", {}, 30, true, false,
         {"USER:3: 'volume' needs a whole number from 0 to 100, got 'loud'"}},
    Case{"OutOfRangeVolume", "volume = 101\n", "volume = -1\n", {}, 100, false, false,
         {"SYS:1: 'volume' needs a whole number from 0 to 100, got '101'",
          "USER:1: 'volume' needs a whole number from 0 to 100, got '-1'"}},
    Case{"UnknownKeyAndNotAnAssignment", "colour = red\nkiosk = yes\n", "just words\n= 3\nvolume = 5\n", {}, 5, true, false,
         {"SYS:1: unknown key 'colour'", "USER:1: expected 'key = value', got 'just words'",
          "USER:2: expected 'key = value', got '= 3'"}},
    Case{"BadFlagValue", "kiosk = maybe\n", "", {}, 100, false, false, {"SYS:1: 'kiosk' needs yes or no, got 'maybe'"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Config, EveryKeyOfTheFilesSetsWhatItsOptionSets) {
    const std::string dir = testing_support::freshDir("config-keys");
    ConfigPaths paths{"", write(dir + "/user.conf",
        "fullscreen = yes\nkeep-aspect = yes\nkiosk = yes\nsound = no\nvolume = 40\nmute = yes\n"
        "parental-gate = no\nsave-dir = /tmp/photos here\nads = yes\nverbose = yes\n")};
    std::vector<std::string> messages;
    const HostConfig fromFile = loadConfig(paths, {}, messages);
    EXPECT_TRUE(messages.empty()) << messages[0];
    const HostConfig fromArgs = loadConfig({}, commandLine({"--fullscreen", "--keep-aspect", "--kiosk", "--nosound",
        "--volume", "40", "--mute", "--no-parental-gate", "--savedir", "/tmp/photos here", "--ads", "--verbose"}), messages);
    for (const HostConfig* c : {&fromFile, &fromArgs}) {
        EXPECT_TRUE(c->fullscreen && c->keepAspect && c->kiosk && c->mute && c->ads && c->verbose);
        EXPECT_FALSE(c->sound || c->parentalGate);
        EXPECT_EQ(c->volume, 40);
        EXPECT_EQ(c->saveDir, "/tmp/photos here");
    }
}

TEST(Config, CommandLineMistakesAreSaidAndSetNothing) {
    std::string error;
    EXPECT_TRUE(commandLine({"--volume", "loud"}, &error).empty());
    EXPECT_EQ(error, "--volume: 'volume' needs a whole number from 0 to 100, got 'loud'");
    EXPECT_TRUE(commandLine({"--savedir"}, &error).empty());
    EXPECT_EQ(error, "--savedir needs a value");
    std::vector<Setting> out;
    std::string arg0 = "velvetmeadow", arg1 = "--headless";
    char* argv[] = {arg0.data(), arg1.data()};
    int i = 1;
    EXPECT_FALSE(takeHostOption(2, argv, i, out, error)) << "not a host option: the runtime's own";
}

TEST(Config, ThePerUserFileFollowsXdgConfigHome) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string keep = saved ? saved : "";
    setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
    EXPECT_EQ(defaultConfigPaths().user, "/somewhere/config/velvetmeadow/config");
    setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(defaultConfigPaths().user, std::string(std::getenv("HOME")) + "/.config/velvetmeadow/config");
    EXPECT_EQ(defaultConfigPaths().system, "/etc/velvetmeadow.conf");
    if (saved) setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
}

TEST(Config, AnUnreadableFileIsSaidOnce) {
    const std::string dir = testing_support::freshDir("config-dir");
    std::vector<std::string> messages;
    // A folder where the file should be cannot be read as one.
    loadConfig({dir, ""}, {}, messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(dir + ": cannot read", 0), 0u) << messages[0];
}

}  // namespace
