// The grown-ups' check: the right two digits open the address once, anything else closes it
// quietly, and a child's random taps almost never get through.

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/host/parental_gate.h"

using namespace engine::host;
using Outcome = ParentalGate::Outcome;

namespace {

engine::Vec2 keyCentre(char label) {
    for (const auto& k : ParentalGate::keys())
        if (k.label == label) return k.box.center();
    ADD_FAILURE() << "no key " << label;
    return {};
}

std::string answerText(const ParentalGate& g) { return std::to_string(g.answer()); }

TEST(ParentalGate, TheQuestionIsASumInWordsWithATwoDigitAnswer) {
    const std::map<std::string, int> numbers = {{"TWO", 2}, {"THREE", 3}, {"FOUR", 4}, {"FIVE", 5},
                                                {"SIX", 6}, {"SEVEN", 7}, {"EIGHT", 8}, {"NINE", 9}};
    for (uint64_t seed = 1; seed < 200; ++seed) {
        ParentalGate g(seed);
        ASSERT_TRUE(g.open("https://store.example/app"));
        char a[16] = {}, b[16] = {};
        ASSERT_EQ(std::sscanf(g.question().c_str(), "WHAT IS %15s PLUS %15[A-Z]?", a, b), 2) << g.question();
        ASSERT_TRUE(numbers.count(a) && numbers.count(b)) << g.question();
        EXPECT_EQ(numbers.at(a) + numbers.at(b), g.answer()) << g.question();
        EXPECT_GE(g.answer(), 10);
        EXPECT_LE(g.answer(), 18);
    }
}

TEST(ParentalGate, TheRightDigitsPassWhetherTappedOrTyped) {
    for (bool typed : {false, true}) {
        ParentalGate g(7);
        g.open("https://store.example/app");
        const std::string answer = answerText(g);
        auto press = [&](char c) { return typed ? g.key(c) : g.tap(keyCentre(c)); };
        EXPECT_EQ(press(answer[0]), Outcome::None);
        EXPECT_TRUE(g.shown());
        EXPECT_EQ(g.typed(), answer.substr(0, 1));
        EXPECT_EQ(press(answer[1]), Outcome::Passed);
        EXPECT_FALSE(g.shown());
        EXPECT_EQ(g.url(), "https://store.example/app") << "the address is handed back once passed";
    }
}

struct Ending {
    const char* name;
    std::function<Outcome(ParentalGate&)> act;
    Outcome outcome;
};

class GateEndings : public ::testing::TestWithParam<Ending> {};

TEST_P(GateEndings, CloseWithoutTheAddress) {
    ParentalGate g(3);
    g.open("https://store.example/app");
    EXPECT_EQ(GetParam().act(g), GetParam().outcome);
    EXPECT_FALSE(g.shown());
    EXPECT_EQ(g.url(), "") << "nothing is left to open";
    EXPECT_TRUE(g.open("https://store.example/app")) << "a later request shows a new check";
}

INSTANTIATE_TEST_SUITE_P(Table, GateEndings, ::testing::Values(
    Ending{"WrongAnswer", [](ParentalGate& g) {
        const std::string wrong = std::to_string(g.answer() == 10 ? 11 : g.answer() - 1);
        g.tap(keyCentre(wrong[0]));
        return g.tap(keyCentre(wrong[1]));
    }, Outcome::Failed},
    Ending{"CloseButton", [](ParentalGate& g) { return g.tap(keyCentre('x')); }, Outcome::Cancelled},
    Ending{"Escape", [](ParentalGate& g) { g.key('1'); return g.key(27); }, Outcome::Cancelled},
    Ending{"AMinuteUntouched", [](ParentalGate& g) {
        for (long i = 1; i < ParentalGate::kTimeoutFrames; ++i)
            if (g.tick() != Outcome::None) return Outcome::None;
        return g.tick();
    }, Outcome::TimedOut}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParentalGate, RubbingOutAndTapsBesideTheKeysChangeNothingElse) {
    ParentalGate g(5);
    g.open("https://store.example/app");
    const std::string answer = answerText(g);
    g.key(answer[0] == '1' ? '2' : '1');
    g.key('\b');
    EXPECT_EQ(g.typed(), "");
    EXPECT_EQ(g.tap({20, 20}), Outcome::None) << "outside the panel";
    EXPECT_EQ(g.tap(ParentalGate::answerBox().center()), Outcome::None);
    EXPECT_TRUE(g.shown());
    EXPECT_FALSE(g.open("https://other.example/")) << "one check at a time";
    g.key(answer[0]);
    EXPECT_EQ(g.key(answer[1]), Outcome::Passed);
    EXPECT_EQ(g.url(), "https://store.example/app");
}

TEST(ParentalGate, KeysAreInThePanelAndApart) {
    const auto& keys = ParentalGate::keys();
    ASSERT_EQ(keys.size(), 11u);
    const engine::Rect panel = ParentalGate::panel();
    for (size_t i = 0; i < keys.size(); ++i) {
        const engine::Rect& a = keys[i].box;
        EXPECT_TRUE(panel.contains(a.origin) && panel.contains({a.maxX(), a.maxY()})) << keys[i].label;
        EXPECT_GE(std::min(a.size.width, a.size.height), 64) << "big enough for a finger";
        for (size_t j = i + 1; j < keys.size(); ++j) EXPECT_FALSE(a.intersects(keys[j].box)) << keys[i].label << keys[j].label;
    }
}

TEST(ParentalGate, AChildTappingAtRandomAlmostNeverPasses) {
    std::mt19937 child(12345);
    std::uniform_real_distribution<float> x(0, 960), y(0, 640);
    int passed = 0;
    const int tries = 2000;
    for (int t = 0; t < tries; ++t) {
        ParentalGate g(uint64_t(t) + 1);
        g.open("https://store.example/app");
        Outcome o = Outcome::None;
        for (int tap = 0; tap < 40 && o == Outcome::None; ++tap) o = g.tap({x(child), y(child)});
        passed += o == Outcome::Passed;
    }
    // Chance alone: about one in a hundred checks.
    EXPECT_LT(passed, tries / 40) << passed << " of " << tries;
}

}  // namespace
