// A headless capture of the main menu is a true picture of the frame: the pixel at the centre of
// a node is the centre of that node's picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/desktop/picture.h"
#include "tests/support/scenario.h"

using namespace testing_support;

namespace {

/// Where the game finds a picture name: the asset root, then its search paths.
std::string assetPath(const std::string& name) {
    for (const char* dir : {"", "Armatures/", "misc/", "scenes/", "sounds/", "promotion/"}) {
        const std::string p = std::string(VM_ASSET_DIR) + "/" + dir + name;
        if (std::filesystem::is_regular_file(p)) return p;
    }
    return "";
}

int channel(uint32_t px, int shift) { return int((px >> shift) & 0xFF); }

TEST(HeadlessCapture, MainMenuPixelsAtNodeCentresAreThoseNodesPictures) {
    const std::string dir = freshDir("capture");
    const std::string shot = dir + "/menu.png";
    // The main menu with its intro played.
    const testing_support::Run run = runScript("wait 9\ndump tree\nsnapshot " + shot + "\n", dir + "/data");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    ASSERT_NE(run.first("entered", "class", "MainMenu"), nullptr);
    const Picture frame = loadPicture(shot);
    ASSERT_EQ(frame.width, 960);
    ASSERT_EQ(frame.height, 640);

    // Nodes whose centres nothing else covers.
    for (const char* path : {"mainMenu/bg", "kitty1/body", "kitty2/body", "curtainLeft", "curtainRight"}) {
        SCOPED_TRACE(path);
        json_t* node = findNode(run.lastTree(), path);
        ASSERT_NE(node, nullptr);
        const Picture picture = loadPicture(assetPath(str(node, "picture")));
        ASSERT_FALSE(picture.empty()) << str(node, "picture");
        json_t* box = json_object_get(node, "box");
        const double cx = json_number_value(json_array_get(box, 0)) + json_number_value(json_array_get(box, 2)) / 2;
        const double cy = json_number_value(json_array_get(box, 1)) + json_number_value(json_array_get(box, 3)) / 2;
        const uint32_t got = frame.at(int(cx), 639 - int(cy));   // design y is up
        const uint32_t want = picture.at(picture.width / 2, picture.height / 2);
        for (int shift : {16, 8, 0}) EXPECT_NEAR(channel(got, shift), channel(want, shift), 6) << std::hex << got << " vs " << want;
    }
}

}  // namespace
