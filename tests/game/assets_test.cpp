// Every picture the game names is there, drawn from its SVG source at 1x and 2x.

#include <gtest/gtest.h>
#include <jansson.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "game/activities/dressup/DressUpCatalogue.h"
#include "game/base/SearchPaths.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = VM_ASSET_DIR;
const fs::path kArt = kAssets.parent_path() / "art";

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

/// Every string value ending in ".png" anywhere in a JSON document.
void collectPictures(json_t* value, std::set<std::string>& out) {
    if (json_is_string(value)) {
        const std::string s = json_string_value(value);
        if (endsWith(s, ".png")) out.insert(s);
    } else if (json_is_object(value)) {
        const char* key;
        json_t* child;
        json_object_foreach(value, key, child) collectPictures(child, out);
    } else if (json_is_array(value)) {
        size_t i;
        json_t* child;
        json_array_foreach(value, i, child) collectPictures(child, out);
    }
}

/// Pictures named by the layouts, armatures and particle files, keyed by the file naming them.
std::vector<std::pair<std::string, std::string>> picturesInData() {
    std::vector<std::pair<std::string, std::string>> named;
    for (const char* dir : {"scenes", "Armatures", "particles"}) {
        for (const auto& entry : fs::directory_iterator(kAssets / dir)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".csb" && ext != ".plist") continue;
            json_error_t error;
            json_t* doc = json_load_file(entry.path().c_str(), 0, &error);
            EXPECT_NE(doc, nullptr) << entry.path() << ": " << error.text;
            std::set<std::string> pictures;
            collectPictures(doc, pictures);
            json_decref(doc);
            for (const auto& p : pictures) named.emplace_back(entry.path().filename().string(), p);
        }
    }
    return named;
}

/// Pictures the code puts together from names and numbers.
std::vector<std::string> picturesInCode() {
    std::vector<std::string> named = {
        "home.png", "next.png", "camera.png", "soundOn.png", "soundOff.png", "hand-XS.png", "black.png",
        "LevelUpReward/text2.png", "promotion/Adloading/bg.png", "promotion/Adloading/strip.png",
        "promotion/Adloading/bar.png",
    };
    for (int i = 1; i <= 6; ++i) {
        for (const char* family : {"hairSelect/", "brush/", "bowl/", "stone/"})
            named.push_back(family + std::to_string(i) + ".png");
        for (int colour = 1; colour <= 6; ++colour)
            named.push_back("hairs/" + std::to_string(i) + "/" + std::to_string(colour) + ".png");
    }
    for (int c = 0; c < game::dressup::kCategories; ++c)
        for (int n = 1; n <= game::dressup::kItemsPerCategory; ++n) {
            named.push_back(game::dressup::thumbnailPicture(c, n));
            named.push_back(game::dressup::itemPicture(c, n));
        }
    return named;
}

engine::Files gameFiles() {
    engine::Files files(kAssets.string(), (fs::path(testing::TempDir()) / "assets_test").string());
    game::addSearchPaths(files);
    return files;
}

/// Width and height from a PNG's header; {0, 0} for anything else.
std::array<uint32_t, 2> pngSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return {0, 0};
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), head.begin())) return {0, 0};
    auto be = [&](int at) {
        return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 | head[at + 3];
    };
    return {be(16), be(20)};
}

TEST(AssetsTest, EveryPictureNamedByLayoutsParticlesAndCodeExists) {
    const engine::Files files = gameFiles();
    std::string missing;
    for (const auto& [file, picture] : picturesInData())
        if (files.resolve(picture).empty()) missing += "  " + picture + " (named in " + file + ")\n";
    for (const auto& picture : picturesInCode())
        if (files.resolve(picture).empty()) missing += "  " + picture + " (named by the code)\n";
    EXPECT_TRUE(missing.empty()) << "pictures not found:\n" << missing;
}

TEST(AssetsTest, EverySourceIsDrawnAtOneAndTwoTimes) {
    int sources = 0;
    std::string faults;
    for (const auto& entry : fs::recursive_directory_iterator(kArt)) {
        const fs::path rel = fs::relative(entry.path(), kArt);
        const std::string top = rel.begin()->string();
        if (top == "icon" || top == "kit" || top == "gen" || top == "sheets") continue;
        if (entry.path().extension() != ".svg") continue;
        ++sources;
        const fs::path one = (kAssets / rel).replace_extension(".png");
        const fs::path two = one.parent_path() / (one.stem().string() + "@2x.png");
        const auto a = pngSize(one), b = pngSize(two);
        if (a[0] == 0 || b[0] == 0)
            faults += "  " + rel.string() + ": not drawn (run tools/render-art)\n";
        else if (b[0] != 2 * a[0] || b[1] != 2 * a[1])
            faults += "  " + rel.string() + ": @2x is not twice the size\n";
    }
    EXPECT_GT(sources, 0);
    EXPECT_TRUE(faults.empty()) << faults;
}

TEST(AssetsTest, EveryPictureHasASource) {
    std::string orphans;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".png" || endsWith(name, "@2x.png")) continue;
        const fs::path rel = fs::relative(entry.path(), kAssets);
        if (!fs::exists((kArt / rel).replace_extension(".svg"))) orphans += "  " + rel.generic_string() + "\n";
    }
    EXPECT_TRUE(orphans.empty()) << "pictures without an SVG source under art/:\n" << orphans;
}

}  // namespace
