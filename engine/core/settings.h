#pragma once
// Persistent key-value settings: typed reads with defaults, a write observer, and an atomic JSON file backend.

#include <functional>
#include <map>
#include <string>
#include <variant>

struct stat;

namespace engine {

/// A stored value: bool, int or string.
using SettingValue = std::variant<bool, int, std::string>;

/// Persistent key-value store of the game's settings and process-wide flags.
/// Not thread-safe: use it from one thread.
class SettingsStore {
public:
    /// Called after every write: key and the new value.
    using WriteObserver = std::function<void(const std::string& key, const SettingValue& value)>;

    virtual ~SettingsStore() = default;

    /// Reads return `def` when the key is absent or holds another type.
    bool getBool(const std::string& key, bool def = false) const;
    int getInt(const std::string& key, int def = 0) const;
    std::string getString(const std::string& key, const std::string& def = "") const;

    /// Writes replace value and type, persist when the value changed, then notify the observer
    /// (also when nothing changed).
    void setBool(const std::string& key, bool v);
    void setInt(const std::string& key, int v);
    void setString(const std::string& key, const std::string& v);

    /// Every key the store holds, in key order.
    const std::map<std::string, SettingValue>& values() const;

    /// Replaces the observer; an empty function removes it.
    void setWriteObserver(WriteObserver o);
    /// Makes the writes still pending durable; stores that save at once have none.
    virtual void flush() {}

protected:
    /// Persists the whole map after a write; false when the disk write failed (the value stays in memory).
    virtual bool persist(const std::map<std::string, SettingValue>& values) = 0;

    /// Seeds the map without persisting or notifying (for loading).
    void adopt(std::map<std::string, SettingValue> values);

private:
    void write(const std::string& key, SettingValue value);

    std::map<std::string, SettingValue> values_;
    WriteObserver observer_;
    bool persisted_ = false;     // the last save succeeded
    size_t persistedKeys_ = 0;   // keys the map held then
};

/// Keeps the settings in memory only (tests).
class MemorySettingsStore : public SettingsStore {
protected:
    bool persist(const std::map<std::string, SettingValue>&) override { return true; }
};

/// Keeps the settings in one JSON file; each save replaces the file atomically, written into the
/// file's previous version (path.previous), which then trades places with it. A save whose bytes
/// the file already holds leaves it as it is.
/// Strings are saved as JSON strings, or as {"hex": "..."} when they are not valid UTF-8.
/// A key that is not valid UTF-8 or holds a NUL byte lives in memory only.
class FileSettingsStore : public SettingsStore {
public:
    /// Opens (or starts) the store at path; every problem is one line in `log` naming the file.
    /// A key whose value the store does not keep is dropped alone. A file that is not a JSON
    /// object, or is not ours (a directory, over 1 MiB), is moved aside as path.corrupt,
    /// .corrupt.2, … (the newest five kept) and the store starts empty. A file that cannot be
    /// read is left as it is and the store keeps its changes in memory only.
    explicit FileSettingsStore(std::string path, std::function<void(const std::string&)> log = {});

    const std::string& path() const;
    /// Deferred: writes are saved together at the next flush() (the engine flushes once a frame),
    /// each save still atomic, so a kill leaves the values of the last flush. Off: every write saves.
    void setDeferred(bool on);
    /// Called once a frame. A save that fails is said once with its reason and tried again after
    /// 30 frames, then twice as long each time up to once every 1800 frames; its recovery is said too.
    void flush() override;
    /// Saves what is still pending, back-off or not.
    ~FileSettingsStore() override;

protected:
    bool persist(const std::map<std::string, SettingValue>& values) override;

private:
    bool save(const std::map<std::string, SettingValue>& values, std::string& error);
    void attemptSave();
    void load();
    void setAside(const std::string& problem);
    void removeStaleTemps() const;
    void report(const std::string& line) const;
    void remember(std::string bytes, const struct stat& st);
    bool fileIsAsRemembered() const;

    // What the file held when this store last read or wrote it, to know when it still does.
    struct FileId {
        unsigned long long dev = 0, ino = 0;
        long long size = -1, mtimeS = 0, mtimeNs = 0, ctimeS = 0, ctimeNs = 0;
        bool operator==(const FileId&) const = default;
    };

    std::string path_;
    std::function<void(const std::string&)> log_;
    bool deferred_ = false;
    bool pending_ = false;
    bool memoryOnly_ = false;    // the file on disk must not be replaced
    bool failing_ = false;       // the last save failed
    int failedAttempts_ = 0;
    int framesToRetry_ = 0;
    std::string skippedKeys_;    // keys last left out of the file, as said in the log
    std::string onDisk_;         // empty: unknown
    FileId onDiskId_;
};

}  // namespace engine
