#include "engine/core/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <sys/stat.h>

namespace engine {

namespace fs = std::filesystem;

Files::Files(std::string assetRoot, std::string dataDir) : root_(std::move(assetRoot)), dataDir_(std::move(dataDir)) {
    std::error_code ec;
    if (!dataDir_.empty()) fs::create_directories(dataDir_, ec);
}

void Files::addSearchPath(std::string dir) {
    paths_.push_back(std::move(dir));
    // Misses are remembered as "" too, so without this a name that failed before would stay absent
    // although the new folder holds it.
    resolved_.clear();
}

std::string Files::resolve(const std::string& name) const {
    if (name.empty()) return "";
    if (auto it = resolved_.find(name); it != resolved_.end()) return it->second;
    std::string path = find(name);
    resolved_.emplace(name, path);
    return path;
}

namespace {

// a / b as std::filesystem joins them, in plain strings: every picture and layout name passes here.
std::string joined(const std::string& a, const std::string& b) {
    if (!b.empty() && b.front() == '/') return b;
    if (a.empty() || a.back() == '/') return a + b;
    return a + "/" + b;
}

bool isFile(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string Files::find(const std::string& name) const {
    if (name.front() == '/') return isFile(name) ? name : "";
    // Asset names never climb out of the asset root.
    for (size_t from = 0; from <= name.size();) {
        const size_t end = std::min(name.find('/', from), name.size());
        if (name.compare(from, end - from, "..") == 0) return "";
        from = end + 1;
    }
    if (std::string p = joined(root_, name); isFile(p)) return p;
    for (const std::string& dir : paths_)
        if (std::string p = joined(joined(root_, dir), name); isFile(p)) return p;
    return "";
}

std::optional<std::string> Files::read(const std::string& name) const {
    const std::string path = resolve(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // An empty file inserts no characters, which sets the failbit on ss and not on in, so the
    // result is an empty string rather than nullopt.
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

}  // namespace engine
