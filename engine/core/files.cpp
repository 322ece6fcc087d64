/*
 * Turns asset names into full paths and reads whole files from them. read goes through resolve,
 * which answers from a map of earlier results and falls back to find for the disk lookup. Adding a
 * search path empties that map, so later lookups see the new folder.
 */
#include "engine/core/files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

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

std::string Files::find(const std::string& name) const {
    std::error_code ec;
    auto isFile = [&](const fs::path& p) { return fs::is_regular_file(p, ec); };
    const fs::path given(name);
    if (given.is_absolute()) return isFile(given) ? name : "";
    // Asset names never climb out of the asset root.
    for (const auto& part : given)
        if (part == "..") return "";
    if (isFile(fs::path(root_) / given)) return (fs::path(root_) / given).string();
    for (const std::string& dir : paths_) {
        const fs::path p = fs::path(root_) / dir / given;
        if (isFile(p)) return p.string();
    }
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
