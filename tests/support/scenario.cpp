#include "tests/support/scenario.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <vector>

namespace testing_support {

namespace fs = std::filesystem;

namespace {

/// The scratch folders this process made, removed when it ends, so that runs do not fill the
/// temporary folder (VM_KEEP_TEST_DIRS=1 keeps them to look at). A forked child that exits
/// normally must not remove its parent's folders, hence the owner's pid.
class ScratchFolders {
public:
    void add(const fs::path& p) {
        std::lock_guard lock(mutex_);
        paths_.push_back(p);
    }
    ~ScratchFolders() {
        if (getpid() != owner_ || std::getenv("VM_KEEP_TEST_DIRS")) return;
        std::error_code ec;
        for (const auto& p : paths_) fs::remove_all(p, ec);
    }

private:
    pid_t owner_ = getpid();
    std::mutex mutex_;
    std::vector<fs::path> paths_;
};

ScratchFolders& scratchFolders() {
    static ScratchFolders folders;
    return folders;
}

}  // namespace

std::string freshDir(const std::string& tag) {
    static std::atomic<int> counter{0};
    const fs::path p = fs::temp_directory_path() /
                       ("vm-" + tag + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    fs::remove_all(p, ec);
    fs::create_directories(p, ec);
    scratchFolders().add(p);
    return p.string();
}

std::vector<json_t*> Run::all(const std::string& ev) const {
    std::vector<json_t*> out;
    for (const auto& e : events)
        if (str(e.get(), "ev") == ev) out.push_back(e.get());
    return out;
}

// An absent field reads as "", so a search for the value "" also matches events that lack the
// field.
long Run::indexOf(const std::string& ev, const std::string& field, const std::string& value) const {
    for (size_t i = 0; i < events.size(); ++i) {
        json_t* e = events[i].get();
        if (str(e, "ev") != ev) continue;
        if (field.empty() || str(e, field.c_str()) == value) return long(i);
    }
    return -1;
}

json_t* Run::first(const std::string& ev, const std::string& field, const std::string& value) const {
    const long i = indexOf(ev, field, value);
    return i < 0 ? nullptr : events[size_t(i)].get();
}

json_t* Run::lastTree() const {
    auto trees = all("tree");
    return trees.empty() ? nullptr : json_object_get(trees.back(), "root");
}

long frameOf(json_t* event) { return long(json_integer_value(json_object_get(event, "f"))); }

std::string str(json_t* obj, const char* field) {
    json_t* v = obj ? json_object_get(obj, field) : nullptr;
    return json_is_string(v) ? json_string_value(v) : "";
}

static json_t* findBelow(json_t* from, const std::string& name) {
    std::deque<json_t*> queue{from};
    while (!queue.empty()) {
        json_t* n = queue.front();
        queue.pop_front();
        json_t* kids = json_object_get(n, "children");
        size_t i;
        json_t* c;
        json_array_foreach(kids, i, c) {
            if (str(c, "name") == name) return c;
            queue.push_back(c);
        }
    }
    return nullptr;
}

// Each segment may lie at any depth below the previous match. The first match is final: for "a/b",
// only the first "a" found is searched for "b".
json_t* findNode(json_t* root, const std::string& path) {
    json_t* at = root;
    size_t start = 0;
    while (at) {
        const size_t slash = path.find('/', start);
        at = findBelow(at, path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

}  // namespace testing_support
