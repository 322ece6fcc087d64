#include "engine/headless/script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::script {
namespace {

Point xy(float x, float y) { return Point{false, Vec2(x, y), {}}; }
Point ref(const char* path) { return Point{true, {}, path}; }

// Prints the half that isRef selects: "@kitty1" for a reference, "(1,2)" for coordinates.
std::string describe(const Point& p) {
    std::ostringstream s;
    if (p.isRef) s << "@" << p.path;
    else s << "(" << p.xy.x << "," << p.xy.y << ")";
    return s.str();
}

// Every field, so that a stray value in any of them shows up in the comparison.
std::string describe(const Command& c) {
    std::ostringstream s;
    // The op prints as its number. The source line is left out because GoodLines checks it on its
    // own. Doubles use the stream's default six significant digits on both sides, so 1e6 reads
    // 1e+06 in each string.
    s << "op=" << int(c.op) << " s=" << c.seconds << " n=" << c.count << " r=" << c.radius << " p1=" << describe(c.p1)
      << " p2=" << describe(c.p2) << " text=[" << c.text << "]";
    return s.str();
}

// Builds an expected command: C(Op::Drag).at(xy(1, 2)).to(@b).n(3).
struct C {
    // Fields that a row doesn't set keep Command's own defaults, so the comparison checks those as
    // well: "wait 0" expects the same seconds as an untouched Command.
    Command c;
    explicit C(Op op) { c.op = op; }
    // The setters return the object itself, so they chain in any order, and the finished chain is
    // copied into the table row.
    C& s(double v) { c.seconds = v; return *this; }
    C& n(long v) { c.count = v; return *this; }
    C& r(double v) { c.radius = v; return *this; }
    C& at(Point p) { c.p1 = std::move(p); return *this; }
    C& to(Point p) { c.p2 = std::move(p); return *this; }
    C& text(const char* t) { c.text = t; return *this; }
};

struct GoodCase {
    const char* line;
    C expected;
};

TEST(ScriptParse, GoodLines) {
    const GoodCase cases[] = {
        {"wait 1.5", C(Op::Wait).s(1.5)},
        {"wait 0", C(Op::Wait)},
        {"wait .25", C(Op::Wait).s(0.25)},
        {"wait 2e1", C(Op::Wait).s(20)},
        {"wait 1000000", C(Op::Wait).s(1e6)},
        {"frames 0", C(Op::Frames)},
        {"frames 100000000", C(Op::Frames).n(100000000)},
        {"down 1 2", C(Op::Down).at(xy(1, 2))},
        {"move -3.5 +4", C(Op::Move).at(xy(-3.5f, 4))},
        {"up @kitty1", C(Op::Up).at(ref("kitty1"))},
        {"cancel @a/b/c", C(Op::Cancel).at(ref("a/b/c"))},
        {"tap 480 320", C(Op::Tap).at(xy(480, 320))},
        {"drag 1 2 3 4 10", C(Op::Drag).n(10).at(xy(1, 2)).to(xy(3, 4))},
        {"drag @kitty1/centreBone 5 6 1", C(Op::Drag).n(1).at(ref("kitty1/centreBone")).to(xy(5, 6))},
        {"drag 7 8 @bowl 3", C(Op::Drag).n(3).at(xy(7, 8)).to(ref("bowl"))},
        {"rub @towel 12", C(Op::Rub).n(12).r(8).at(ref("towel"))},
        {"rub 1 2 3 4.5", C(Op::Rub).n(3).r(4.5).at(xy(1, 2))},
        {"moves @sponge 6", C(Op::Moves).n(6).r(8).at(ref("sponge"))},
        {"moves 1 2 3 0", C(Op::Moves).n(3).r(0).at(xy(1, 2))},
        {"key back", C(Op::KeyBack)},
        {"background", C(Op::Background)},
        {"foreground", C(Op::Foreground)},
        {"capture fail", C(Op::CaptureFail)},
        {"capture ok", C(Op::CaptureOk)},
        {"dump tree", C(Op::DumpTree)},
        {"dump store", C(Op::DumpStore)},
        {"snapshot out/menu.png", C(Op::Snapshot).text("out/menu.png")},
        {"snapshot2x out/menu.png", C(Op::Snapshot2x).text("out/menu.png")},
        {"bridge {\"a\":1}", C(Op::Bridge).text("{\"a\":1}")},
        {"  \ttap\t1 \t 2  ", C(Op::Tap).at(xy(1, 2))},
        {"tap 1 2 # a comment", C(Op::Tap).at(xy(1, 2))},
        {"tap @bowl#comment", C(Op::Tap).at(ref("bowl"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<Command> out;
        ParseError err;
        ASSERT_TRUE(parse(c.line, out, err)) << formatError(err);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].line, 1);
        EXPECT_EQ(describe(out[0]), describe(c.expected.c));
    }
}

struct BadCase {
    std::string line;
    const char* fragment;
};

TEST(ScriptParse, BadLines) {
    const BadCase cases[] = {
        {"jump 1", "unknown command 'jump'"},
        {"Tap 1 2", "unknown command 'Tap'"},
        {std::string("wait\0 1", 7), "unknown command 'wait\\x00'"},
        {"tap \x1b[2J 1", "tap: a point is X Y or @NODE, got '\\x1b[2J'"},
        {"wait", "wait needs a number of seconds"},
        {"wait x", "wait needs a number of seconds, got 'x'"},
        {"wait 1s", "got '1s'"},
        {"wait nan", "got 'nan'"},
        {"wait inf", "got 'inf'"},
        {"wait 0x10", "got '0x10'"},
        {"wait 1e", "got '1e'"},
        {"wait .", "got '.'"},
        {"wait -1", "non-negative"},
        {"wait 1000001", "out of range"},
        {"wait 1e400", "out of range"},
        {"wait 1e-400", "out of range"},
        {"wait 1 2", "unexpected extra argument '2'"},
        {"frames", "frames needs a whole number"},
        {"frames 1.5", "got '1.5'"},
        {"frames -1", "got '-1'"},
        {"frames 100000001", "out of range"},
        {"frames 99999999999999999999999", "out of range"},
        {"frames 3 4", "unexpected extra argument '4'"},
        {"tap", "tap: expected P"},
        {"tap 1", "tap: expected P"},
        {"tap x 2", "tap: a point is X Y or @NODE, got 'x'"},
        {"tap 1 y", "tap: Y must be a number, got 'y'"},
        {"down 1 2 3", "unexpected extra argument '3'"},
        {"up 2000000 0", "coordinate '2000000' is out of range"},
        {"move 0 -1e300", "out of range"},
        {"tap @", "bad node reference '@'"},
        {"tap @a//b", "bad node reference '@a//b'"},
        {"tap @/a", "bad node reference '@/a'"},
        {"cancel @a/", "bad node reference '@a/'"},
        {"drag 1 2 3 4", "drag: expected P1 P2 N"},
        {"drag @a", "drag: expected P1 P2 N"},
        {"drag 1 2 3 4 0", "drag: N must be a whole number"},
        {"drag 1 2 3 4 2.5", "got '2.5'"},
        {"drag @a @b 5 6", "unexpected extra argument '6'"},
        {"rub @a", "rub: expected P N [R]"},
        {"rub @a 0", "rub: N must be"},
        {"rub @a 3 -1", "rub: R must be a non-negative number"},
        {"rub @a 3 4 5", "unexpected extra argument '5'"},
        {"moves 1 2 200000000", "moves: N must be"},
        {"key", "key: expected 'back'"},
        {"key home", "unknown key 'home'"},
        {"key back now", "unexpected extra argument 'now'"},
        {"background 1", "unexpected extra argument '1'"},
        {"capture", "capture: expected 'fail' or 'ok'"},
        {"capture maybe", "capture: expected 'fail' or 'ok', got 'maybe'"},
        {"dump", "dump: expected 'tree' or 'store'"},
        {"dump tree store", "unexpected extra argument 'store'"},
        {"snapshot", "snapshot needs a file name"},
        {"snapshot2x", "snapshot2x needs a file name"},
        {"snapshot a.png b.png", "unexpected extra argument 'b.png'"},
        {"bridge", "bridge needs a JSON string"},
        {"bridge  \t \r", "bridge needs a JSON string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<Command> out;
        ParseError err;
        EXPECT_FALSE(parse(std::string("frames 1\n\n") + c.line + "\nwait 1\n", out, err));
        EXPECT_EQ(err.line, 3);
        EXPECT_NE(err.message.find(c.fragment), std::string::npos) << err.message;
        EXPECT_TRUE(out.empty());  // nothing runs from a script with a bad line
    }
}

TEST(ScriptParse, CommentsBlankLinesAndCrlf) {
    const std::string text =
        "# a whole-line comment\r\n"
        "\r\n"
        "   \t \r\n"
        "tap 1 2\r\n"
        "  # indented comment\n"
        "wait 0.5 # trailing\r\n"
        "dump store";  // no final newline
    std::vector<Command> out;
    ParseError err;
    ASSERT_TRUE(parse(text, out, err)) << formatError(err);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].op, Op::Tap);
    EXPECT_EQ(out[0].line, 4);
    EXPECT_EQ(out[1].op, Op::Wait);
    EXPECT_EQ(out[1].line, 6);
    EXPECT_EQ(out[2].op, Op::DumpStore);
    EXPECT_EQ(out[2].line, 7);
}

// The argument of bridge is taken raw: a # and repeated spaces inside it survive, and just the
// whitespace at its two ends, including a carriage return, is dropped. The parser doesn't check
// that the text is JSON, so an unterminated object passes.
TEST(ScriptParse, BridgeKeepsTheRestOfTheLine) {
    const struct {
        const char* line;
        const char* text;
    } cases[] = {
        {"bridge {\"msg\":\"a # b\",  \"n\":1}\r", "{\"msg\":\"a # b\",  \"n\":1}"},
        {"bridge \t {\"x\":1}  # not a comment \t", "{\"x\":1}  # not a comment"},
        {"  bridge {\"unterminated", "{\"unterminated"},
        {"bridge not json at all", "not json at all"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<Command> out;
        ParseError err;
        ASSERT_TRUE(parse(c.line, out, err)) << formatError(err);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].op, Op::Bridge);
        EXPECT_EQ(out[0].text, c.text);
    }
}

TEST(ScriptLoad, ReadsFileAndReportsUnreadable) {
    std::vector<Command> out;
    ParseError err;
    EXPECT_FALSE(load("/nonexistent/script.txt", out, err));
    EXPECT_EQ(err.line, 0);
    // rfind with a start position of 0 can match at the very beginning alone, so this is a "starts
    // with" check.
    EXPECT_EQ(formatError(err).rfind("script:0: ", 0), 0u) << formatError(err);
    EXPECT_NE(err.message.find("/nonexistent/script.txt"), std::string::npos);

    // The process id keeps test processes that run at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("script_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    EXPECT_FALSE(load(dir.string(), out, err));  // opens, but cannot be read
    EXPECT_EQ(err.line, 0);

    auto file = dir / "run.txt";
    // The temporary stream closes at the end of the statement, so the text is on disk before load
    // opens the file.
    std::ofstream(file) << "tap 1 2\nkey back\n";
    ASSERT_TRUE(load(file.string(), out, err)) << formatError(err);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].op, Op::KeyBack);
    EXPECT_EQ(out[1].line, 2);
    std::filesystem::remove_all(dir);
}

TEST(ScriptParse, FormatError) {
    EXPECT_EQ(formatError({12, "unknown command 'jump'"}), "script:12: unknown command 'jump'");
}

}  // namespace
}  // namespace engine::script
