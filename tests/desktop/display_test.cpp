// Where the window is to open: a display that does not answer ends the run at once with a
// message, a machine without any display plays headless instead.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/scenario.h"

namespace {

struct Outcome {
    int status = -1;   // 124: still running when `timeout` ended it
    std::string err;
};

Outcome runWith(const std::string& env, int seconds, const std::string& extra = "") {
    const std::string dir = testing_support::freshDir("display");
    // A window run loads SDL's drivers, whose libraries leak once: as for the window tests, the
    // sanitized build checks these runs for memory errors only.
    // The machine's own user configuration stays out: an empty one of the test's.
    const std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" ") +
                            "XDG_CONFIG_HOME=" + dir + "/config " + env + " timeout " +
                            std::to_string(seconds) + " " + VM_BINARY + " --data-dir " + dir + "/data --assets " +
                            VM_ASSET_DIR + " " + extra + " > /dev/null 2> " + dir + "/err.txt";
    const int raw = std::system(cmd.c_str());
    std::ifstream in(dir + "/err.txt");
    std::ostringstream err;
    err << in.rdbuf();
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, err.str()};
}

TEST(Display, ADisplayThatDoesNotAnswerEndsTheRunAtOnceWithAMessage) {
    const Outcome o = runWith("DISPLAY=:999", 30);
    EXPECT_EQ(o.status, 1) << o.err;
    EXPECT_NE(o.err.find("velvetmeadow: cannot open a window on display :999"), std::string::npos) << o.err;
}

TEST(Display, AnInvisibleDriverRunsOnlyWhenAskedFor) {
    const Outcome o = runWith("DISPLAY=:999 SDL_VIDEODRIVER=offscreen", 3);
    EXPECT_EQ(o.status, 124) << "it should play on until stopped: " << o.err;
    EXPECT_EQ(o.err.find("cannot open a window"), std::string::npos) << o.err;
}

TEST(Display, NoDisplayAtAllPlaysHeadlessInstead) {
    const Outcome o = runWith("", 30, "--seconds 1");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.err.find("no display; running headless"), std::string::npos) << o.err;
}

}  // namespace
