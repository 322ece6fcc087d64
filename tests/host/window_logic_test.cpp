// The window's own logic without a window: the letterbox and its input mapping, the kiosk's
// quit chord, and the overlay's trace of the grown-ups' check and the photo sign.

#include <gtest/gtest.h>

#include <jansson.h>

#include "engine/host/host_overlay.h"
#include "engine/host/kiosk.h"
#include "engine/host/viewport.h"

using namespace engine;
using namespace engine::host;

namespace {

struct FitCase {
    int w, h;
    bool keep;
    Viewport expected;
};

TEST(Viewport, StretchesOrLetterboxesAndMapsInputBack) {
    const FitCase cases[] = {
        {960, 640, false, {0, 0, 960, 640}},
        {1920, 1080, false, {0, 0, 1920, 1080}},
        {960, 640, true, {0, 0, 960, 640}},
        {1920, 1080, true, {150, 0, 1620, 1080}},   // bars left and right
        {800, 800, true, {0, 133, 800, 533}},       // bars above and below
        {0, 0, true, {0, 0, 1, 1}},                 // a minimised window still maps
    };
    for (const FitCase& c : cases) {
        const Viewport v = Viewport::fit(c.w, c.h, c.keep);
        EXPECT_EQ(std::tie(v.x, v.y, v.width, v.height), std::tie(c.expected.x, c.expected.y, c.expected.width, c.expected.height))
            << c.w << "x" << c.h << (c.keep ? " kept" : " stretched");
    }
    const Viewport box = Viewport::fit(1920, 1080, true);
    // The picture's corners are the design area's corners; the bars lie outside it.
    EXPECT_EQ(box.toDesign(150, 0), Vec2(0, 640));
    EXPECT_EQ(box.toDesign(150 + 1620, 1080), Vec2(960, 0));
    EXPECT_EQ(box.toDesign(150 + 810, 540), Vec2(480, 320));
    EXPECT_FALSE(box.contains(100, 540));
    EXPECT_TRUE(box.contains(160, 540));
    EXPECT_LT(box.toDesign(100, 540).x, 0);
    const Viewport stretch = Viewport::fit(1920, 1080, false);
    EXPECT_EQ(stretch.toDesign(960, 540), Vec2(480, 320));
}

TEST(QuitChord, OnlyTwoSecondsOfAllThreeKeysQuit) {
    QuitChord chord;
    auto hold = [&](bool ctrl, bool alt, bool q, long frames) {
        chord.set(ctrl, alt, q);
        bool quit = false;
        for (long i = 0; i < frames; ++i) quit = chord.tick() || quit;
        return quit;
    };
    EXPECT_FALSE(hold(true, true, false, 200)) << "two of the three";
    EXPECT_FALSE(hold(true, true, true, QuitChord::kHoldFrames - 1));
    EXPECT_FALSE(hold(true, false, true, 1)) << "letting go starts again";
    EXPECT_FALSE(hold(true, true, true, QuitChord::kHoldFrames - 1));
    EXPECT_TRUE(hold(true, true, true, 1));
}

struct Recorder {
    Trace trace;
    std::vector<std::string> lines, opened;
    Recorder() {
        trace.setSink([this](const std::string& l) { lines.push_back(l); });
    }
    HostOverlay overlay(bool gate) {
        return HostOverlay(gate, 11, [this](const std::string& url) { opened.push_back(url); }, &trace);
    }
    std::string events() const {
        std::string all;
        for (const auto& l : lines) {
            json_t* o = json_loads(l.c_str(), 0, nullptr);
            all += json_string_value(json_object_get(o, "ev"));
            if (const char* s = json_string_value(json_object_get(o, "state"))) all += std::string(":") + s;
            all += " ";
            json_decref(o);
        }
        return all;
    }
};

Vec2 keyAt(char label) {
    for (const auto& k : ParentalGate::keys())
        if (k.label == label) return k.box.center();
    return {};
}

TEST(HostOverlay, AChildsTapsFailTheCheckAndOpenNothing) {
    Recorder r;
    HostOverlay o = r.overlay(true);
    o.requestUrl("https://store.example/details?id=example.velvetmeadow");
    EXPECT_TRUE(o.takesInput());
    const std::string right = std::to_string(o.gate().answer());
    const char wrong = right[0] == '1' ? '2' : '1';
    o.touchEnded(keyAt(wrong));
    o.touchEnded(keyAt(wrong));
    EXPECT_FALSE(o.takesInput());
    EXPECT_TRUE(r.opened.empty());
    EXPECT_EQ(r.events(), "gate:shown gate:failed ");
}

TEST(HostOverlay, TheGrownUpPathOpensTheAddressOnce) {
    Recorder r;
    HostOverlay o = r.overlay(true);
    o.requestUrl("https://store.example/a");
    o.requestUrl("https://store.example/b");   // while shown: the shown check stands
    const std::string right = std::to_string(o.gate().answer());
    o.key(right[0]);
    o.touchEnded(keyAt(right[1]));
    o.touchEnded(keyAt(right[1]));             // after it closed: nothing
    EXPECT_EQ(r.opened, std::vector<std::string>{"https://store.example/a"});
    EXPECT_EQ(r.events(), "gate:shown gate:passed url_opened ");
    EXPECT_NE(r.lines[0].find(R"("url":"https://store.example/a")"), std::string::npos) << r.lines[0];
}

TEST(HostOverlay, WithoutTheGateAddressesOpenAtOnce) {
    Recorder r;
    HostOverlay o = r.overlay(false);
    o.requestUrl("https://store.example/a");
    EXPECT_FALSE(o.takesInput());
    EXPECT_EQ(r.opened, std::vector<std::string>{"https://store.example/a"});
    EXPECT_EQ(r.events(), "url_opened ");
}

TEST(HostOverlay, ASavedPhotoShowsTheSignForAboutASecond) {
    Recorder r;
    HostOverlay o = r.overlay(true);
    const std::vector<uint32_t> frame(960 * 640, 0xFF336699u);
    o.photoSaved(frame.data(), 960, 640);
    EXPECT_TRUE(o.photoSign().shown());
    EXPECT_FALSE(o.takesInput()) << "the game keeps its touches";
    for (int i = 0; i < PhotoSign::kFrames; ++i) o.tick();
    EXPECT_FALSE(o.photoSign().shown());
}

}  // namespace
