#include "engine/core/settings.h"

#include "engine/core/atomic_file.h"
#include "engine/core/printable.h"

#include <jansson.h>

#include <cerrno>
#include <climits>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/json_util.h"

namespace engine {

// ---- SettingsStore ----

namespace {

// Null both for an absent key and for a value of another type, so getInt() on a stored string
// returns the default.
template <typename T>
const T* find(const std::map<std::string, SettingValue>& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

bool SettingsStore::getBool(const std::string& key, bool def) const {
    const bool* v = find<bool>(values_, key);
    return v ? *v : def;
}

int SettingsStore::getInt(const std::string& key, int def) const {
    const int* v = find<int>(values_, key);
    return v ? *v : def;
}

std::string SettingsStore::getString(const std::string& key, const std::string& def) const {
    const std::string* v = find<std::string>(values_, key);
    return v ? *v : def;
}

void SettingsStore::setBool(const std::string& key, bool v) { write(key, v); }
void SettingsStore::setInt(const std::string& key, int v) { write(key, v); }
void SettingsStore::setString(const std::string& key, const std::string& v) { write(key, v); }

const std::map<std::string, SettingValue>& SettingsStore::values() const { return values_; }

void SettingsStore::setWriteObserver(WriteObserver o) { observer_ = std::move(o); }

// Replaces the whole map without persisting it or calling the observer; load() uses it for values
// that came from the file.
void SettingsStore::adopt(std::map<std::string, SettingValue> values) { values_ = std::move(values); }

void SettingsStore::write(const std::string& key, SettingValue value) {
    // Indexing inserts a default value for a new key, which may equal the value being set. The
    // size comparison catches that case: with 3 keys at the last persist and 4 now, the write
    // counts as a change.
    SettingValue& slot = values_[key];
    const bool changed = slot != value || values_.size() != persistedKeys_;
    slot = value;
    // Rewriting an unchanged value leaves the file as it is, unless the last save failed.
    // A failed persist is reported by the backend; the value still counts in memory.
    if (changed || !persisted_) {
        // The count is updated even after a failure; persisted_ being false is what makes the next
        // write try again.
        persisted_ = persist(values_);
        persistedKeys_ = values_.size();
    }
    if (observer_) {
        // Copy: the observer may replace itself or write again from inside the call.
        WriteObserver o = observer_;
        o(key, value);
    }
}

// ---- FileSettingsStore ----

namespace {

namespace fs = std::filesystem;

std::string errnoText(int err) { return std::strerror(err); }

// A bare file name has an empty parent, and the calls that open the directory need a real name.
std::string directoryOf(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

std::string baseNameOf(const std::string& path) { return fs::path(path).filename().string(); }

const char* jsonTypeName(const json_t* j) {
    switch (json_typeof(j)) {
        case JSON_OBJECT: return "an object";
        case JSON_ARRAY: return "an array";
        case JSON_STRING: return "a string";
        case JSON_INTEGER: return "an integer";
        case JSON_REAL: return "a real number";
        case JSON_TRUE:
        case JSON_FALSE: return "a boolean";
        case JSON_NULL: return "null";
    }
    return "an unknown value";
}

std::string toHex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, so bytes from 0x80 up do not index digits with a negative number; 0xe9 becomes
    // "e9".
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 0xf];
    }
    return out;
}

std::optional<std::string> fromHex(const char* text, size_t len) {
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Two digits make one byte, so an odd length is rejected, as is a non-hex character; nothing
    // is decoded in part.
    if (len % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(len / 2);
    for (size_t i = 0; i < len; i += 2) {
        int hi = nibble(text[i]), lo = nibble(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi << 4 | lo);
    }
    return out;
}

// Strings go out as JSON strings; bytes that are not UTF-8 cannot, so they are wrapped as hex.
json_t* encode(const SettingValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return json_boolean(*b);
    if (const int* i = std::get_if<int>(&value)) return json_integer(*i);
    const std::string& s = std::get<std::string>(value);
    // Jansson returns null for text that is not UTF-8. The single byte 0xff therefore goes out as
    // {"hex": "ff"}, which decode() turns back into the byte.
    if (json_t* j = json_stringn(s.data(), s.size())) return j;
    json_t* wrapped = json_object();
    json_object_set_new(wrapped, "hex", json_string(toHex(s).c_str()));
    return wrapped;
}

std::optional<SettingValue> decode(const json_t* j) {
    // Built in place: moving a variant temporary into the optional trips gcc's maybe-uninitialized.
    using Out = std::optional<SettingValue>;
    if (json_is_boolean(j)) return Out(std::in_place, std::in_place_type<bool>, json_is_true(j));
    if (json_is_integer(j)) {
        json_int_t v = json_integer_value(j);
        if (v < INT_MIN || v > INT_MAX) return std::nullopt;
        return Out(std::in_place, std::in_place_type<int>, static_cast<int>(v));
    }
    if (json_is_string(j))
        return Out(std::in_place, std::in_place_type<std::string>, json_string_value(j), json_string_length(j));
    if (json_is_object(j) && json_object_size(j) == 1) {
        const json_t* hex = json_object_get(j, "hex");
        if (!json_is_string(hex)) return std::nullopt;
        if (auto bytes = fromHex(json_string_value(hex), json_string_length(hex))) return SettingValue(*bytes);
    }
    return std::nullopt;
}

// A settings file of ours is a few kilobytes; anything this large is something else.
constexpr off_t kLargestFile = 1 << 20;
// Set-aside files kept: the newest few, so a recurring fault cannot fill the disk.
constexpr int kSetAsideKept = 5;
// Retries of a failing save: after 1 s, then twice as long each time, at most once a minute.
constexpr int kFirstRetryFrames = 30;
constexpr int kLongestRetryFrames = 60 * 30;

// What reading the file gave.
struct ReadOutcome {
    enum Kind { Missing, Read, Unreadable, NotOurs } kind = Missing;
    std::string text;      // Read
    std::string problem;   // Unreadable, NotOurs
    struct stat st{};      // Read: the file that was read
};

// Reads a whole regular file. A read error is not the file's fault: it is Unreadable and left
// alone; a directory, a device or a huge file in its place is NotOurs.
ReadOutcome readFile(const std::string& path) {
    ReadOutcome out;
    // O_NONBLOCK so a FIFO in the file's place cannot hang the open.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT) out = {ReadOutcome::Unreadable, "", "cannot be opened (" + errnoText(errno) + ")"};
        return out;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        out = {ReadOutcome::Unreadable, "", "cannot be examined (" + errnoText(errno) + ")"};
    } else if (S_ISDIR(st.st_mode)) {
        out = {ReadOutcome::NotOurs, "", "is a directory"};
    } else if (!S_ISREG(st.st_mode)) {
        out = {ReadOutcome::NotOurs, "", "is not a regular file"};
    } else if (st.st_size > kLargestFile) {
        out = {ReadOutcome::NotOurs, "", "is " + std::to_string(st.st_size) + " bytes, larger than a settings file of ours (1 MiB)"};
    } else {
        std::string text;
        char buf[8192];
        out.kind = ReadOutcome::Read;
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                out = {ReadOutcome::Unreadable, "", "cannot be read (" + errnoText(errno) + ")"};
                break;
            }
            if (n == 0) break;
            text.append(buf, static_cast<size_t>(n));
            if (text.size() > size_t(kLargestFile)) {   // grew while we read
                out = {ReadOutcome::NotOurs, "", "is larger than a settings file of ours (1 MiB)"};
                break;
            }
        }
        if (out.kind == ReadOutcome::Read) {
            out.text = std::move(text);
            out.st = st;
        }
    }
    ::close(fd);
    return out;
}

// A JSON value for a log line: its type and, for a short one, its text.
std::string describe(const json_t* value) {
    std::string out = jsonTypeName(value);
    std::unique_ptr<char, decltype(&free)> text(json_dumps(value, JSON_COMPACT | JSON_ENCODE_ANY), &free);
    if (text) out += " " + printable(text.get(), 80);
    return out;
}

}  // namespace

FileSettingsStore::FileSettingsStore(std::string path, std::function<void(const std::string&)> log)
    : path_(std::move(path)), log_(std::move(log)) {
    load();
}

const std::string& FileSettingsStore::path() const { return path_; }

void FileSettingsStore::report(const std::string& line) const {
    if (log_) log_(line);
}

void FileSettingsStore::load() {
    std::error_code ec;
    fs::create_directories(directoryOf(path_), ec);
    if (ec) {
        report("settings: " + path_ + ": cannot create its directory (" + ec.message() + "); starting empty");
        return;
    }
    removeStaleTemps();

    ReadOutcome file = readFile(path_);
    if (file.kind == ReadOutcome::Missing) return;
    if (file.kind == ReadOutcome::Unreadable) {
        // Perhaps only for now (permissions, a failing disk): the file may still hold good values.
        memoryOnly_ = true;
        report("settings: " + path_ + " " + file.problem +
               "; playing on with defaults, changes kept in memory only, the file left as it is");
        return;
    }
    std::string problem = file.problem;
    if (file.kind == ReadOutcome::Read) {
        json_error_t err;
        JsonPtr root(json_loadb(file.text.data(), file.text.size(), JSON_REJECT_DUPLICATES | JSON_ALLOW_NUL, &err));
        if (!root && std::strstr(err.text, "duplicate object key")) {
            // Still an object of ours, written by hand: the last of each key counts, as a reader expects.
            root.reset(json_loadb(file.text.data(), file.text.size(), JSON_ALLOW_NUL, &err));
            if (root) report("settings: " + path_ + ": a key appears twice; its last value is kept");
        }
        if (!root) {
            problem = "is not valid JSON (line " + std::to_string(err.line) + ", column " +
                      std::to_string(err.column) + ": " + printable(err.text) + ")";
        } else if (!json_is_object(root.get())) {
            problem = std::string("holds ") + jsonTypeName(root.get()) + " instead of an object";
        } else {
            std::map<std::string, SettingValue> loaded;
            const char* key;
            size_t keyLen;
            json_t* value;
            json_object_keylen_foreach(root.get(), key, keyLen, value) {
                // One odd value costs only itself.
                if (std::optional<SettingValue> v = decode(value)) {
                    loaded.emplace(std::string(key, keyLen), std::move(*v));
                } else {
                    report("settings: " + path_ + ": dropped key \"" + printable({key, keyLen}) +
                           "\": it holds " + describe(value) + ", which the store does not keep");
                }
            }
            adopt(std::move(loaded));
            remember(file.text, file.st);
            return;
        }
    }
    setAside(problem);
}

// Moves the file to path.corrupt, .corrupt.2, …: a new one never replaces an earlier one, and
// only the newest few are kept.
void FileSettingsStore::setAside(const std::string& problem) {
    const std::string base = path_ + ".corrupt";
    const std::string dir = directoryOf(path_);
    const std::string stem = baseNameOf(base);
    // The number of each set-aside file there is: ".corrupt" is 1.
    auto numberOf = [&](const std::string& name) -> long {
        if (name == stem) return 1;
        if (name.size() <= stem.size() + 1 || name.compare(0, stem.size() + 1, stem + ".") != 0) return 0;
        const std::string digits = name.substr(stem.size() + 1);
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos || digits[0] == '0') return 0;
        return std::stol(digits);
    };
    auto nameOf = [&](long n) { return n == 1 ? base : base + "." + std::to_string(n); };
    std::vector<long> taken;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d))
            if (long n = numberOf(e->d_name)) taken.push_back(n);
        ::closedir(d);
    }
    long next = taken.empty() ? 1 : *std::max_element(taken.begin(), taken.end()) + 1;
    int moved = -1;
    int err = 0;
    for (int tries = 0; tries < 100; ++tries, ++next) {
        moved = renameNoReplace(path_.c_str(), nameOf(next).c_str());
        err = errno;
        if (moved == 0 || err != EEXIST) break;
    }
    if (moved != 0) {
        // The bad file stays where it is, so saving over it would lose it: keep changes in memory.
        memoryOnly_ = true;
        report("settings: " + path_ + " " + problem + "; could not move it aside to " + nameOf(next) + " (" +
               errnoText(err) + "), playing on with defaults, changes kept in memory only");
        return;
    }
    for (long n : taken)
        if (n <= next - kSetAsideKept) ::unlink(nameOf(n).c_str());
    report("settings: " + path_ + " " + problem + "; kept aside as " + nameOf(next) + ", starting empty");
}

// A temporary file left behind was cut off by a kill before its rename.
void FileSettingsStore::removeStaleTemps() const {
    std::string dir = directoryOf(path_);
    std::string prefix = baseNameOf(atomicTempPrefix(path_));
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    while (dirent* e = ::readdir(d)) {
        if (std::strncmp(e->d_name, prefix.c_str(), prefix.size()) == 0) ::unlinkat(::dirfd(d), e->d_name, 0);
    }
    ::closedir(d);
}

FileSettingsStore::~FileSettingsStore() {
    // One last try whatever the back-off says: what is not saved now is lost.
    if (pending_ && !memoryOnly_) attemptSave();
}

void FileSettingsStore::setDeferred(bool on) {
    deferred_ = on;
    if (!on) flush();
}

void FileSettingsStore::flush() {
    if (!pending_ || memoryOnly_) return;
    if (failing_ && --framesToRetry_ > 0) return;
    attemptSave();
}

bool FileSettingsStore::persist(const std::map<std::string, SettingValue>&) {
    if (memoryOnly_) return true;
    pending_ = true;
    // A failing disk is tried again only when the back-off says so, deferred or not.
    if (!deferred_ && !failing_) attemptSave();
    return true;
}

void FileSettingsStore::attemptSave() {
    std::string error;
    if (save(values(), error)) {
        pending_ = false;
        if (failing_) report("settings: saving " + path_ + " works again");
        failing_ = false;
        failedAttempts_ = 0;
        return;
    }
    if (!failing_)
        report("settings: could not save " + path_ + ": " + error +
               "; changes are kept in memory and saving is tried again less and less often");
    failing_ = true;
    const int shift = std::min(failedAttempts_, 10);
    framesToRetry_ = std::min(kFirstRetryFrames << shift, kLongestRetryFrames);
    ++failedAttempts_;
}

bool FileSettingsStore::save(const std::map<std::string, SettingValue>& values, std::string& error) {
    JsonPtr root(json_object());
    std::string skipped;
    for (const auto& [key, value] : values) {
        // The file must load back, and the parser rejects NUL in keys even where it allows it in strings.
        bool storable = key.find('\0') == std::string::npos &&
                        json_object_setn_new(root.get(), key.data(), key.size(), encode(value)) == 0;
        if (!storable) {
            skipped += skipped.empty() ? "" : ", ";
            skipped += "\"" + printable(key) + "\"";
        }
    }
    std::unique_ptr<char, decltype(&free)> text(json_dumps(root.get(), JSON_INDENT(2)), &free);
    if (!text) {
        error = "JSON encoding failed";
        return false;
    }

    std::string bytes(text.get());
    bytes += '\n';
    // The file already says exactly this when it is still the one we last read or wrote.
    bool saved = bytes == onDisk_ && fileIsAsRemembered();
    if (!saved) {
        const std::string previous = path_ + ".previous";
        saved = replaceFileKeepingPrevious(path_, previous, bytes, &error);
        std::error_code ec;
        if (!saved && !fs::is_directory(directoryOf(path_), ec)) {
            // The folder went away while the game ran: make it again.
            fs::create_directories(directoryOf(path_), ec);
            saved = replaceFileKeepingPrevious(path_, previous, bytes, &error);
        }
        if (!saved) {
            onDisk_.clear();
            return false;
        }
        struct stat st{};
        if (::stat(path_.c_str(), &st) == 0) remember(std::move(bytes), st);
        else onDisk_.clear();
    }

    // Said once for each new set of such keys, not at every save.
    if (skipped != skippedKeys_ && !skipped.empty())
        report("settings: " + path_ + ": keys that are not UTF-8 text kept in memory only: " + skipped);
    skippedKeys_ = skipped;
    return true;
}

void FileSettingsStore::remember(std::string bytes, const struct stat& st) {
    onDisk_ = std::move(bytes);
    onDiskId_ = {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_ctim.tv_sec,
                 st.st_ctim.tv_nsec};
}

// Any other writer changes the file's inode, size or times.
bool FileSettingsStore::fileIsAsRemembered() const {
    struct stat st{};
    if (::stat(path_.c_str(), &st) != 0) return false;
    const FileId now{st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_ctim.tv_sec,
                     st.st_ctim.tv_nsec};
    return now == onDiskId_;
}

}  // namespace engine
