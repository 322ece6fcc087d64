// Asset names found under the root and through the search paths, never outside the root.

#include "engine/core/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/scenario.h"

namespace fs = std::filesystem;

namespace {

TEST(Files, NamesResolveUnderTheRootFirstThenEachSearchPathInOrder) {
    const fs::path dir = testing_support::freshDir("files");
    for (const char* f : {"top.png", "misc/a.png", "misc/both.png", "scenes/both.png", "scenes/deep/b.csb"}) {
        fs::create_directories((dir / "assets" / f).parent_path());
        std::ofstream(dir / "assets" / f) << "x";
    }
    std::ofstream(dir / "outside.png") << "x";
    fs::create_directories(dir / "assets" / "misc" / "folder.png");
    const std::string absolute = (dir / "assets" / "top.png").string();
    struct Row {
        const char* name;
        std::string want;   // relative to the asset root as given, or "" for not found
    };
    const std::vector<Row> rows = {
        {"top.png", "top.png"},
        {"a.png", "misc/a.png"},
        {"both.png", "misc/both.png"},   // the earlier search path wins
        {"deep/b.csb", "scenes/deep/b.csb"},
        {"misc/a.png", "misc/a.png"},
        {"missing.png", ""},
        {"folder.png", ""},              // a folder is not an asset
        {"../outside.png", ""},
        {"misc/../top.png", ""},
        {"misc/..", ""},
        {"..", ""},
        {"..x.png", ""},                 // only a whole ".." climbs; this one is just absent
    };
    for (const std::string& root : {(dir / "assets").string(), (dir / "assets").string() + "/"}) {
        engine::Files files(root, "");
        files.addSearchPath("misc");
        files.addSearchPath("scenes");
        for (const Row& r : rows) {
            SCOPED_TRACE(root + " " + r.name);
            EXPECT_EQ(files.resolve(r.name), r.want.empty() ? "" : (fs::path(root) / r.want).string());
        }
        EXPECT_EQ(files.resolve(absolute), absolute);
        EXPECT_EQ(files.resolve(absolute + ".gone"), "");
    }
}

}  // namespace
