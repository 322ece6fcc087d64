// The game in a real window on a private Xvfb display, driven with xdotool and photographed
// with ImageMagick's import. Skipped where those tools are missing.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "tests/desktop/picture.h"
#include "tests/support/scenario.h"

extern char** environ;

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

bool installed(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0; }

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> lines(const std::string& path) {
    std::vector<std::string> out;
    std::istringstream in(readFile(path));
    for (std::string l; std::getline(in, l);)
        if (!l.empty()) out.push_back(l);
    return out;
}

/// Polls until done() holds; false after the timeout.
bool waitFor(const std::function<bool()>& done, std::chrono::seconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return done();
}

/// A child process started with extra environment entries.
class Child {
public:
    Child(const std::vector<std::string>& args, const std::vector<std::string>& env, int stdoutFd = -1) {
        std::vector<std::string> envs = env;
        for (char** e = environ; *e; ++e) envs.emplace_back(*e);
        std::vector<char*> argv, envp;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const auto& e : envs) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&fa, stdoutFd, 1);
        if (posix_spawnp(&pid_, argv[0], &fa, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
    }
    ~Child() { stop(); }
    bool started() const { return pid_ > 0; }
    bool running() {
        if (pid_ <= 0) return false;
        int st = 0;
        if (waitpid(pid_, &st, WNOHANG) == pid_) {
            status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
            pid_ = -1;
        }
        return pid_ > 0;
    }
    /// Asks it to end (a window closes on SIGTERM) and waits; its exit status.
    int stop() {
        if (!running()) return status_;
        kill(pid_, SIGTERM);
        if (!waitFor([this] { return !running(); }, 20s)) {
            kill(pid_, SIGKILL);
            waitFor([this] { return !running(); }, 5s);
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!installed("Xvfb") || !installed("xdotool") || !installed("import")) return;
        // Xvfb picks a free display itself and writes its number to the pipe.
        int fds[2];
        if (pipe(fds) != 0) return;
        xvfb_ = new Child({"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {}, fds[1]);
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    static void TearDownTestSuite() {
        delete xvfb_;
        xvfb_ = nullptr;
    }
    void SetUp() override {
        if (display_.empty()) GTEST_SKIP() << "needs Xvfb, xdotool and ImageMagick's import";
        dir_ = freshDir("window");
    }

    /// Starts the game in a window with a trace (and more options).
    std::unique_ptr<Child> launch(const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args = {VM_BINARY, "--data-dir", dir_ + "/data", "--assets", VM_ASSET_DIR, "--trace", trace()};
        args.insert(args.end(), extra.begin(), extra.end());
        return std::make_unique<Child>(args, std::vector<std::string>{"DISPLAY=" + display_, "SDL_AUDIODRIVER=dummy"});
    }
    std::string trace() const { return dir_ + "/window.jsonl"; }
    bool traced(const std::string& fragment) const { return readFile(trace()).find(fragment) != std::string::npos; }
    bool waitForTrace(const std::string& fragment, std::chrono::seconds timeout = 90s) const {
        return waitFor([&] { return traced(fragment); }, timeout);
    }
    /// Runs a command on the test's display; its standard output.
    /// The first ImageMagick run may spend long building its font cache: generous time.
    std::string x(const std::string& cmd, int seconds = 120) const {
        const std::string out = dir_ + "/x.out";
        std::system(("DISPLAY=" + display_ + " timeout " + std::to_string(seconds) + " " + cmd + " > " + out + " 2>/dev/null").c_str());
        std::string text = readFile(out);
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        return text;
    }
    std::string window() const {
        std::string id = x("xdotool search --sync --name 'Velvet Meadow'");
        return id.substr(0, id.find('\n'));
    }

    static Child* xvfb_;
    static std::string display_;
    std::string dir_;
};

Child* WindowTest::xvfb_ = nullptr;
std::string WindowTest::display_;

TEST_F(WindowTest, TheWindowShowsTheMainMenuAsTheHeadlessCaptureDoes) {
    auto game = launch();
    ASSERT_TRUE(game->started());
    ASSERT_TRUE(waitForTrace(R"("ev":"entered","class":"MainMenu")")) << "the main menu never came";
    const std::string id = window();
    ASSERT_FALSE(id.empty());
    std::this_thread::sleep_for(4s);   // the intro has played; the menu stands still but for its loops
    const std::string shot = dir_ + "/window.png";
    x("import -window " + id + " png:" + shot);
    EXPECT_EQ(game->stop(), 0) << "closing the window ends the game cleanly";

    const Picture seen = loadPicture(shot);
    ASSERT_EQ(seen.width, 960) << "no screenshot of window " << id;
    ASSERT_EQ(seen.height, 640);
    double window[3];
    seen.mean(window);
    EXPECT_GT(window[0] + window[1] + window[2], 100) << "the window is black";

    const std::string capture = dir_ + "/headless.png";
    const testing_support::Run run = runScript("wait 9\nsnapshot " + capture + "\n", dir_ + "/headless-data");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    double headless[3];
    loadPicture(capture).mean(headless);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(window[i], headless[i], 10) << "channel " << i;
}

TEST_F(WindowTest, ARecordedPlayReplaysHeadlessToTheSameTrace) {
    const std::string record = dir_ + "/play.txt";
    auto game = launch({"--record", record});
    ASSERT_TRUE(game->started());
    ASSERT_TRUE(waitForTrace(R"("ev":"entered","class":"MainMenu")"));
    const std::string id = window();
    ASSERT_FALSE(id.empty());
    // The play button sits at design (480, 110): window (480, 530). It may not take taps yet.
    bool selection = false;
    for (int i = 0; i < 10 && !selection; ++i) {
        x("xdotool mousemove --window " + id + " 480 530 click 1");
        selection = waitForTrace(R"("ev":"scene","class":"GamePlayScenceSelection")", 3s);
    }
    ASSERT_TRUE(selection) << "clicking play never reached the selection screen";
    ASSERT_TRUE(waitForTrace(R"("ev":"entered","class":"GamePlayScenceSelection")"));
    x("xdotool key --window " + id + " Escape");
    ASSERT_TRUE(waitForTrace(R"("name":"exitIn")")) << "Escape did not open the exit dialog";
    // Long enough for the overlay's ad requests to be answered by the desktop's bridge host.
    ASSERT_TRUE(waitForTrace("onCloseReturn", 30s));
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(game->stop(), 0);

    const std::string script = readFile(record);
    EXPECT_NE(script.find("down "), std::string::npos);
    EXPECT_NE(script.find("key back"), std::string::npos);
    EXPECT_NE(script.find(R"(bridge {"calling_method_name":"onCloseReturn"})"), std::string::npos);

    const std::string replayed = dir_ + "/replay.jsonl";
    const testing_support::Run run = runScript(script, dir_ + "/replay-data", "--trace " + replayed);
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const std::vector<std::string> want = lines(trace()), got = lines(replayed);
    ASSERT_FALSE(want.empty());
    for (size_t i = 0; i < std::min(want.size(), got.size()); ++i) ASSERT_EQ(got[i], want[i]) << "trace line " << i + 1;
    EXPECT_EQ(got.size(), want.size());
}

}  // namespace
