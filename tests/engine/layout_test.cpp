#include "engine/core/layout.h"

#include <jansson.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/particle.h"
#include "engine/core/sprite.h"
#include "tests/engine/engine_fixture.h"

namespace {

using engine::Node;
using engine::Sprite;
namespace layout = engine::layout;

// Adds three things to the engine fixture: a cache clear after each test, a reader for layout log
// lines, and a writer for files in the test's data directory.
class LayoutTest : public EngineTest {
protected:
    void TearDown() override {
        // The cache is not owned by the fixture, so without this an entry would outlive the test
        // that loaded it. It is cleared while the base fixture is still set up.
        layout::clearCache();
        EngineTest::TearDown();
    }
    /// Texts of the "layout" log lines so far.
    std::vector<std::string> logs() const {
        // Rebuilt from the whole trace on each call, so a test that wants only the lines of one
        // step must clear trace_ before that step.
        std::vector<std::string> out;
        for (const std::string& line : trace_) {
            json_t* j = json_loads(line.c_str(), 0, nullptr);
            // A trace line that doesn't parse as JSON is passed over rather than failing the test.
            if (!j) continue;
            const char* ev = json_string_value(json_object_get(j, "ev"));
            const char* tag = json_string_value(json_object_get(j, "tag"));
            // Jansson gives null for an absent key or a value that isn't a string. Both pointers
            // are checked first because building a std::string from null is undefined.
            if (ev && tag && std::string(ev) == "log" && std::string(tag) == "layout")
                out.push_back(json_string_value(json_object_get(j, "text")));
            // The strings read above belong to j, so the text has to be copied into out before
            // this release.
            json_decref(j);
        }
        return out;
    }
    void write(const std::string& name, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the caller loads the file. Truncation drops the old content completely.
        std::ofstream(std::filesystem::path(dataDir_) / name, std::ios::trunc) << text;
    }
};

TEST_F(LayoutTest, LoadsEveryKindWithItsProperties) {
    // One file holds every kind of entry, so a single load covers sprites, plain nodes, particles
    // and a nested layout.
    Node::Ptr root = layout::load("layout/screen.csb");
    ASSERT_TRUE(root);
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(logs().empty()) << logs().front();
    EXPECT_EQ(root->name(), "screen");
    EXPECT_EQ(root->contentSize(), (engine::Size{960, 640}));

    // Local z orders siblings; equal z keeps the order of the file.
    std::vector<std::string> order;
    for (const auto& c : root->children()) order.push_back(c->name());
    EXPECT_EQ(order, (std::vector<std::string>{"bubbles", "sized", "plain", "shampoo", "kitty1"}));

    // The cast gives null both for a missing child and for a child of another kind, so the
    // assertion below covers the two.
    auto* shampoo = dynamic_cast<Sprite*>(root->child("shampoo"));
    ASSERT_TRUE(shampoo);
    EXPECT_EQ(shampoo->picture(), "layout/red.png");
    EXPECT_EQ(shampoo->contentSize(), (engine::Size{4, 2}));
    EXPECT_FLOAT_EQ(shampoo->position().x, 100);
    EXPECT_FLOAT_EQ(shampoo->position().y, 200);
    EXPECT_FLOAT_EQ(shampoo->anchor().x, 0.25f);
    EXPECT_FLOAT_EQ(shampoo->anchor().y, 0.75f);
    EXPECT_FLOAT_EQ(shampoo->scaleX(), 2);
    EXPECT_FLOAT_EQ(shampoo->scaleY(), 3);
    EXPECT_FLOAT_EQ(shampoo->rotation(), 30);
    EXPECT_EQ(shampoo->opacity(), 128);
    EXPECT_FALSE(shampoo->visible());
    EXPECT_EQ(shampoo->localZ(), 2);
    EXPECT_FLOAT_EQ(shampoo->globalZ(), 1.5f);
    EXPECT_EQ(shampoo->tag(), 5);
    EXPECT_EQ(shampoo->color(), (engine::Color3{10, 20, 30}));

    // A given size wins over the picture's.
    EXPECT_EQ(root->child("sized")->contentSize(), (engine::Size{10, 20}));
    EXPECT_FLOAT_EQ(root->child("sized")->anchor().x, 0.5f);

    // An entry with few properties shows the defaults: anchor at the lower left, full opacity,
    // visible, tag -1.
    Node* plain = root->child("plain");
    ASSERT_TRUE(plain);
    EXPECT_STREQ(plain->kind(), "node");
    EXPECT_FLOAT_EQ(plain->anchor().x, 0);
    EXPECT_FLOAT_EQ(plain->anchor().y, 0);
    EXPECT_EQ(plain->opacity(), 255);
    EXPECT_TRUE(plain->visible());
    EXPECT_EQ(plain->tag(), -1);
    EXPECT_STREQ(plain->child("inner")->kind(), "sprite");

    auto* bubbles = dynamic_cast<engine::ParticleSystem*>(root->child("bubbles"));
    ASSERT_TRUE(bubbles);
    EXPECT_EQ(bubbles->texture(), "particles/star.png");
    EXPECT_FLOAT_EQ(bubbles->position().x, 400);

    // The nested file's root takes the entry's name and given properties and keeps its own others.
    Node* kitty = root->child("kitty1");
    ASSERT_TRUE(kitty);
    EXPECT_FLOAT_EQ(kitty->position().x, 480);
    EXPECT_FLOAT_EQ(kitty->position().y, 250);
    EXPECT_EQ(kitty->opacity(), 200);
    EXPECT_FLOAT_EQ(kitty->anchor().x, 0.5f);
    EXPECT_EQ(kitty->contentSize(), (engine::Size{50, 60}));
    EXPECT_EQ(kitty->localZ(), 3);
    EXPECT_EQ(kitty->tag(), 9);
    auto* head = dynamic_cast<Sprite*>(kitty->child("head"));
    ASSERT_TRUE(head);
    EXPECT_EQ(head->contentSize(), (engine::Size{8, 6}));
    // find looks below the direct children, so a node inside the nested file can be reached from
    // the outer root.
    EXPECT_EQ(root->find("tail"), kitty->child("tail"));

    // Each load is a tree of its own.
    Node::Ptr again = layout::load("layout/screen.csb");
    ASSERT_TRUE(again);
    // Both trees are alive here, so the pointers can't be equal through reuse of a freed address.
    EXPECT_NE(again->child("shampoo"), root->child("shampoo"));
}

// A missing picture, particle file or nested layout costs one log line, not the load. The node
// stays in the tree under its name and keeps its given properties, so code that looks it up still
// works.
TEST_F(LayoutTest, MissingAssetsLeaveUsableNodesAndOneLineEach) {
    Node::Ptr root = layout::load("layout/missing_assets.csb");
    ASSERT_TRUE(root);

    Node* ghost = root->child("ghost");
    ASSERT_TRUE(ghost);
    EXPECT_STREQ(ghost->kind(), "sprite");
    EXPECT_EQ(static_cast<Sprite*>(ghost)->texture(), nullptr);
    EXPECT_EQ(ghost->contentSize(), (engine::Size{30, 40}));
    EXPECT_FLOAT_EQ(ghost->position().x, 5);
    // With neither a picture nor a given size there is nothing to take a size from, so it stays at
    // zero; ghost above keeps the 30 by 40 its entry gives.
    EXPECT_EQ(root->child("bare")->contentSize(), (engine::Size{0, 0}));
    ASSERT_TRUE(root->child("fizz"));
    EXPECT_FLOAT_EQ(root->child("fizz")->position().y, 8);
    Node* lost = root->child("lost");
    ASSERT_TRUE(lost);
    EXPECT_FLOAT_EQ(lost->position().x, 9);
    EXPECT_TRUE(lost->child("kept"));

    const std::vector<std::string> expected = {
        "layout/missing_assets.csb: root/children[0]/picture: missing picture \"layout/nowhere.png\"",
        "layout/missing_assets.csb: root/children[1]/picture: missing picture \"layout/nowhere.png\"",
        "layout/missing_assets.csb: root/children[2]/file: no particle system from \"particles/nowhere.plist\"",
        "layout/missing_assets.csb: root/children[3]/file: missing layout \"layout/nowhere.csb\"",
    };
    // Comparing the full list also catches an extra line, a repeated one, or lines in another
    // order than the children.
    EXPECT_EQ(logs(), expected);
}

TEST_F(LayoutTest, ADamagedSubLayoutOrParticleFileLeavesOnlyItsOwnNodeAbsent) {
    Node::Ptr root = layout::load("layout/damaged_parts.csb");
    ASSERT_TRUE(root) << "one damaged part blanked the whole screen";
    for (const char* name : {"playButton", "kitty", "sparks", "loop", "title"}) EXPECT_TRUE(root->child(name)) << name;
    EXPECT_TRUE(root->child("kitty")->children().empty());
    EXPECT_FLOAT_EQ(root->child("kitty")->position().x, 3);
    EXPECT_STREQ(root->child("sparks")->kind(), "node");
    EXPECT_TRUE(root->child("loop")->child("toB")) << "the cycle is cut where it closes";
    const std::vector<std::string> expected = {
        "layout/damaged_parts.csb: root/children[1]/file: layout/malformed.csb: root/children[1]/scale: expected [sx, sy]",
        "layout/damaged_parts.csb: root/children[2]/file: no particle system from \"particles/broken.plist\": "
        "particles/broken.plist: maxParticles must be from 1 to 10000, got -3",
        "layout/cycle_b.csb: root/children[0]/file: layout cycle layout/damaged_parts.csb -> layout/cycle_a.csb -> "
        "layout/cycle_b.csb -> layout/cycle_a.csb",
    };
    EXPECT_EQ(logs(), expected);
}

TEST_F(LayoutTest, MissingOrMalformedFileIsNullWithOneLineNamingIt) {
    struct Case {
        const char* file;
        const char* line;
    };
    const Case cases[] = {
        {"layout/nope.csb", "layout/nope.csb: file not found"},
        {"layout/malformed.csb", "layout/malformed.csb: root/children[1]/scale: expected [sx, sy]"},
    };
    for (const Case& c : cases) {
        trace_.clear();
        EXPECT_EQ(layout::load(c.file), nullptr) << c.file;
        EXPECT_EQ(logs(), std::vector<std::string>{c.line});
    }
    // A timeline from a broken file is refused the same way; a file without one says so.
    trace_.clear();
    EXPECT_EQ(layout::timeline("layout/malformed.csb"), nullptr);
    EXPECT_EQ(layout::timeline("layout/nope.csb"), nullptr);
    EXPECT_EQ(layout::timeline("layout/no_timeline.csb"), nullptr);
    EXPECT_EQ(logs(), (std::vector<std::string>{"layout/malformed.csb: root/children[1]/scale: expected [sx, sy]",
                                                "layout/nope.csb: file not found",
                                                "layout/no_timeline.csb: no timeline"}));
}

// Feeds text directly to the parser, which returns null and puts one message in error, so no files
// are needed.
TEST_F(LayoutTest, MalformedTextNamesTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* error;   // the error starts with this
    };
    // A message gives the file, the place and the problem. List entries count from 0, so a fault
    // in the third child of the first child is at root/children[0]/children[2]. Text that isn't
    // valid JSON, a repeated key included, has no such place and gets a line number.
    const Case cases[] = {
        {"{", "bad.csb: line 1"},
        {"[]", "bad.csb: (top): expected an object"},
        {"{}", "bad.csb: root: missing"},
        {R"({"root": 3})", "bad.csb: root: expected an object"},
        {R"({"root": {}, "extra": 1})", "bad.csb: extra: unknown property"},
        {R"({"root": {"name": "a", "name": "b"}})", "bad.csb: line 1"},
        {R"({"root": {"children": [{}, {"scale": [1]}]}})", "bad.csb: root/children[1]/scale: expected [sx, sy]"},
        {R"({"root": {"pos": ["1", 2]}})", "bad.csb: root/pos: expected [x, y]"},
        {R"({"root": {"size": [-1, 2]}})", "bad.csb: root/size: expected [width, height]"},
        {R"({"root": {"opacity": 256}})", "bad.csb: root/opacity: expected 0..255"},
        {R"({"root": {"opacity": 1.5}})", "bad.csb: root/opacity: expected 0..255"},
        {R"({"root": {"color": [1, 2]}})", "bad.csb: root/color: expected [r, g, b]"},
        {R"({"root": {"color": [0, 0, 300]}})", "bad.csb: root/color: expected [r, g, b]"},
        {R"({"root": {"visible": "yes"}})", "bad.csb: root/visible: expected true or false"},
        {R"({"root": {"z": "top"}})", "bad.csb: root/z: expected a whole number"},
        {R"({"root": {"name": 7}})", "bad.csb: root/name: expected a name"},
        {R"({"root": {"children": {}}})", "bad.csb: root/children: expected a list of nodes"},
        {R"({"root": {"children": [3]}})", "bad.csb: root/children[0]: expected an object"},
        {R"({"root": {"children": [{"kind": "button"}]}})", "bad.csb: root/children[0]/kind: unknown kind \"button\""},
        {R"({"root": {"postion": [1, 2]}})", "bad.csb: root/postion: unknown property"},
        {R"({"root": {"picture": "a.png"}})", "bad.csb: root/picture: unknown property"},
        {R"({"root": {"kind": "particle"}})", "bad.csb: root/file: missing"},
        {R"({"root": {"kind": "layout", "file": ""}})", "bad.csb: root/file: expected a file name"},
        {R"({"root": {"children": [{"children": [{}, {}, {"tag": "x"}]}]}})",
         "bad.csb: root/children[0]/children[2]/tag: expected a whole number"},
        {R"({"root": {}, "timeline": {"fps": 0}})", "bad.csb: timeline/fps: expected frames per second"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(layout::parse(c.text, "bad.csb", &error), nullptr) << c.text;
        // rfind with start position 0 can match only at the front, so a result of 0 means the
        // error starts with the expected text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << "\n  gave: " << error;
    }
}

TEST_F(LayoutTest, AFileThatChangedIsReadAgain) {
    // write puts files in the data directory, so it must be on the search path before live.csb can
    // be found by its bare name.
    e().files().addSearchPath(dataDir_);
    write("live.csb", R"({"root": {"name": "one"}, "timeline": {"animations": [{"name": "x", "start": 0, "end": 4}]}})");
    Node::Ptr first = layout::load("live.csb");
    auto oldTimeline = layout::timeline("live.csb");
    ASSERT_TRUE(first && oldTimeline);
    EXPECT_EQ(first->name(), "one");

    // Same length, so only the content tells them apart.
    write("live.csb", R"({"root": {"name": "two"}, "timeline": {"animations": [{"name": "y", "start": 0, "end": 4}]}})");
    Node::Ptr second = layout::load("live.csb");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->name(), "two");
    EXPECT_TRUE(layout::timeline("live.csb")->hasAnimation("y"));
    // Timelines made before keep the data they were made from.
    EXPECT_TRUE(oldTimeline->hasAnimation("x"));

    // A broken rewrite gives null; the tree cached from the last good content is not handed out in
    // its place.
    write("live.csb", "{");
    EXPECT_EQ(layout::load("live.csb"), nullptr);
}

}  // namespace
