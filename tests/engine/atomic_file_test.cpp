// Whole-file writes under faults: a full disk, planted links, a name that is taken.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/atomic_file.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/files.h"
#include "tests/support/full_disk.h"

namespace fs = std::filesystem;
using testing_support::FullDisk;
using testing_support::readFile;

namespace {

void writeRaw(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

/// Names in the folder besides the ones given.
std::vector<std::string> othersIn(const fs::path& dir, std::initializer_list<std::string> known) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (std::find(known.begin(), known.end(), n) == known.end()) out.push_back(n);
    }
    return out;
}

TEST(AtomicFile, AFullDiskKeepsThePreviousFileAndLeavesNoTemporaryFile) {
    const fs::path dir = testing_support::freshDir("atomic-full");
    const fs::path file = dir / "picture.png";
    writeRaw(file, "the last good picture");
    std::string error;
    {
        FullDisk full(8);
        EXPECT_FALSE(engine::writeFileAtomically(file.string(), std::string(4096, 'x'), &error));
    }
    EXPECT_EQ(readFile(file), "the last good picture");
    EXPECT_EQ(error, "writing failed (File too large)");
    EXPECT_TRUE(othersIn(dir, {"picture.png"}).empty());
}

TEST(AtomicFile, LinksPlantedBesideOrAtTheFileAreNeverWrittenThrough) {
    // Each link points at a file the user owns; a write must not reach it.
    for (const char* planted : {"picture.png.tmp", "picture.png.tmp.XXXXXX", "picture.png"}) {
        SCOPED_TRACE(planted);
        const fs::path dir = testing_support::freshDir("atomic-link");
        const fs::path victim = dir / "victim.txt";
        writeRaw(victim, "precious");
        fs::create_symlink(victim, dir / planted);
        ASSERT_TRUE(engine::writeFileAtomically((dir / "picture.png").string(), "new picture"));
        EXPECT_TRUE(readFile(victim) == "precious") << "written through the link";
        EXPECT_EQ(readFile(dir / "picture.png"), "new picture");
        EXPECT_FALSE(fs::is_symlink(dir / "picture.png"));
    }
}

TEST(AtomicFile, NeverReplaceRefusesATakenName) {
    const fs::path dir = testing_support::freshDir("atomic-never");
    writeRaw(dir / "photo.png", "first");
    std::string error;
    EXPECT_FALSE(engine::writeFileAtomically((dir / "photo.png").string(), "second", &error, engine::Replace::Never));
    EXPECT_EQ(error, "renaming into place failed (File exists)");
    EXPECT_EQ(readFile(dir / "photo.png"), "first");
    EXPECT_TRUE(othersIn(dir, {"photo.png"}).empty());
    EXPECT_TRUE(engine::writeFileAtomically((dir / "new.png").string(), "second", nullptr, engine::Replace::Never));
    EXPECT_EQ(readFile(dir / "new.png"), "second");
}

// ---- replacing a file by trading places with its previous version ----

ino_t inodeOf(const fs::path& p) {
    struct stat st{};
    return ::lstat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(KeepingPrevious, EachWriteTradesPlacesWithThePreviousVersion) {
    const fs::path dir = testing_support::freshDir("atomic-previous");
    const fs::path file = dir / "settings.json", previous = dir / "settings.json.previous";
    const std::vector<std::string> versions = {"the first and longest", "second", "third"};
    for (size_t i = 0; i < versions.size(); ++i) {
        SCOPED_TRACE(versions[i]);
        const ino_t before = inodeOf(file), spare = inodeOf(previous);
        std::string error;
        ASSERT_TRUE(engine::replaceFileKeepingPrevious(file.string(), previous.string(), versions[i], &error)) << error;
        EXPECT_EQ(readFile(file), versions[i]) << "a longer previous version must not show through";
        if (i == 0) {
            EXPECT_FALSE(fs::exists(previous)) << "nothing was there before";
            continue;
        }
        EXPECT_EQ(readFile(previous), versions[i - 1]);
        EXPECT_EQ(inodeOf(previous), before) << "the replaced file is kept, not deleted";
        if (spare) {
            EXPECT_EQ(inodeOf(file), spare) << "the previous version is reused, not a new file made";
        }
    }
    EXPECT_TRUE(othersIn(dir, {"settings.json", "settings.json.previous"}).empty());
}

TEST(KeepingPrevious, APreviousVersionThatIsNotAPlainFileOfOursIsLeftAloneAndTheWriteStillDone) {
    struct Row {
        const char* name;
        std::function<void(const fs::path& previous, const fs::path& victim)> plant;
    };
    const std::vector<Row> rows = {
        {"a link to another file", [](const fs::path& p, const fs::path& v) { fs::create_symlink(v, p); }},
        {"a second name of another file", [](const fs::path& p, const fs::path& v) { fs::create_hard_link(v, p); }},
        {"a folder", [](const fs::path& p, const fs::path&) { fs::create_directory(p); }},
        {"a pipe", [](const fs::path& p, const fs::path&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const fs::path dir = testing_support::freshDir("atomic-planted");
        const fs::path file = dir / "settings.json", previous = dir / "settings.json.previous";
        const fs::path victim = dir / "victim.txt";
        writeRaw(victim, "precious");
        writeRaw(file, "old");
        r.plant(previous, victim);
        const auto kind = fs::symlink_status(previous).type();
        std::string error;
        ASSERT_TRUE(engine::replaceFileKeepingPrevious(file.string(), previous.string(), "new", &error)) << error;
        EXPECT_EQ(readFile(file), "new");
        EXPECT_FALSE(fs::is_symlink(file));
        EXPECT_TRUE(readFile(victim) == "precious") << "written through " << r.name;
        EXPECT_EQ(fs::symlink_status(previous).type(), kind) << "what was planted is left as it is";
    }
}

TEST(KeepingPrevious, APreviousVersionAnotherWriterHoldsIsNotWrittenInto) {
    const fs::path dir = testing_support::freshDir("atomic-locked");
    const fs::path file = dir / "settings.json", previous = dir / "settings.json.previous";
    writeRaw(file, "old");
    writeRaw(previous, "being written by another process");
    const int held = ::open(previous.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    // flock locks belong to the open file, so this descriptor stands for the other writer.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    EXPECT_TRUE(engine::replaceFileKeepingPrevious(file.string(), previous.string(), "new"));
    ::close(held);
    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(readFile(previous), "being written by another process");
}

TEST(KeepingPrevious, AFullDiskKeepsTheFileAndRemovesTheHalfWrittenPrevious) {
    const fs::path dir = testing_support::freshDir("atomic-previous-full");
    const fs::path file = dir / "settings.json", previous = dir / "settings.json.previous";
    writeRaw(file, "the last good settings");
    writeRaw(previous, "older settings");
    std::string error;
    {
        FullDisk full(8);
        EXPECT_FALSE(engine::replaceFileKeepingPrevious(file.string(), previous.string(), std::string(4096, 'x'), &error));
    }
    EXPECT_EQ(error, "writing failed (File too large)");
    EXPECT_EQ(readFile(file), "the last good settings");
    EXPECT_TRUE(othersIn(dir, {"settings.json"}).empty());
    EXPECT_TRUE(engine::replaceFileKeepingPrevious(file.string(), previous.string(), "recovered"));
    EXPECT_EQ(readFile(file), "recovered");
}

class CaptureFile : public EngineTest {};

TEST_F(CaptureFile, AFullDiskFailsTheCallBackAndKeepsTheLastPicture) {
    const fs::path shot = fs::path(dataDir_) / "GalleryImageName.png";
    writeRaw(shot, "the last good picture");
    int calls = 0;
    bool result = true;
    {
        FullDisk full(64);
        e().director().captureScreen([&](bool ok, const std::string&) { ++calls, result = ok; }, "GalleryImageName.png");
        frames(1);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result) << "a picture that could not be written was reported as taken";
    EXPECT_TRUE(readFile(shot) == "the last good picture") << "the last good picture was replaced";
    EXPECT_TRUE(othersIn(dataDir_, {"GalleryImageName.png"}).empty());
    EXPECT_EQ(lines("\"ev\":\"capture\",\"file\":\"GalleryImageName.png\",\"ok\":false").size(), 1u);
}

TEST_F(CaptureFile, ALinkPlantedAtTheOldTemporaryNameIsNotFollowed) {
    const fs::path victim = fs::path(dataDir_) / "victim.txt";
    writeRaw(victim, "precious");
    fs::create_symlink(victim, fs::path(dataDir_) / "GalleryImageName.png.tmp");
    bool result = false;
    e().director().captureScreen([&](bool ok, const std::string&) { result = ok; }, "GalleryImageName.png");
    frames(1);
    EXPECT_TRUE(result);
    EXPECT_TRUE(readFile(victim) == "precious") << "written through the link";
    EXPECT_GT(fs::file_size(fs::path(dataDir_) / "GalleryImageName.png"), 0u);
}

}  // namespace
