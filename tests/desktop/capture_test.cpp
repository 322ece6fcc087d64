// A headless capture of the main menu is a true picture of the frame: the pixel near the centre
// of a node is that node's picture there.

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
        // The picture pixel nearest the centre along its middle row inside an opaque patch (a
        // curtain may be gathered away from its centre; its outline is not compared).
        const int py = picture.height / 2;
        auto inside = [&](int x) {
            for (int v = py - 4; v <= py + 4; ++v)
                for (int u = x - 4; u <= x + 4; ++u)
                    if (u < 0 || v < 0 || u >= picture.width || v >= picture.height || (picture.at(u, v) >> 24) != 0xFF)
                        return false;
            return true;
        };
        int px = -1;
        for (int d = 0; d <= picture.width / 2 && px < 0; ++d)
            for (int x : {picture.width / 2 - d, picture.width / 2 + d})
                if (px < 0 && inside(x)) px = x;
        ASSERT_GE(px, 0) << "no opaque pixel on the middle row of " << str(node, "picture");
        json_t* box = json_object_get(node, "box");
        const double bw = json_number_value(json_array_get(box, 2)), bh = json_number_value(json_array_get(box, 3));
        const double cx = json_number_value(json_array_get(box, 0)) + (px + 0.5) * bw / picture.width;
        const double cy = json_number_value(json_array_get(box, 1)) + bh - (py + 0.5) * bh / picture.height;
        const uint32_t got = frame.at(int(cx), 639 - int(cy));   // design y is up
        const uint32_t want = picture.at(px, py);
        for (int shift : {16, 8, 0}) EXPECT_NEAR(channel(got, shift), channel(want, shift), 6) << std::hex << got << " vs " << want;
    }
}

}  // namespace
