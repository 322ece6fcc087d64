/*
 * Pins down the trace format: one compact JSON object per event, with the frame number and event
 * kind first and the caller's fields after them. Events go in through emit() and come out either
 * at a sink, which Recorder uses to collect lines, or in a file opened with openFile(). The tests
 * also cover number precision, ownership of the fields object and the disabled state.
 */
#include "engine/core/trace.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {
namespace {

// Collects emitted lines in memory. The sink keeps a pointer to this object, so a Recorder must
// not be copied or moved.
struct Recorder {
    Trace trace;
    std::vector<std::string> lines;
    Recorder() {
        trace.setSink([this](const std::string& line) { lines.push_back(line); });
    }
};

struct LineCase {
    const char* name;
    const char* ev;
    // A function rather than a ready object, because emit() consumes its fields: each run has to
    // build its own. Lambdas without captures convert to this type.
    json_t* (*fields)();
    const char* expected;
};

class TraceLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(TraceLineTest, FormatsOneCompactLine) {
    const LineCase& c = GetParam();
    Recorder r;
    r.trace.setFrameSource([] { return uint64_t{42}; });
    r.trace.emit(c.ev, c.fields());
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0], c.expected);
}

// The name in each case becomes part of the test name, so it must be unique and limited to
// letters, digits and underscores. The big integer in Scalars is -(2^53 + 1), which a double
// cannot hold, so integers must not be printed by way of one.
INSTANTIATE_TEST_SUITE_P(
    Trace, TraceLineTest,
    ::testing::Values(
        LineCase{"NoFields", "music_stop", [] { return (json_t*)nullptr; }, R"({"f":42,"ev":"music_stop"})"},
        // Insertion order, not key order: readers diff traces line by line.
        LineCase{"FieldOrderKept", "store",
                 [] { return json_pack("{s:s, s:s, s:i}", "key", "lives", "type", "int", "value", 3); },
                 R"({"f":42,"ev":"store","key":"lives","type":"int","value":3})"},
        LineCase{"ZetaBeforeAlpha", "x", [] { return json_pack("{s:i, s:i}", "zeta", 1, "alpha", 2); },
                 R"({"f":42,"ev":"x","zeta":1,"alpha":2})"},
        // A float widened to double must not print as 0.100000001; whole reals stay reals.
        LineCase{"RealsShort", "touch",
                 [] {
                     // The two thirds differ on purpose: "r" equals a float exactly and gets the
                     // short form that identifies that float, while "d" is not a float value and
                     // needs its full digits.
                     return json_pack("{s:f, s:f, s:f, s:f, s:b}", "x", double(0.1f), "y", 640.0, "r", double(1.0f / 3),
                                      "d", 1.0 / 3, "claimed", 1);
                 },
                 R"({"f":42,"ev":"touch","x":0.1,"y":640.0,"r":0.33333334,"d":0.3333333333333333,"claimed":true})"},
        LineCase{"Nested", "tree",
                 [] { return json_pack("{s:{s:s, s:[f,f], s:[]}}", "root", "name", "", "pos", 1.5, -2.25, "children"); },
                 R"({"f":42,"ev":"tree","root":{"name":"","pos":[1.5,-2.25],"children":[]}})"},
        LineCase{"Utf8Kept", "log", [] { return json_pack("{s:s}", "text", "Käse 🐱"); },
                 R"({"f":42,"ev":"log","text":"Käse 🐱"})"},
        LineCase{"ControlsEscaped", "bridge_in", [] { return json_pack("{s:s}", "json", "a\nb/c\"d\\\x01\t"); },
                 R"({"f":42,"ev":"bridge_in","json":"a\nb/c\"d\\\u0001\t"})"},
        LineCase{"Scalars", "x", [] { return json_pack("{s:I, s:n, s:b}", "big", json_int_t{-9007199254740993}, "params", "loop", 0); },
                 R"({"f":42,"ev":"x","big":-9007199254740993,"params":null,"loop":false})"},
        // Fields cannot overwrite the frame or the kind.
        LineCase{"ReservedKeysDropped", "music", [] { return json_pack("{s:i, s:s, s:s}", "f", 9, "ev", "no", "file", "a.ogg"); },
                 R"({"f":42,"ev":"music","file":"a.ogg"})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers extremes such as the largest float, the smallest subnormal one, and 16777217, the first
// whole number a float cannot hold. Short output is allowed only if parsing it restores the same
// value.
TEST(Trace, RealsReadBackExactly) {
    const float floats[] = {0.1f, 1.0f / 3, 1e-7f, 123456.789f, -0.0f, 3.4028235e38f, 1.4e-45f, 16777216.0f};
    const double doubles[] = {0.1, 1.0 / 3, 16777217.0, 1e300, 2.5e-310, 123456789.123456789};
    Recorder r;
    for (float v : floats) r.trace.emit("v", json_pack("{s:f}", "v", double(v)));
    for (double v : doubles) r.trace.emit("v", json_pack("{s:f}", "v", v));
    ASSERT_EQ(r.lines.size(), std::size(floats) + std::size(doubles));
    for (size_t i = 0; i < r.lines.size(); ++i) {
        SCOPED_TRACE(r.lines[i]);
        json_t* back = json_loads(r.lines[i].c_str(), 0, nullptr);
        // Whole values need a decimal point in the output, or 16777216 would read back as an
        // integer.
        ASSERT_TRUE(json_is_real(json_object_get(back, "v")));
        const double v = json_real_value(json_object_get(back, "v"));
        if (i < std::size(floats)) EXPECT_EQ(static_cast<float>(v), floats[i]);
        else EXPECT_EQ(v, doubles[i - std::size(floats)]);
        json_decref(back);
    }
}

TEST(Trace, FrameComesFromSourceAtEachEvent) {
    Recorder r;
    // With no frame source set, the frame is 0. Null fields are allowed and add nothing.
    r.trace.emit("a", nullptr);
    uint64_t frame = 5;
    r.trace.setFrameSource([&] { return frame; });
    r.trace.emit("b", nullptr);
    frame = 6;
    r.trace.emit("c", nullptr);
    EXPECT_EQ(r.lines, (std::vector<std::string>{R"({"f":0,"ev":"a"})", R"({"f":5,"ev":"b"})", R"({"f":6,"ev":"c"})"}));
}

// emit() must release the caller's reference even when nothing is written, or each event would
// leak while tracing is off.
TEST(Trace, EmitTakesOwnershipEnabledOrNot) {
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        Recorder r;
        if (!enabled) r.trace.setSink(nullptr);
        EXPECT_EQ(r.trace.enabled(), enabled);
        json_t* fields = json_pack("{s:[i]}", "list", 1);
        json_t* inner = json_object_get(fields, "list");
        // The extra references keep both objects alive after emit(), so that their counts can be
        // read. Each count is 2 at this point.
        json_incref(fields);
        json_incref(inner);
        r.trace.emit("x", fields);
        EXPECT_EQ(fields->refcount, 1u);  // only our extra reference is left
        // A count of 1 would mean that emit() had removed the list from fields, and 3 that it had
        // kept a reference.
        EXPECT_EQ(inner->refcount, 2u);   // still held by fields, plus ours
        EXPECT_EQ(r.lines.size(), enabled ? 1u : 0u);
        json_decref(fields);
        json_decref(inner);
    }
}

TEST(Trace, FileGetsEachLineAtOnce) {
    // The process id keeps test processes running at the same time from sharing a file.
    auto path = std::filesystem::temp_directory_path() / ("trace_test_" + std::to_string(getpid()) + ".jsonl");
    {
        Trace t;
        std::string error;
        ASSERT_TRUE(t.openFile(path.string(), &error)) << error;
        EXPECT_TRUE(t.enabled());
        t.emit("scene", json_pack("{s:s}", "class", "MainMenu"));
        t.emit("entered", json_pack("{s:s}", "class", "MainMenu"));
        // Read while the trace is still open: a crash here must not lose these lines.
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), "{\"f\":0,\"ev\":\"scene\",\"class\":\"MainMenu\"}\n"
                              "{\"f\":0,\"ev\":\"entered\",\"class\":\"MainMenu\"}\n");
    }
    // Runs after the block above has destroyed the trace and the reader.
    std::filesystem::remove(path);
}

TEST(Trace, UnwritablePathFailsWithMessage) {
    Trace t;
    std::string error;
    // A missing directory makes the open fail for any user, root included, which file permissions
    // would not.
    EXPECT_FALSE(t.openFile("/nonexistent-dir/trace.jsonl", &error));
    EXPECT_NE(error.find("/nonexistent-dir/trace.jsonl"), std::string::npos) << error;
    EXPECT_FALSE(t.enabled());
}

}  // namespace
}  // namespace engine
