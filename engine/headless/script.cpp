#include "engine/headless/script.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/core/printable.h"

namespace engine::script {

namespace {

// Limits that keep a typo from asking for a run of days or a touch light-years away.
constexpr long kMaxCount = 100'000'000;
constexpr double kMaxSeconds = 1e6;
constexpr double kMaxCoordinate = 1e6;

struct LineError {
    std::string message;
};

// Being noreturn lets choice and parseWords end in a call to fail without returning a value.
[[noreturn]] void fail(std::string message) { throw LineError{std::move(message)}; }

// Script text in a message, with bytes that would not show (a NUL, a control byte) escaped.
std::string quoted(std::string_view s) { return "'" + printable(s) + "'"; }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Plain decimal only: from_chars alone would also take "inf", "nan" and the like.
bool isDecimal(std::string_view s) {
    size_t i = 0, n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < n && isDigit(s[i])) ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && isDigit(s[i])) ++i, ++digits;
    }
    // Digits on one side of the point are enough: "5." and ".5" get past here, while ".", "+" and
    // "" do not.
    if (digits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < n && isDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == n;
}

enum class Num { Ok, Bad, Range };

Num toReal(std::string_view s, double& v) {
    if (!isDecimal(s)) return Num::Bad;
    if (s.front() == '+') s.remove_prefix(1);
#ifdef __EMSCRIPTEN__
    // No floating-point from_chars in the browser's C++ library; the text is plain decimal here.
    const std::string text(s);
    char* end = nullptr;
    errno = 0;
    v = std::strtod(text.c_str(), &end);
    if (errno == ERANGE || !std::isfinite(v)) return Num::Range;
    return end == text.c_str() + text.size() ? Num::Ok : Num::Bad;
#else
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec == std::errc::result_out_of_range || !std::isfinite(v)) return Num::Range;
    return ec == std::errc() && end == s.data() + s.size() ? Num::Ok : Num::Bad;
#endif
}

// Accepts digits alone, so a sign, a point or an exponent is Bad. A value above kMaxCount, or too
// long for unsigned long long, is Range. v is written only on Ok.
Num toCount(std::string_view s, long& v) {
    if (s.empty()) return Num::Bad;
    for (char c : s)
        if (!isDigit(c)) return Num::Bad;
    unsigned long long u = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), u);
    if (ec == std::errc::result_out_of_range || u > static_cast<unsigned long long>(kMaxCount)) return Num::Range;
    v = static_cast<long>(u);
    return Num::Ok;
}

// Each part between slashes must be non-empty: "A/B" passes, while "/A", "A/" and "A//B" are
// refused.
bool isNodePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    return path.find("//") == std::string_view::npos;
}

/// The arguments of one command, consumed left to right.
class Args {
public:
    // The name and tokens are views into the script line, so an Args must not outlive the parsing
    // of that line.
    Args(std::string_view name, const char* usage, std::vector<std::string_view> tokens)
        : name_(name), usage_(usage), tokens_(std::move(tokens)) {}

    bool more() const { return next_ < tokens_.size(); }

    std::string_view take() {
        if (!more()) fail(std::string(name_) + ": expected " + usage_);
        return tokens_[next_++];
    }

    // Takes one token for a reference and two for a pair of numbers, so the position of later
    // arguments varies. In "drag @A 10 20 5" the first call takes "@A", the second takes 10 and
    // 20, and count() is left with 5.
    Point point() {
        std::string_view t = take();
        Point p;
        // front() needs a non-empty token, which split guarantees.
        if (t.front() == '@') {
            if (!isNodePath(t.substr(1)))
                fail(prefix() + "bad node reference " + quoted(t) + " (expected @NAME or @A/B/C)");
            p.isRef = true;
            p.path = std::string(t.substr(1));
            return p;
        }
        double x = coordinate(t, "a point is X Y or @NODE, got ");
        double y = coordinate(take(), "Y must be a number, got ");
        p.xy = Vec2(static_cast<float>(x), static_cast<float>(y));
        return p;
    }

    long count() {
        std::string_view t = take();
        long n = 0;
        if (toCount(t, n) != Num::Ok || n < 1)
            fail(prefix() + "N must be a whole number from 1 to " + std::to_string(kMaxCount) + ", got " +
                 quoted(t));
        return n;
    }

    double radius() {
        std::string_view t = take();
        double r = 0;
        if (toReal(t, r) != Num::Ok || r < 0 || r > kMaxCoordinate)
            fail(prefix() + "R must be a non-negative number up to " + std::to_string(long(kMaxCoordinate)) +
                 ", got " + quoted(t));
        return r;
    }

    // Called after the last argument so that leftovers are an error instead of being ignored: "tap
    // 1 2 3" fails on '3'.
    void end() const {
        if (more()) fail("unexpected extra argument " + quoted(tokens_[next_]));
    }

private:
    std::string prefix() const { return std::string(name_) + ": "; }

    // notANumber is the middle of the message, which lets X and Y explain themselves differently.
    // A number too large for a double and one beyond kMaxCoordinate, on either side of zero, get
    // the same out-of-range message.
    double coordinate(std::string_view t, const char* notANumber) const {
        double v = 0;
        Num r = toReal(t, v);
        if (r == Num::Bad) fail(prefix() + notANumber + quoted(t));
        if (r == Num::Range || std::fabs(v) > kMaxCoordinate)
            fail(prefix() + "coordinate " + quoted(t) + " is out of range");
        return v;
    }

    std::string_view name_;
    const char* usage_;
    std::vector<std::string_view> tokens_;
    size_t next_ = 0;
};

// Fields the caller does not set keep the defaults of Command, such as a radius of 8; parse fills
// in the line number afterwards.
Command make(Op op) {
    Command c;
    c.op = op;
    return c;
}

// Runs of blanks count as one separator and blanks at the ends vanish, so no token is empty. A
// blank line gives an empty list.
std::vector<std::string_view> split(std::string_view s) {
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i])) ++i;
        size_t start = i;
        while (i < s.size() && !isBlank(s[i])) ++i;
        if (i > start) tokens.push_back(s.substr(start, i - start));
    }
    return tokens;
}

Command touch(Op op, Args& a) {
    Command c = make(op);
    c.p1 = a.point();
    a.end();
    return c;
}

// R is optional: "rub 10 20 5" keeps the default radius, while "rub 10 20 5 3" sets it to 3.
Command rubbing(Op op, Args& a) {
    Command c = make(op);
    c.p1 = a.point();
    c.count = a.count();
    if (a.more()) c.radius = a.radius();
    a.end();
    return c;
}

// A command word followed by one fixed sub-word, such as "capture ok".
Command choice(Args& a, std::string_view name, std::initializer_list<std::pair<const char*, Op>> words) {
    std::string known;
    // Builds the list of accepted words for the messages; for "capture" it becomes 'fail' or 'ok',
    // quotes included.
    for (auto& [word, op] : words) known += (known.empty() ? "'" : " or '") + std::string(word) + "'";
    if (!a.more()) fail(std::string(name) + ": expected " + known);
    std::string_view t = a.take();
    for (auto& [word, op] : words) {
        if (t == word) {
            a.end();
            return make(op);
        }
    }
    if (name == "key") fail("unknown key " + quoted(t) + " (known: back)");
    fail(std::string(name) + ": expected " + known + ", got " + quoted(t));
}

Command parseWords(std::string_view name, std::vector<std::string_view> tokens) {
    auto args = [&](const char* usage) { return Args(name, usage, std::move(tokens)); };

    if (name == "wait") {
        Args a = args("S");
        if (!a.more()) fail("wait needs a number of seconds");
        std::string_view t = a.take();
        Command c = make(Op::Wait);
        Num r = toReal(t, c.seconds);
        if (r == Num::Bad) fail("wait needs a number of seconds, got " + quoted(t));
        if (c.seconds < 0) fail("wait needs a non-negative number of seconds, got " + quoted(t));
        if (r == Num::Range || c.seconds > kMaxSeconds)
            fail("wait: " + quoted(t) + " is out of range (0 to " + std::to_string(long(kMaxSeconds)) + " seconds)");
        c.seconds += 0.0;  // "-0" is plain 0
        a.end();
        return c;
    }
    if (name == "frames") {
        Args a = args("N");
        if (!a.more()) fail("frames needs a whole number of frames");
        std::string_view t = a.take();
        Command c = make(Op::Frames);
        Num r = toCount(t, c.count);
        if (r == Num::Bad) fail("frames needs a whole number of frames, got " + quoted(t));
        if (r == Num::Range)
            fail("frames: " + quoted(t) + " is out of range (0 to " + std::to_string(kMaxCount) + ")");
        a.end();
        return c;
    }
    if (name == "down") { Args a = args("P"); return touch(Op::Down, a); }
    if (name == "move") { Args a = args("P"); return touch(Op::Move, a); }
    if (name == "up") { Args a = args("P"); return touch(Op::Up, a); }
    if (name == "cancel") { Args a = args("P"); return touch(Op::Cancel, a); }
    if (name == "tap") { Args a = args("P"); return touch(Op::Tap, a); }
    if (name == "drag") {
        Args a = args("P1 P2 N");
        Command c = make(Op::Drag);
        c.p1 = a.point();
        c.p2 = a.point();
        c.count = a.count();
        a.end();
        return c;
    }
    if (name == "rub") { Args a = args("P N [R]"); return rubbing(Op::Rub, a); }
    if (name == "moves") { Args a = args("P N [R]"); return rubbing(Op::Moves, a); }
    if (name == "key") { Args a = args("KEY"); return choice(a, name, {{"back", Op::KeyBack}}); }
    if (name == "background") { Args a = args(""); a.end(); return make(Op::Background); }
    if (name == "foreground") { Args a = args(""); a.end(); return make(Op::Foreground); }
    if (name == "capture") {
        Args a = args("");
        return choice(a, name, {{"fail", Op::CaptureFail}, {"ok", Op::CaptureOk}});
    }
    if (name == "dump") {
        Args a = args("");
        return choice(a, name, {{"tree", Op::DumpTree}, {"store", Op::DumpStore}});
    }
    if (name == "snapshot" || name == "snapshot2x") {
        Args a = args("FILE");
        if (!a.more()) fail(std::string(name) + " needs a file name");
        Command c = make(name == "snapshot" ? Op::Snapshot : Op::Snapshot2x);
        c.text = std::string(a.take());
        a.end();
        return c;
    }
    fail("unknown command " + quoted(name));
}

// Returns false for a line with no command (blank or comment only).
bool parseLine(std::string_view line, Command& out) {
    // The first word is found on the uncut line, because whether '#' starts a comment depends on
    // the command.
    size_t start = 0;
    while (start < line.size() && isBlank(line[start])) ++start;
    size_t end = start;
    while (end < line.size() && !isBlank(line[end]) && line[end] != '#') ++end;
    std::string_view word = line.substr(start, end - start);

    // The rest of a bridge line is one string sent as is: '#' belongs to it (JSON strings can hold
    // one), and a malformed string is left for the game to cope with.
    if (word == "bridge") {
        std::string_view json = trim(line.substr(end));
        if (json.empty()) fail("bridge needs a JSON string");
        out = make(Op::Bridge);
        out.text = std::string(json);
        return true;
    }

    // With no '#', find gives npos and substr keeps the whole line. Otherwise the cut falls at the
    // first '#', even inside a word, so a node path or file name cannot contain one.
    std::string_view body = line.substr(0, line.find('#'));
    std::vector<std::string_view> tokens = split(body);
    if (tokens.empty()) return false;
    std::string_view name = tokens.front();
    tokens.erase(tokens.begin());
    out = parseWords(name, std::move(tokens));
    return true;
}

}  // namespace

bool parse(const std::string& text, std::vector<Command>& out, ParseError& err) {
    // Commands gather here and reach out only after the last line has parsed, so an error late in
    // the script cannot leave half a list behind.
    std::vector<Command> commands;
    std::string_view rest(text);
    int lineNo = 0;
    while (!rest.empty()) {
        ++lineNo;
        size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        // A newline at the very end leaves rest empty, which ends the loop without an extra line.
        rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
        try {
            Command c;
            if (parseLine(line, c)) {
                c.line = lineNo;
                commands.push_back(std::move(c));
            }
        } catch (const LineError& e) {
            err = ParseError{lineNo, e.message};
            return false;
        }
    }
    out = std::move(commands);
    return true;
}

bool load(const std::string& path, std::vector<Command>& out, ParseError& err) {
    const bool isStdin = path == "-";
    FILE* f = isStdin ? stdin : std::fopen(path.c_str(), "rb");
    if (!f) {
        err = ParseError{0, "cannot read " + quoted(path) + ": " + std::strerror(errno)};
        return false;
    }
    std::string text;
    char buffer[8192];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    const bool failed = std::ferror(f);
    const int readErrno = errno;
    if (!isStdin) std::fclose(f);
    if (failed) {
        err = ParseError{0, "cannot read " + quoted(path) + ": " + std::strerror(readErrno)};
        return false;
    }
    return parse(text, out, err);
}

std::string formatError(const ParseError& e) {
    return "script:" + std::to_string(e.line) + ": " + e.message;
}

}  // namespace engine::script
