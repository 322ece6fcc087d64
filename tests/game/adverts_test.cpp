// A host that shows no adverts says so at launch: the loading overlay of every scene then takes
// its short path. Headless runs keep the long one unless told otherwise.

#include <gtest/gtest.h>

#include "tests/support/scenario.h"

using namespace testing_support;

namespace {

struct Case {
    const char* name;
    const char* options;
    long storedUseCase;   // the last "useCase" written at launch
    long overlayFrames;   // from "isOnLoading" true to false on the selection screen
};

class Adverts : public ::testing::TestWithParam<Case> {};

TEST_P(Adverts, TheOverlayWaitsOnlyForAdvertsThatCome) {
    const Case& c = GetParam();
    const testing_support::Run run = runScript("wait 6\ntap @playBtn\nwait 9\n", "", c.options);
    ASSERT_EQ(run.status, 0) << run.stderrText;
    long useCase = -1, shown = -1, gone = -1;
    for (json_t* e : run.all("store")) {
        const std::string key = str(e, "key");
        if (key == "useCase") useCase = long(json_integer_value(json_object_get(e, "value")));
        if (key == "isOnLoading" && json_is_true(json_object_get(e, "value")) && shown < 0) shown = frameOf(e);
        if (key == "isOnLoading" && json_is_false(json_object_get(e, "value")) && shown >= 0 && gone < 0) gone = frameOf(e);
    }
    EXPECT_EQ(useCase, c.storedUseCase);
    ASSERT_GE(shown, 0) << "the selection screen never covered itself";
    ASSERT_GE(gone, 0) << "the overlay never left";
    EXPECT_EQ(gone - shown, c.overlayFrames);
}

INSTANTIATE_TEST_SUITE_P(Table, Adverts, ::testing::Values(
    Case{"HeadlessKeepsTheLongPath", "", 2, 180},         // the bar fills from 1.0 s to 6.0 s
    Case{"AdsAsked", "--ads", 2, 180},
    Case{"NoAdsTakesTheShortPath", "--no-ads", 3, 12}),   // 0.4 s
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
