/*
 * Turns a script text into a finished run of the game: the script goes into a scratch folder, a
 * shell command starts the binary on it, and the trace it leaves there is parsed line by line into
 * events. The scratch folder is removed before runScript returns, so whatever a test reads must be
 * in the Run by then. The query functions work on those events and hand out borrowed pointers,
 * valid only while the events that own them live.
 */
#include "tests/support/scenario.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace fs = std::filesystem;

std::string freshDir(const std::string& tag) {
    static std::atomic<int> counter{0};
    const fs::path p = fs::temp_directory_path() /
                       ("vm-" + tag + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    fs::remove_all(p, ec);
    fs::create_directories(p, ec);
    return p.string();
}

static std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Closes the quote, adds an escaped one and reopens it, so a'b reaches the shell as 'a'\''b'.
static std::string quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

Run runScript(const std::string& script, const std::string& dataDir, const std::string& extra) {
    const std::string work = freshDir("run");
    // The default data folder lies inside the scratch folder and goes with it; a folder given by
    // the caller stays, so a later run can start from its contents.
    const std::string data = dataDir.empty() ? work + "/data" : dataDir;
    {
        // The temporary stream closes at the end of this statement, so the script is written out
        // before the game starts.
        std::ofstream(work + "/script.txt") << script;
    }
    const std::string cmd = quote(VM_BINARY) + " --headless --script " + quote(work + "/script.txt") + " --trace " +
                            quote(work + "/trace.jsonl") + " --data-dir " + quote(data) + " --assets " +
                            quote(VM_ASSET_DIR) + " " + extra + " 2> " + quote(work + "/stderr.txt");
    Run run;
    const int raw = std::system(cmd.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.stderrText = readFile(work + "/stderr.txt");
    std::istringstream lines(readFile(work + "/trace.jsonl"));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        json_error_t err;
        json_t* j = json_loads(line.c_str(), 0, &err);
        // A line that does not parse is skipped. The shared pointer takes over the reference
        // json_loads returned.
        if (j) run.events.emplace_back(j, json_decref);
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    return run;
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
