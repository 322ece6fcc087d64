#include "engine/core/settings.h"

#include "engine/core/atomic_file.h"

#include <jansson.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/json_util.h"

namespace engine {

// ---- SettingsStore ----

namespace {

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

void SettingsStore::adopt(std::map<std::string, SettingValue> values) { values_ = std::move(values); }

void SettingsStore::write(const std::string& key, SettingValue value) {
    SettingValue& slot = values_[key];
    const bool changed = slot != value || values_.size() != persistedKeys_;
    slot = value;
    // Rewriting an unchanged value leaves the file as it is, unless the last save failed.
    // A failed persist is reported by the backend; the value still counts in memory.
    if (changed || !persisted_) {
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

// Reads a whole regular file; nullopt with `problem` set when that is not possible.
// ENOENT is the one silent case: `problem` stays empty.
std::optional<std::string> readFile(const std::string& path, std::string& problem) {
    // O_NONBLOCK so a FIFO in the file's place cannot hang the open.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT) problem = "cannot be opened (" + errnoText(errno) + ")";
        return std::nullopt;
    }
    std::optional<std::string> result;
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        problem = "cannot be examined (" + errnoText(errno) + ")";
    } else if (S_ISDIR(st.st_mode)) {
        problem = "is a directory";
    } else if (!S_ISREG(st.st_mode)) {
        problem = "is not a regular file";
    } else {
        std::string text;
        char buf[8192];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                problem = "cannot be read (" + errnoText(errno) + ")";
                break;
            }
            if (n == 0) {
                result = std::move(text);
                break;
            }
            text.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return result;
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

    std::string problem;
    std::optional<std::string> text = readFile(path_, problem);
    std::map<std::string, SettingValue> loaded;
    if (text) {
        json_error_t err;
        JsonPtr root(json_loadb(text->data(), text->size(), JSON_REJECT_DUPLICATES | JSON_ALLOW_NUL, &err));
        if (!root) {
            problem = "is not valid JSON (line " + std::to_string(err.line) + ", column " +
                      std::to_string(err.column) + ": " + err.text + ")";
        } else if (!json_is_object(root.get())) {
            problem = std::string("holds ") + jsonTypeName(root.get()) + " instead of an object";
        } else {
            const char* key;
            size_t keyLen;
            json_t* value;
            json_object_keylen_foreach(root.get(), key, keyLen, value) {
                std::optional<SettingValue> v = decode(value);
                if (!v) {
                    problem = "has an unsupported value (" + std::string(jsonTypeName(value)) + ") for key \"" +
                              std::string(key, keyLen) + "\"";
                    break;
                }
                loaded.emplace(std::string(key, keyLen), std::move(*v));
            }
        }
    }
    if (problem.empty()) {
        adopt(std::move(loaded));
        return;
    }
    // Keep the bad file for inspection; the next write would otherwise replace it.
    std::string aside = path_ + ".corrupt";
    if (std::rename(path_.c_str(), aside.c_str()) == 0) {
        report("settings: " + path_ + " " + problem + "; kept aside as " + aside + ", starting empty");
    } else {
        report("settings: " + path_ + " " + problem + "; could not move it to " + aside + " (" +
               errnoText(errno) + "), starting empty");
    }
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

FileSettingsStore::~FileSettingsStore() { flush(); }

void FileSettingsStore::setDeferred(bool on) {
    deferred_ = on;
    if (!on) flush();
}

void FileSettingsStore::flush() {
    if (pending_ && save(values())) pending_ = false;
}

bool FileSettingsStore::persist(const std::map<std::string, SettingValue>& values) {
    if (!deferred_) return save(values);
    pending_ = true;
    return true;
}

bool FileSettingsStore::save(const std::map<std::string, SettingValue>& values) {
    JsonPtr root(json_object());
    std::string skipped;
    for (const auto& [key, value] : values) {
        // The file must load back, and the parser rejects NUL in keys even where it allows it in strings.
        bool storable = key.find('\0') == std::string::npos &&
                        json_object_setn_new(root.get(), key.data(), key.size(), encode(value)) == 0;
        if (!storable) {
            skipped += skipped.empty() ? "" : ", ";
            skipped += "\"" + toHex(key) + "\" (hex)";
        }
    }
    std::unique_ptr<char, decltype(&free)> text(json_dumps(root.get(), JSON_INDENT(2)), &free);
    if (!text) {
        report("settings: could not save " + path_ + ": JSON encoding failed");
        return false;
    }

    std::string bytes(text.get());
    bytes += '\n';
    std::string error;
    bool saved = writeFileAtomically(path_, bytes, &error);
    std::error_code ec;
    if (!saved && !fs::is_directory(directoryOf(path_), ec)) {
        // The folder went away while the game ran: make it again once.
        fs::create_directories(directoryOf(path_), ec);
        saved = writeFileAtomically(path_, bytes, &error);
    }
    if (!saved) {
        report("settings: could not save " + path_ + ": " + error);
        return false;
    }

    if (!skipped.empty()) {
        report("settings: " + path_ + ": keys that are not UTF-8 text kept in memory only: " + skipped);
        return false;
    }
    return true;
}

}  // namespace engine
