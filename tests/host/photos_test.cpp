// The photo folder: captures copied under new names, never over a file, at most one a second;
// the folder found as xdg-user-dir finds the pictures folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/host/photos.h"
#include "tests/support/scenario.h"

using namespace engine::host;
namespace fs = std::filesystem;

namespace {

std::string capture(const std::string& dir, const std::string& bytes = "picture") {
    const std::string path = dir + "/GalleryImageName.png";
    std::ofstream(path) << bytes;
    return path;
}

std::string read(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PhotoSaver, CopiesEachPhotoUnderANewNameAtMostOneASecond) {
    const std::string dir = testing_support::freshDir("photos");
    PhotoSaver saver(dir + "/Pictures/Velvet Meadow");
    const auto first = saver.save(capture(dir, "one"), 100);
    ASSERT_FALSE(first.path.empty()) << first.message;
    EXPECT_EQ(fs::path(first.path).parent_path(), dir + "/Pictures/Velvet Meadow");
    EXPECT_EQ(read(first.path), "one");
    EXPECT_TRUE(saver.save(capture(dir, "two"), 129).path.empty()) << "a second tap within a second";
    const auto second = saver.save(capture(dir, "three"), 130);
    ASSERT_FALSE(second.path.empty()) << second.message;
    EXPECT_NE(second.path, first.path);
    EXPECT_EQ(read(first.path), "one") << "the first photo is kept";
    EXPECT_EQ(read(second.path), "three");
}

TEST(PhotoSaver, NeverWritesThroughAFileOrLinkAlreadyThere) {
    const std::string dir = testing_support::freshDir("photos-link");
    PhotoSaver saver(dir + "/out");
    const auto first = saver.save(capture(dir, "one"), 0);
    ASSERT_FALSE(first.path.empty());
    // Names for this second and the next few are taken by links to a file that must stay.
    const std::string victim = dir + "/victim";
    std::ofstream(victim) << "keep";
    const std::string stem = first.path.substr(0, first.path.size() - 4);
    for (int n = 2; n < 6; ++n) fs::create_symlink(victim, stem + "-" + std::to_string(n) + ".png");
    const auto next = saver.save(capture(dir, "two"), 60);
    EXPECT_EQ(read(victim), "keep");
    EXPECT_EQ(read(first.path), "one");
    if (!next.path.empty()) {
        EXPECT_EQ(read(next.path), "two");
    }
}

TEST(PhotoSaver, SaysWhyNothingWasSaved) {
    const std::string dir = testing_support::freshDir("photos-fail");
    EXPECT_EQ(PhotoSaver(dir + "/out").save(dir + "/none.png", 0).message, "there is no capture to save");
    std::ofstream(dir + "/file") << "x";
    const auto r = PhotoSaver(dir + "/file/out").save(capture(dir), 0);
    EXPECT_TRUE(r.path.empty());
    EXPECT_EQ(r.message.rfind("cannot create " + dir + "/file/out", 0), 0u) << r.message;
}

TEST(PhotoFolder, IsThePicturesFolderOfUserDirsOrPictures) {
    const std::string dir = testing_support::freshDir("userdirs");
    const char* oldHome = std::getenv("HOME");
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string keepHome = oldHome ? oldHome : "", keepConfig = oldConfig ? oldConfig : "";
    setenv("HOME", dir.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    fs::create_directories(dir + "/.config");
    struct Case {
        const char* file;
        std::string expected;
    } cases[] = {
        {nullptr, dir + "/Pictures/Velvet Meadow"},
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", dir + "/Bilder/Velvet Meadow"},
        {"XDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos/Velvet Meadow"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", dir + "/Pictures/Velvet Meadow"},   // "none" in user-dirs terms
    };
    for (const Case& c : cases) {
        fs::remove(dir + "/.config/user-dirs.dirs");
        if (c.file) std::ofstream(dir + "/.config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n" << c.file;
        EXPECT_EQ(defaultPhotoFolder(), c.expected) << (c.file ? c.file : "no file");
    }
    if (oldHome) setenv("HOME", keepHome.c_str(), 1);
    if (oldConfig) setenv("XDG_CONFIG_HOME", keepConfig.c_str(), 1);
}

}  // namespace
