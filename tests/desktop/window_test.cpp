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
#include <cstring>
#include <filesystem>
#include <map>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <X11/Xlib.h>

#include "engine/desktop/window.h"
#include "tests/desktop/picture.h"
#include "tests/support/files.h"
#include "tests/support/scenario.h"

extern char** environ;

using namespace testing_support;
using namespace std::chrono_literals;

namespace {

bool installed(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0; }

std::vector<std::string> lines(const std::string& path) {
    std::vector<std::string> out;
    std::istringstream in(readFile(path));
    for (std::string l; std::getline(in, l);)
        if (!l.empty()) out.push_back(l);
    return out;
}

/// Where a 2x capture and a design-size one (each pixel standing for 2 x 2) differ, the share of
/// those pixels at which `seen` is nearer the 2x capture, by green.
double nearerTwice(const Picture& seen, const Picture& twice, const Picture& once) {
    auto green = [](uint32_t p) { return int(p >> 8 & 0xFF); };
    long differ = 0, nearer = 0;
    for (int y = 0; y < seen.height; ++y)
        for (int x = 0; x < seen.width; ++x) {
            const int s = green(seen.at(x, y)), t = green(twice.at(x, y)), o = green(once.at(x / 2, y / 2));
            if (std::abs(t - o) < 24) continue;
            ++differ;
            if (std::abs(s - t) < std::abs(s - o)) ++nearer;
        }
    return differ ? double(nearer) / double(differ) : 0;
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
        xvfb_ = new Child({"Xvfb", "-displayfd", "1", "-screen", "0", "2048x1536x24", "-nolisten", "tcp"}, {}, fds[1]);
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 60000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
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
    std::unique_ptr<Child> launch(const std::vector<std::string>& extra = {}, const std::vector<std::string>& env = {}) {
        std::vector<std::string> args = {VM_BINARY, "--data-dir", dir_ + "/data", "--assets", VM_ASSET_DIR, "--trace", trace()};
        args.insert(args.end(), extra.begin(), extra.end());
        // Photos go to the test's folder; an address opened goes to no browser.
        args.insert(args.end(), {"--savedir", dir_ + "/photos"});
        std::vector<std::string> environment = env;   // the first of a name counts
        environment.insert(environment.end(), {"DISPLAY=" + display_, "SDL_AUDIODRIVER=dummy", "BROWSER=true",
                                               "XDG_CONFIG_HOME=" + dir_ + "/config"});
        return std::make_unique<Child>(args, environment);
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
    /// A click at a design point of a 960 x 640 window.
    void click(const std::string& id, float px, float py) const {
        x("xdotool mousemove --window " + id + " " + std::to_string(int(px)) + " " + std::to_string(int(640 - py)) + " click 1");
    }
    /// The window's size as xdotool sees it.
    std::pair<int, int> geometry(const std::string& id) const {
        const std::string g = x("xdotool getwindowgeometry --shell " + id);
        auto field = [&](const char* name) {
            const size_t at = g.find(name);
            return at == std::string::npos ? -1 : std::atoi(g.c_str() + at + std::strlen(name));
        };
        return {field("WIDTH="), field("HEIGHT=")};
    }
    /// Clicks until the trace shows fragment (a screen may not take taps yet).
    bool clickUntil(const std::string& id, float px, float py, const std::string& fragment, int tries = 30) const {
        for (int i = 0; i < tries; ++i) {
            click(id, px, py);
            if (waitForTrace(fragment, 2s)) return true;
        }
        return false;
    }
    size_t count(const std::string& fragment) const {
        const std::string t = readFile(trace());
        size_t n = 0;
        for (size_t at = t.find(fragment); at != std::string::npos; at = t.find(fragment, at + 1)) ++n;
        return n;
    }
    /// The window manager's close button: WM_DELETE_WINDOW sent to the window.
    void closeButton(const std::string& id) const {
        Display* d = XOpenDisplay(display_.c_str());
        ASSERT_NE(d, nullptr);
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = Window(std::stoul(id));
        ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
        ev.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, ev.xclient.window, False, NoEventMask, &ev);
        XCloseDisplay(d);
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

TEST(WindowScale, TwiceFromOneAndAHalfTimesTheDesignSizeOnBothSides) {
    struct Case {
        int width, height, scale;
    };
    for (const Case c : {Case{960, 640, 1}, Case{1439, 960, 1}, Case{1440, 959, 1}, Case{1440, 960, 2},
                         Case{1920, 1280, 2}, Case{3000, 900, 1}})
        EXPECT_EQ(engine::desktop::Window::frameScale(c.width, c.height, 960, 640), c.scale) << c.width << " x " << c.height;
}

// A window twice the design size shows the frame drawn at that size from the twice-size
// pictures: it is nearer the headless 2x capture than the design-size capture blown up.
TEST_F(WindowTest, ALargeWindowShowsTheTwiceSizeFrame) {
    auto game = launch();
    ASSERT_TRUE(game->started());
    ASSERT_TRUE(waitForTrace(R"("ev":"entered","class":"MainMenu")")) << "the main menu never came";
    const std::string id = window();
    ASSERT_FALSE(id.empty());
    x("xdotool windowmove --sync " + id + " 0 0 windowsize --sync " + id + " 1920 1280");
    std::this_thread::sleep_for(4s);
    const std::string shot = dir_ + "/window2x.png";
    x("import -window " + id + " png:" + shot);
    EXPECT_EQ(game->stop(), 0);

    const Picture seen = loadPicture(shot);
    ASSERT_EQ(seen.width, 1920) << "the window did not grow";
    ASSERT_EQ(seen.height, 1280);
    const std::string two = dir_ + "/headless2x.png", one = dir_ + "/headless.png";
    const testing_support::Run run =
        runScript("wait 9\nsnapshot2x " + two + "\nsnapshot " + one + "\n", dir_ + "/headless-data");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const Picture sharp = loadPicture(two), small = loadPicture(one);
    ASSERT_EQ(sharp.width, 1920);
    ASSERT_EQ(sharp.height, 1280);
    ASSERT_EQ(small.width, 960);
    double a[3], b[3];
    seen.mean(a);
    sharp.mean(b);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 10) << "channel " << i;
    EXPECT_GT(nearerTwice(seen, sharp, small), 0.5);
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
    for (int i = 0; i < 30 && !selection; ++i) {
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
    // The window waits for no advert; the replay is told so too.
    const testing_support::Run run = runScript(script, dir_ + "/replay-data", "--no-ads --trace " + replayed);
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const std::vector<std::string> want = lines(trace()), got = lines(replayed);
    ASSERT_FALSE(want.empty());
    for (size_t i = 0; i < std::min(want.size(), got.size()); ++i) ASSERT_EQ(got[i], want[i]) << "trace line " << i + 1;
    EXPECT_EQ(got.size(), want.size());
}

constexpr const char* kMainMenu = R"("ev":"entered","class":"MainMenu")";

TEST_F(WindowTest, KioskKeepsBackKeysFromTheGameAndEndsOnlyOnTheHeldChord) {
    auto game = launch({"--kiosk"});
    ASSERT_TRUE(waitForTrace(kMainMenu));
    const std::string id = window();
    ASSERT_FALSE(id.empty());
    for (const char* key : {"Escape", "BackSpace", "F11"}) x("xdotool key --window " + id + " " + key);
    std::this_thread::sleep_for(2s);
    EXPECT_FALSE(traced(R"("ev":"key")")) << "a back key reached the game";
    EXPECT_EQ(geometry(id), std::make_pair(960, 640)) << "F11 does nothing in a kiosk";
    // The chord let go after a second does nothing; held for two it ends the game cleanly.
    x("xdotool keydown --window " + id + " ctrl+alt+q");
    std::this_thread::sleep_for(1s);
    x("xdotool keyup --window " + id + " ctrl+alt+q");
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(game->running()) << "the chord let go too soon ended the game";
    x("xdotool keydown --window " + id + " ctrl+alt+q");
    const bool ended = waitFor([&] { return !game->running(); }, 30s);
    x("xdotool keyup --window " + id + " ctrl+alt+q");
    ASSERT_TRUE(ended) << "Ctrl+Alt+Q held did not end the kiosk";
    EXPECT_EQ(game->stop(), 0);
}

TEST_F(WindowTest, TheCloseButtonEndsTheGameButNotAKiosk) {
    {
        auto kiosk = launch({"--kiosk"});
        ASSERT_TRUE(waitForTrace(kMainMenu));
        closeButton(window());
        std::this_thread::sleep_for(2s);
        EXPECT_TRUE(kiosk->running()) << "the close button ended a kiosk";
        EXPECT_EQ(kiosk->stop(), 0);
    }
    std::filesystem::remove(trace());
    auto game = launch();
    ASSERT_TRUE(waitForTrace(kMainMenu));
    closeButton(window());
    EXPECT_TRUE(waitFor([&] { return !game->running(); }, 30s)) << "the close button did not end the game";
    EXPECT_EQ(game->stop(), 0);
}

TEST_F(WindowTest, TheUsersConfigurationFileIsReadAndTheCommandLineCountsOverIt) {
    std::filesystem::create_directories(dir_ + "/config/velvetmeadow");
    std::ofstream(dir_ + "/config/velvetmeadow/config") << "# for the child's account\nkiosk = yes\nkeep-aspect = maybe\n";
    {
        auto game = launch();
        ASSERT_TRUE(waitForTrace(kMainMenu));
        const std::string id = window();
        x("xdotool key --window " + id + " Escape");
        x("xdotool key --window " + id + " F11");
        std::this_thread::sleep_for(2s);
        EXPECT_FALSE(traced(R"("ev":"key")")) << "kiosk = yes in the file was not read";
        EXPECT_FALSE(traced(R"("ev":"window")"));
        EXPECT_EQ(game->stop(), 0);
    }
    std::filesystem::remove(trace());
    auto game = launch({"--no-kiosk"});
    ASSERT_TRUE(waitForTrace(kMainMenu));
    x("xdotool key --window " + window() + " Escape");
    EXPECT_TRUE(waitForTrace(R"("ev":"key")", 30s)) << "--no-kiosk did not count over the file";
}

TEST_F(WindowTest, AKioskEndsCleanlyOnASignal) {
    auto game = launch({"--kiosk"});
    ASSERT_TRUE(waitForTrace(kMainMenu));
    EXPECT_EQ(game->stop(), 0) << "SIGTERM";
    EXPECT_EQ(lines(trace()).back().find(R"({"f":)"), 0u) << "the trace ends with a whole line";
}

TEST_F(WindowTest, F11SwitchesFullScreenAndTheWindowKeepsItsSizeAcrossLaunches) {
    {
        auto game = launch();
        ASSERT_TRUE(waitForTrace(kMainMenu));
        const std::string id = window();
        EXPECT_EQ(geometry(id), std::make_pair(960, 640));
        x("xdotool windowsize " + id + " 800 560");
        ASSERT_TRUE(waitFor([&] { return geometry(id) == std::make_pair(800, 560); }, 30s));
        x("xdotool key --window " + id + " F11");
        ASSERT_TRUE(waitForTrace(R"("ev":"window","fullscreen":true)", 30s));
        // Without a window manager (a bare Xvfb) the X server leaves the size as it is.
        x("xdotool key --window " + id + " F11");
        ASSERT_TRUE(waitForTrace(R"("ev":"window","fullscreen":false)", 30s));
        EXPECT_TRUE(waitFor([&] { return geometry(id) == std::make_pair(800, 560); }, 30s)) << "back to the window's size";
        EXPECT_EQ(game->stop(), 0);
    }
    auto again = launch();
    ASSERT_TRUE(waitForTrace(kMainMenu));
    EXPECT_EQ(geometry(window()), std::make_pair(800, 560)) << "the size is remembered";
    EXPECT_EQ(again->stop(), 0);
}

TEST_F(WindowTest, KeepAspectLetterboxesAndClicksMapThroughTheBars) {
    auto game = launch({"--keep-aspect"});
    ASSERT_TRUE(waitForTrace(kMainMenu));
    const std::string id = window();
    x("xdotool windowmove " + id + " 0 0");   // all of it on the screen
    x("xdotool windowsize " + id + " 1000 500");
    ASSERT_TRUE(waitFor([&] { return geometry(id) == std::make_pair(1000, 500); }, 30s));
    std::this_thread::sleep_for(1s);
    const std::string shot = dir_ + "/letterbox.png";
    x("import -window " + id + " png:" + shot);
    const Picture seen = loadPicture(shot);
    ASSERT_EQ(seen.width, 1000);
    // The picture is 750 x 500 in the middle; 125 px bars on both sides.
    double left = 0, inside = 0;
    for (int y = 10; y < 500; y += 40) {
        EXPECT_EQ(seen.at(20, y) & 0xFFFFFF, 0u) << "left bar at " << y;
        EXPECT_EQ(seen.at(980, y) & 0xFFFFFF, 0u) << "right bar at " << y;
        left += seen.at(120, y) & 0xFF;
        inside += (seen.at(130, y) & 0xFF) + ((seen.at(130, y) >> 8) & 0xFF);
    }
    EXPECT_EQ(left, 0) << "the bar reaches 125 px";
    EXPECT_GT(inside, 0) << "the picture starts at 125 px";
    // The play button at design (480, 110) is at window (500, 414) now.
    bool selection = false;
    for (int i = 0; i < 12 && !selection; ++i) {
        x("xdotool mousemove --window " + id + " 500 414 click 1");
        selection = waitForTrace(R"("ev":"scene","class":"GamePlayScenceSelection")", 2s);
    }
    EXPECT_TRUE(selection) << "a click on the play button through the letterbox missed it";
    json_t* touch = nullptr;
    for (const std::string& l : lines(trace()))
        if (l.find(R"("phase":"began")") != std::string::npos) touch = json_loads(l.c_str(), 0, nullptr);
    ASSERT_NE(touch, nullptr);
    EXPECT_NEAR(json_real_value(json_object_get(touch, "x")), 480, 2);
    EXPECT_NEAR(json_real_value(json_object_get(touch, "y")), 110, 2);
    json_decref(touch);
}

/// The answer to "WHAT IS SEVEN PLUS FIVE?".
int answerTo(const std::string& question) {
    const std::map<std::string, int> n = {{"TWO", 2}, {"THREE", 3}, {"FOUR", 4}, {"FIVE", 5},
                                          {"SIX", 6}, {"SEVEN", 7}, {"EIGHT", 8}, {"NINE", 9}};
    char a[16] = {}, b[16] = {};
    if (std::sscanf(question.c_str(), "WHAT IS %15s PLUS %15[A-Z]?", a, b) != 2 || !n.count(a) || !n.count(b)) return -1;
    return n.at(a) + n.at(b);
}

TEST_F(WindowTest, TheGrownUpsCheckStandsBeforeTheStorePage) {
    auto game = launch();
    ASSERT_TRUE(waitForTrace(kMainMenu));
    const std::string id = window();
    std::this_thread::sleep_for(3s);
    // The rate-us button (95, 530), then its panel's "yes" (390, 230) once it is up.
    auto askForTheStore = [&](size_t shown) {
        click(id, 95, 530);
        std::this_thread::sleep_for(1500ms);
        for (int i = 0; i < 8 && count(R"("ev":"gate","state":"shown")") < shown; ++i) {
            click(id, 390, 230);
            waitForTrace(R"("ev":"gate")", 2s);
        }
        return count(R"("ev":"gate","state":"shown")") == shown;
    };
    ASSERT_TRUE(askForTheStore(1)) << "the store page was asked for without a check";
    EXPECT_TRUE(traced(R"("ev":"url")")) << "the game's request is traced where it asks";
    // A child taps two keys at random: 0, 0 is never the answer (at least 10). (1, 1 was: the
    // sums are picked at random, and eleven is one.)
    click(id, 672, 146);
    click(id, 672, 146);
    ASSERT_TRUE(waitForTrace(R"("ev":"gate","state":"failed")", 30s));
    EXPECT_FALSE(traced(R"("ev":"url_opened")"));

    ASSERT_TRUE(askForTheStore(2));
    std::string question;
    for (const std::string& l : lines(trace()))
        if (l.find(R"("state":"shown")") != std::string::npos) {
            json_t* o = json_loads(l.c_str(), 0, nullptr);
            question = json_string_value(json_object_get(o, "question"));
            json_decref(o);
        }
    const int answer = answerTo(question);
    ASSERT_GE(answer, 10) << question;
    // The keypad: 1-5 on the upper row, 6-9 and 0 below it.
    auto key = [&](int digit) {
        const int slot = (digit + 9) % 10;
        click(id, 288 + (slot % 5) * 96.0f, slot < 5 ? 234 : 146);
    };
    key(answer / 10);
    key(answer % 10);
    ASSERT_TRUE(waitForTrace(R"("ev":"url_opened")", 30s));
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(count(R"("ev":"url_opened")"), 1u) << "opened once";
    EXPECT_EQ(count(R"("ev":"gate","state":"passed")"), 1u);
    // Escape gives the check up, and neither its press nor its release reaches the game.
    ASSERT_TRUE(askForTheStore(3));
    x("xdotool key --window " + id + " Escape");
    ASSERT_TRUE(waitForTrace(R"("ev":"gate","state":"cancelled")", 30s));
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(traced(R"("ev":"key")")) << "the game saw the Escape that closed the check";
    EXPECT_EQ(count(R"("ev":"url_opened")"), 1u);
    EXPECT_EQ(game->stop(), 0);
}

TEST_F(WindowTest, ASavedPhotoLandsInTheFolderWithItsSignOnScreen) {
    auto game = launch();
    ASSERT_TRUE(waitForTrace(kMainMenu));
    const std::string id = window();
    ASSERT_TRUE(clickUntil(id, 480, 110, R"("ev":"scene","class":"GamePlayScenceSelection")"));
    ASSERT_TRUE(waitForTrace(R"("ev":"entered","class":"GamePlayScenceSelection")"));
    ASSERT_TRUE(clickUntil(id, 205, 175, R"("ev":"scene","class":"GamePlaySceneHairStyle")"));
    ASSERT_TRUE(waitForTrace(R"("ev":"entered","class":"GamePlaySceneHairStyle")"));
    // The camera (910, 110) answers once the opening has played.
    ASSERT_TRUE(clickUntil(id, 910, 110, R"("ev":"photo_saved")"));
    const std::string during = dir_ + "/during.png";
    x("import -window " + id + " png:" + during);
    std::this_thread::sleep_for(3s);
    const std::string after = dir_ + "/after.png";
    x("import -window " + id + " png:" + after);
    std::vector<std::string> photos;
    for (const auto& e : std::filesystem::directory_iterator(dir_ + "/photos")) photos.push_back(e.path().string());
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(loadPicture(photos[0]).width, 960) << "the photo is the captured frame";
    EXPECT_TRUE(traced(photos[0])) << "the trace names the saved file";
    // While the sign shows, the frame differs from the same scene a moment later.
    const Picture a = loadPicture(during), b = loadPicture(after);
    ASSERT_EQ(a.width, b.width);
    size_t differ = 0;
    for (int y = 0; y < a.height; y += 4)
        for (int x0 = 0; x0 < a.width; x0 += 4) differ += a.at(x0, y) != b.at(x0, y);
    EXPECT_GT(differ, 2000u) << "no sign of the photo on screen";
    EXPECT_EQ(game->stop(), 0);
}

/// The loudest sample the game sent to its audio device (16-bit stereo through SDL's disk driver).
int loudest(const std::string& raw) {
    std::ifstream in(raw, std::ios::binary);
    int peak = 0;
    int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) peak = std::max(peak, std::abs(int(sample)));
    return peak;
}

TEST_F(WindowTest, TheGrownUpsVolumeAppliesToEverythingAndNoSoundOpensNoDevice) {
    struct Case {
        std::vector<std::string> options;
        int peak = 0;
        bool device = true;
    } cases[] = {{{}}, {{"--volume", "40"}}, {{"--mute"}}, {{"--volume", "0"}}, {{"--nosound"}}};
    for (Case& c : cases) {
        const std::string raw = dir_ + "/audio.raw";
        std::filesystem::remove(raw);
        std::filesystem::remove(trace());
        auto game = launch(c.options, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + raw});
        // The main menu's track and its welcome line.
        ASSERT_TRUE(waitForTrace(kMainMenu));
        std::this_thread::sleep_for(3s);
        EXPECT_EQ(game->stop(), 0);
        c.device = std::filesystem::exists(raw);
        c.peak = c.device ? loudest(raw) : 0;
    }
    EXPECT_GT(cases[0].peak, 2000) << "full volume is heard";
    EXPECT_GT(cases[1].peak, cases[0].peak / 5) << "40 is heard";
    EXPECT_LT(cases[1].peak, cases[0].peak * 3 / 5) << "40 is quieter than 100";
    EXPECT_EQ(cases[2].peak, 0) << "muted";
    EXPECT_EQ(cases[3].peak, 0) << "volume 0";
    EXPECT_TRUE(cases[2].device);
    EXPECT_FALSE(cases[4].device) << "--nosound opened the audio device";
}

}  // namespace
