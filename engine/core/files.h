#pragma once
// Finds assets under the asset root through the resource search paths.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Files {
public:
    Files(std::string assetRoot, std::string dataDir);
    const std::string& assetRoot() const { return root_; }
    /// The writable data folder (settings, captures); created if missing.
    const std::string& dataDir() const { return dataDir_; }
    void addSearchPath(std::string dir);
    const std::vector<std::string>& searchPaths() const { return paths_; }
    /// Full path of an asset: the root itself first, then each search path in order; "" when absent.
    /// Answers are remembered: assets do not change while the game runs.
    std::string resolve(const std::string& name) const;
    /// The whole file, or nothing when it is absent or unreadable.
    std::optional<std::string> read(const std::string& name) const;

private:
    std::string find(const std::string& name) const;
    std::string root_;
    std::string dataDir_;
    std::vector<std::string> paths_;
    mutable std::map<std::string, std::string> resolved_;
};

}  // namespace engine
