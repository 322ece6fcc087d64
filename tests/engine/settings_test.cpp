#include "engine/core/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/files.h"
#include "tests/support/full_disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, SettingValue>;
using testing_support::readFile;

// ---- store semantics, independent of the backend ----

TEST(SettingsStoreTest, ReadsGiveDefaultForAbsentKeyOrOtherType) {
    MemorySettingsStore store;
    // Stored "zero" values, so a store that confuses them with "absent" fails.
    store.setBool("b", false);
    store.setInt("i", 0);
    store.setString("s", "");

    // An empty optional means that the getter of that type must return the caller's default. A row
    // fills at most one of the three, since a key holds one value of one type.
    struct Row {
        const char* key;
        std::optional<bool> b;
        std::optional<int> i;
        std::optional<std::string> s;
    };
    const Row rows[] = {
        {"b", false, {}, {}},
        {"i", {}, 0, {}},
        {"s", {}, {}, ""},
        {"absent", {}, {}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        // Two different defaults tell "returned the default" apart from "returned the stored value".
        for (bool def : {false, true}) EXPECT_EQ(store.getBool(r.key, def), r.b.value_or(def));
        // For key "i" both defaults must give the stored 0. For key "b", which holds a bool, the
        // results must be -5 and 42.
        for (int def : {-5, 42}) EXPECT_EQ(store.getInt(r.key, def), r.i.value_or(def));
        for (std::string def : {"d", "other"}) EXPECT_EQ(store.getString(r.key, def), r.s.value_or(def));
    }
}

// A key holds a single value, and its type goes with it. Once text replaces the 3, getInt returns
// the default instead of converting or finding the old number.
TEST(SettingsStoreTest, WriteReplacesValueAndType) {
    MemorySettingsStore store;
    store.setInt("k", 3);
    store.setString("k", "now text");
    EXPECT_EQ(store.getInt("k", -1), -1);
    EXPECT_EQ(store.getString("k"), "now text");
    store.setBool("k", true);
    EXPECT_EQ(store.getString("k", "d"), "d");
    EXPECT_TRUE(store.getBool("k"));
    EXPECT_EQ(store.values(), (Values{{"k", true}}));
}

TEST(SettingsStoreTest, ObserverSeesEveryWriteAfterItIsStored) {
    MemorySettingsStore store;
    std::vector<std::pair<std::string, SettingValue>> seen;
    std::vector<SettingValue> storedAtCall;
    store.setWriteObserver([&](const std::string& key, const SettingValue& value) {
        seen.emplace_back(key, value);
        // at throws if the key is not in the map yet, and the copy taken here shows whether the
        // map already holds the new value at the time of the call.
        storedAtCall.push_back(store.values().at(key));
    });

    store.setInt("volume", 5);
    store.setInt("volume", 5);  // unchanged, still traced
    store.setBool("muted", true);
    store.setString("name", "Mia");
    store.setString("volume", "loud");

    const std::vector<std::pair<std::string, SettingValue>> want = {
        {"volume", 5}, {"volume", 5}, {"muted", true}, {"name", std::string("Mia")}, {"volume", std::string("loud")}};
    EXPECT_EQ(seen, want);
    ASSERT_EQ(storedAtCall.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(storedAtCall[i], want[i].second) << "write " << i;

    // An empty function switches the observer off, so the write that follows must leave the count
    // at five.
    store.setWriteObserver({});
    store.setInt("volume", 1);
    EXPECT_EQ(seen.size(), want.size());
}

// Replacing the observer from inside its own call must not destroy the function that is still
// running, because it goes on to use its captures for the next write.
TEST(SettingsStoreTest, ObserverMayReplaceItselfAndWriteAgain) {
    MemorySettingsStore store;
    int calls = 0;
    store.setWriteObserver([&](const std::string&, const SettingValue&) {
        ++calls;
        store.setWriteObserver([&](const std::string&, const SettingValue&) { calls += 100; });
        store.setInt("echo", 1);
    });
    store.setInt("a", 1);
    // The first observer adds 1, and its own write of "echo" reaches the replacement, which adds
    // 100. Any other total means that an observer was missed or called twice.
    EXPECT_EQ(calls, 101);
    EXPECT_EQ(store.getInt("echo"), 1);
}

// A backend whose disk is always full.
class FailingStore : public SettingsStore {
public:
    // Holds a copy of the map for each persist call, in order, so that later writes can't change
    // what was recorded.
    std::vector<Values> persisted;

protected:
    bool persist(const Values& values) override {
        persisted.push_back(values);
        return false;
    }
};

// A failed save must not undo the write: the value stays readable and the observer is told, just
// as when saving works.
TEST(SettingsStoreTest, FailedPersistKeepsValueAndStillNotifies) {
    FailingStore store;
    int notified = 0;
    store.setWriteObserver([&](const std::string&, const SettingValue&) { ++notified; });
    store.setInt("a", 1);
    store.setString("b", "x");
    EXPECT_EQ(store.getInt("a"), 1);
    EXPECT_EQ(store.getString("b"), "x");
    EXPECT_EQ(notified, 2);
    // Each persist gets the whole map, new value included.
    ASSERT_EQ(store.persisted.size(), 2u);
    EXPECT_EQ(store.persisted[0], (Values{{"a", 1}}));
    EXPECT_EQ(store.persisted[1], (Values{{"a", 1}, {"b", std::string("x")}}));
}

// ---- file backend ----

class SettingsFileTest : public ::testing::Test {
protected:
    // Each test gets its own new directory. mkdtemp replaces the XXXXXX inside the string's
    // buffer, so tmpl holds the real name afterwards.
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "vm-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        path = (dir / "settings.json").string();
    }
    void TearDown() override {
        // With an error code remove_all reports trouble without throwing, so cleanup can't fail a
        // test.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The function captures the fixture, so stores that use it must not outlive the test.
    std::function<void(const std::string&)> logger() {
        return [this](const std::string& line) { logLines.push_back(line); };
    }

    static void writeFile(const std::string& p, const std::string& content) {
        std::ofstream(p, std::ios::binary) << content;
    }
    std::vector<std::string> tempFilesIn(const fs::path& d) const {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(d))
            if (e.path().filename().string().find(".tmp") != std::string::npos) found.push_back(e.path().string());
        return found;
    }

    fs::path dir;
    std::string path;
    std::vector<std::string> logLines;
};

TEST_F(SettingsFileTest, EveryValueRoundTripsThroughReopen) {
    // The values cover the ends of the int range and strings that plain JSON text can't hold as
    // they are, such as bytes that aren't UTF-8. The length 4 keeps both NUL bytes of "a\0b\0".
    // Strings are wrapped in std::string because a bare literal is a pointer, which older variant
    // rules would turn into a bool.
    const Values written = {
        {"bool.true", true},
        {"bool.false", false},
        {"int.zero", 0},
        {"int.negative", -1},
        {"int.min", INT_MIN},
        {"int.max", INT_MAX},
        {"str.empty", std::string()},
        {"str.unicode", std::string("Blümchen 🌼 花 \u00e9")},
        {"str.escapes", std::string("q\"b\\s/\n\t\r\x01 end")},
        {"str.nul", std::string("a\0b\0", 4)},
        {"str.not-utf8", std::string("\xff\xfe\xc3(")},
        {"str.long", std::string(100000, 'z')},
        {"", std::string("empty key")},
        {"ключ с пробелом", 7},
    };
    {
        FileSettingsStore store(path, logger());
        // These two keys are written twice, the string with new text and the int with a new
        // number, so an old value that survived in the file would show up after the reopen.
        store.setString("str.long", "first a string");
        store.setInt("int.max", 1);  // overwritten below with another value
        for (const auto& [key, value] : written) {
            // get_if gives null for the types the value doesn't hold, so exactly one of the three
            // setters runs.
            if (auto* b = std::get_if<bool>(&value)) store.setBool(key, *b);
            if (auto* i = std::get_if<int>(&value)) store.setInt(key, *i);
            if (auto* s = std::get_if<std::string>(&value)) store.setString(key, *s);
        }
        EXPECT_EQ(store.path(), path);
    }
    // The writing store has been destroyed by now, so these values can have come from the file
    // alone.
    FileSettingsStore reopened(path, logger());
    EXPECT_EQ(reopened.values(), written);
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(SettingsFileTest, KeyJsonCannotHoldStaysInMemoryOnly) {
    FileSettingsStore store(path, logger());
    store.setInt("good", 1);
    ASSERT_TRUE(logLines.empty());
    // The explicit lengths matter for the first key: without the 7, the string would end at the
    // NUL and become the ordinary key "nul".
    const std::string badKeys[] = {std::string("nul\0key", 7), std::string("\xff key")};
    for (const std::string& bad : badKeys) {
        size_t before = logLines.size();
        store.setInt(bad, 2);
        EXPECT_EQ(store.getInt(bad), 2);
        // One line per write, even on the second pass, when the map already holds the first bad
        // key as well.
        EXPECT_EQ(logLines.size(), before + 1);
    }
    logLines.clear();
    FileSettingsStore reopened(path, logger());
    // The failed saves must leave the earlier good entry in the file as it was.
    EXPECT_EQ(reopened.values(), (Values{{"good", 1}}));
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SettingsFileTest, CreatesMissingDirectories) {
    std::string nested = (dir / "a" / "b" / "c" / "settings.json").string();
    // The temporary store is destroyed at the end of the statement, before the next line opens the
    // same path.
    FileSettingsStore(nested, logger()).setInt("x", 9);
    EXPECT_EQ(FileSettingsStore(nested, logger()).getInt("x"), 9);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SettingsFileTest, FileThatIsNotAJsonObjectGivesEmptyStoreOneLogLineAndIsKeptAside) {
    struct Row {
        const char* name;
        std::string content;
    };
    const Row rows[] = {
        {"garbage", std::string("\x00\x01 not json at all", 19)},
        {"empty file", ""},
        {"truncated", "{\"volume\": 3, \"name\": \"Mi"},
        {"trailing junk", "{\"volume\": 3} {"},
        {"top-level array", "[1, 2, 3]"},
        {"top-level string", "\"settings\""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        logLines.clear();
        fs::remove(path + ".corrupt");
        writeFile(path, r.content);

        FileSettingsStore store(path, logger());
        EXPECT_TRUE(store.values().empty());
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(path), std::string::npos) << logLines[0];
        EXPECT_EQ(readFile(path + ".corrupt"), r.content);

        // The store works normally afterwards.
        store.setInt("volume", 4);
        EXPECT_EQ(FileSettingsStore(path, logger()).getInt("volume"), 4);
        EXPECT_EQ(logLines.size(), 1u);
        fs::remove(path);
    }
}

TEST_F(SettingsFileTest, DirectoryInPlaceOfFileIsMovedAside) {
    // The directory is given content, so it can't simply be deleted as an empty one or replaced by
    // a rename.
    fs::create_directories(fs::path(path) / "inside");
    FileSettingsStore store(path, logger());
    EXPECT_TRUE(store.values().empty());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find(path), std::string::npos) << logLines[0];
    EXPECT_TRUE(fs::is_directory(path + ".corrupt/inside"));

    store.setBool("ok", true);
    EXPECT_TRUE(FileSettingsStore(path, logger()).getBool("ok"));
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(SettingsFileTest, OddValuesAreDroppedAloneWithOneLineEachAndTheRestKept) {
    writeFile(path, R"({"GirlSelection": 2, "isOnMain": true, "storeHost": "host",
        "volume": 0.5, "nothing": null, "list": [1], "big": 2147483648, "name": {"hex": "zz"}, "odd\u0001key": 1.5})");
    FileSettingsStore store(path, logger());
    EXPECT_EQ(store.values(), (Values{{"GirlSelection", 2}, {"isOnMain", true}, {"storeHost", std::string("host")}}));
    ASSERT_EQ(logLines.size(), 6u);
    for (const char* key : {"\"volume\"", "\"nothing\"", "\"list\"", "\"big\"", "\"name\"", "\"odd\\x01key\""}) {
        const auto line = std::find_if(logLines.begin(), logLines.end(),
                                       [&](const std::string& l) { return l.find(key) != std::string::npos; });
        ASSERT_NE(line, logLines.end()) << "no line names " << key;
        EXPECT_NE(line->find(path), std::string::npos) << *line;
    }
    EXPECT_FALSE(fs::exists(path + ".corrupt"));

    // A key written twice by hand: the last value counts.
    logLines.clear();
    writeFile(path, R"({"volume": 1, "volume": 2, "GirlSelection": 3})");
    EXPECT_EQ(FileSettingsStore(path, logger()).values(), (Values{{"volume", 2}, {"GirlSelection", 3}}));
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(SettingsFileTest, SetAsideFilesAreNumberedAndTheNewestFiveKept) {
    for (int n = 1; n <= 7; ++n) {
        writeFile(path, "not json " + std::to_string(n));
        FileSettingsStore store(path, logger());
        EXPECT_TRUE(store.values().empty());
    }
    // Set aside in turn as .corrupt, .corrupt.2 … .corrupt.7; the two oldest are gone.
    EXPECT_FALSE(fs::exists(path + ".corrupt"));
    EXPECT_FALSE(fs::exists(path + ".corrupt.2"));
    for (int n = 3; n <= 7; ++n) EXPECT_EQ(readFile(path + ".corrupt." + std::to_string(n)), "not json " + std::to_string(n));
    EXPECT_EQ(logLines.size(), 7u);
    EXPECT_NE(logLines.back().find(path + ".corrupt.7"), std::string::npos) << logLines.back();
}

TEST_F(SettingsFileTest, AFileOverOneMebibyteIsSetAsideAsNotOurs) {
    const std::string big = "{\"GirlSelection\": 1, \"pad\": \"" + std::string(1 << 20, 'x') + "\"}";
    writeFile(path, big);
    FileSettingsStore store(path, logger());
    EXPECT_TRUE(store.values().empty());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("1 MiB"), std::string::npos) << logLines[0];
    EXPECT_TRUE(readFile(path + ".corrupt") == big);
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadIsLeftAsItIsAndChangesStayInMemory) {
    const std::string kept = R"({"GirlSelection": 2})";
    struct Row {
        const char* name;
        std::function<void()> make;   // puts the unreadable thing at `path`
        const char* reason;
    };
    const std::vector<Row> rows = {
        {"a link that loops", [&] { fs::create_symlink(path, path); }, "Too many levels of symbolic links"},
        {"no permission", [&] {
             writeFile(path, kept);
             fs::permissions(path, fs::perms::none);
         }, "Permission denied"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        fs::remove(path);
        logLines.clear();
        r.make();
        // Root reads any file: the permission case runs as nobody in a child.
        const bool asNobody = std::string(r.name) == "no permission" && ::getuid() == 0;
        if (asNobody) {
            fs::permissions(dir, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
            int out[2];
            ASSERT_EQ(::pipe(out), 0);
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(out[0]);
                if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(9);
                std::string said;
                {
                    FileSettingsStore store(path, [&](const std::string& l) { said += l + "\n"; });
                    if (!store.values().empty()) ::_exit(3);
                    store.setInt("GirlSelection", 4);
                    store.flush();
                    if (store.getInt("GirlSelection") != 4) ::_exit(4);
                }
                if (::write(out[1], said.data(), said.size()) < 0) ::_exit(5);
                ::_exit(0);
            }
            ::close(out[1]);
            char buf[4096];
            std::string said;
            for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) said.append(buf, size_t(n));
            ::close(out[0]);
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            ASSERT_TRUE(WIFEXITED(status));
            ASSERT_EQ(WEXITSTATUS(status), 0);
            if (!said.empty()) said.pop_back();
            logLines.push_back(said);
        } else {
            FileSettingsStore store(path, logger());
            EXPECT_TRUE(store.values().empty());
            store.setInt("GirlSelection", 4);
            store.flush();
            EXPECT_EQ(store.getInt("GirlSelection"), 4);
        }
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(r.reason), std::string::npos) << logLines[0];
        EXPECT_FALSE(fs::exists(path + ".corrupt")) << "an unreadable file is not corrupt";
        if (fs::is_symlink(path)) continue;
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(readFile(path), kept) << "the file was overwritten";
    }
}

TEST_F(SettingsFileTest, AFailingSaveIsSaidOnceAndRetriedLessAndLessOften) {
    // A save fails from frame 0 until the fault is cleared after `clearAfter` frames; it next
    // goes through at the retry after that: retries come 30, 60, 120 … frames apart, at most 1800.
    struct Fault {
        const char* name;
        std::function<void()> make, clear;
    };
    std::optional<testing_support::FullDisk> full;
    const std::vector<Fault> faults = {
        {"full disk", [&] { full.emplace(16); }, [&] { full.reset(); }},
        {"folder replaced by a file", [&] {
             fs::remove_all(dir);
             writeFile(dir.string(), "x");
         }, [&] { fs::remove(dir); }},
    };
    const std::vector<std::pair<int, int>> clearAfterSavedAt = {{1, 30}, {100, 210}, {2000, 3690}};
    for (const Fault& f : faults) {
        for (const auto& [clearAfter, savedAt] : clearAfterSavedAt) {
            SCOPED_TRACE(std::string(f.name) + ", cleared after " + std::to_string(clearAfter));
            fs::remove_all(dir);
            fs::create_directories(dir);
            logLines.clear();
            FileSettingsStore store(path, logger());
            store.setDeferred(true);
            store.setInt("GirlSelection", 1);
            store.flush();
            f.make();
            int saved = -1;
            for (int frame = 0; frame < 4000 && saved < 0; ++frame) {
                if (frame == clearAfter) f.clear();
                store.setInt("GirlSelection", frame + 2);   // a write every frame, as the gate makes
                store.flush();
                if (frame >= clearAfter && readFile(path).find(std::to_string(frame + 2)) != std::string::npos) saved = frame;
            }
            if (full) f.clear();
            EXPECT_EQ(saved, savedAt);
            ASSERT_EQ(logLines.size(), 2u);
            EXPECT_NE(logLines[0].find("could not save " + path), std::string::npos) << logLines[0];
            EXPECT_NE(logLines[1].find("works again"), std::string::npos) << logLines[1];
            EXPECT_TRUE(tempFilesIn(dir).empty());
        }
    }
}

TEST_F(SettingsFileTest, LeftoverTempFilesAreRemovedOnOpen) {
    FileSettingsStore(path, logger()).setInt("a", 1);
    // This imitates a writer that died halfway. Its value 2 must not replace the 1 in the real
    // file.
    writeFile(path + ".tmp.abc123", "{\"a\": 2, \"half");
    writeFile(path + ".tmp.ZZZZZZ", "");
    // The name has the same pattern but belongs to another file, so opening this store must leave
    // it alone.
    std::string unrelated = (dir / "other.json.tmp.123456").string();
    writeFile(unrelated, "keep me");

    FileSettingsStore store(path, logger());
    EXPECT_EQ(store.values(), (Values{{"a", 1}}));
    EXPECT_TRUE(logLines.empty());
    EXPECT_FALSE(fs::exists(path + ".tmp.abc123"));
    EXPECT_FALSE(fs::exists(path + ".tmp.ZZZZZZ"));
    EXPECT_TRUE(fs::exists(unrelated));
}

TEST_F(SettingsFileTest, ASaveOfWhatTheFileHoldsLeavesItAsItIs) {
    auto inode = [&] {
        struct stat st{};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    FileSettingsStore store(path, logger());
    store.setDeferred(true);
    store.setBool("touchState", true);
    store.flush();
    const ino_t saved = inode();
    const std::string text = readFile(path);

    // Closed and opened again within one frame: the file already says so.
    store.setBool("touchState", false);
    store.setBool("touchState", true);
    store.flush();
    EXPECT_EQ(inode(), saved) << "the file was rewritten with the bytes it held";

    store.setBool("touchState", false);
    store.flush();
    EXPECT_NE(inode(), saved);
    EXPECT_NE(readFile(path).find("\"touchState\": false"), std::string::npos);

    // Someone else wrote the file: the same bytes as ours last time are saved again.
    store.setBool("touchState", true);
    store.flush();
    writeFile(path, "{}");
    store.setBool("touchState", false);
    store.setBool("touchState", true);
    store.flush();
    EXPECT_EQ(readFile(path), text);

    // A reopened store knows what it read.
    {
        FileSettingsStore reopened(path, logger());
        const ino_t read = inode();
        reopened.setBool("touchState", true);
        EXPECT_EQ(inode(), read);
    }
    EXPECT_TRUE(logLines.empty());

    // A changed value that cannot be written is still said, and saved once the disk has room.
    {
        testing_support::FullDisk full(16);
        store.setInt("GirlSelection", 3);
        store.flush();
    }
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("could not save " + path), std::string::npos) << logLines[0];
    EXPECT_EQ(FileSettingsStore(path).getInt("GirlSelection", -1), -1);
    for (int frame = 0; frame < 30; ++frame) store.flush();
    EXPECT_EQ(FileSettingsStore(path).getInt("GirlSelection", -1), 3);
}

// Text the crash loop writes next to counter i; length and content vary with i so a mix-up shows.
std::string crashText(int i) {
    return "n=" + std::to_string(i) + " " + std::string(40 + i % 300, static_cast<char>('a' + i % 26)) + " 🌼";
}

TEST_F(SettingsFileTest, DeferredWritesReachTheFileTogetherAtTheFlush) {
    {
        FileSettingsStore store(path, logger());
        store.setDeferred(true);
        store.setInt("a", 1);
        store.setString("b", "two");
        EXPECT_FALSE(std::filesystem::exists(path)) << "nothing is saved before the flush";
        store.flush();
        // A second store reads the file while the first is still open, so flush itself must have
        // saved both values.
        FileSettingsStore reader(path, logger());
        EXPECT_EQ(reader.getInt("a"), 1);
        EXPECT_EQ(reader.getString("b"), "two");
        store.setInt("a", 3);   // pending when the store goes away
    }
    FileSettingsStore reopened(path, logger());
    // There was no flush after the 3 was set, so the store must have saved it while being
    // destroyed.
    EXPECT_EQ(reopened.getInt("a"), 3);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SettingsFileTest, KilledWriterAlwaysLeavesCompleteConsistentFile) {
    {
        // Gives the first child a matching pair to start from, so the consistency check holds from
        // the first round on.
        FileSettingsStore seed(path, logger());
        seed.setInt("counter", 0);
        seed.setString("text", crashText(0));
    }
    std::random_device rd;
    // The seed appears in the failure trace, so the same sequence of delays can be used again.
    const unsigned seed = rd();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayUs(0, 4000);

    int last = 0;
    for (int kill = 0; kill < 40; ++kill) {
        // The child sends one byte through this pipe after its first full pair of writes, and the
        // parent waits for it before starting the delay.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            // The text of i goes first and counter i second, so the file always holds
            // the text of counter or of counter + 1, also across a kill and restart.
            FileSettingsStore store(path, [](const std::string&) { ::_exit(3); });
            // Each child carries on from what the killed one before it left in the file.
            int start = store.getInt("counter", -1);
            // The long range makes it likely that the kill lands during a write. A child that does
            // finish first exits with 0, which is accepted below.
            for (int i = start + 1; i < start + 20000; ++i) {
                store.setString("text", crashText(i));
                store.setInt("counter", i);
                // Kills come only after one whole write, so a slow, loaded disk still makes progress.
                char byte = 1;
                // The child's exit codes tell its failures apart: 3 when the store logged
                // anything, 4 when the pipe write failed.
                if (i == start + 1 && ::write(ready[1], &byte, 1) != 1) ::_exit(4);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        // The parent has closed its own write end by now, so if the child dies early, read returns
        // 0 instead of waiting forever.
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "child died before writing";
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(delayUs(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        // Waiting here ensures that the writer is gone before the file is examined.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // Death by the signal isn't an exit, so it passes, as does a normal end with 0.
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "child exit " << WEXITSTATUS(status);

        SCOPED_TRACE("kill " + std::to_string(kill));
        // The file is examined before a store opens it, because opening may move a bad file aside.
        struct stat st{};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        ASSERT_GT(st.st_size, 0);
        FileSettingsStore check(path, logger());
        ASSERT_TRUE(logLines.empty()) << logLines.front();
        ASSERT_EQ(check.values().size(), 2u);
        int counter = check.getInt("counter", -1);
        std::string text = check.getString("text");
        // A value that an earlier round found on disk must not be lost again, so the counter can't
        // go back.
        ASSERT_GE(counter, last);
        // If the kill falls between the two writes for 8, the file holds counter 7 with the text
        // of 8. Any other pairing means that a save was torn or lost.
        ASSERT_TRUE(text == crashText(counter) || text == crashText(counter + 1))
            << "counter " << counter << " text " << text;
        last = counter;
    }
    // Guards against a loop that passes without the writers having saved anything.
    EXPECT_GT(last, 0) << "the writers never got a write through";
}

}  // namespace
}  // namespace engine
