#include "engine/host/startup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace engine::host {

namespace fs = std::filesystem;

std::string programDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? "" : exe.parent_path().string();
}

std::string findAssets(const std::string& name, const std::string& marker, const std::string& fallback) {
    const std::string here = programDir();
    std::vector<std::string> candidates;
    if (!here.empty()) {
        candidates.push_back(here + "/assets");
        candidates.push_back(here + "/../share/" + name + "/assets");
    }
    if (!fallback.empty()) candidates.push_back(fallback);
    for (const std::string& c : candidates)
        if (checkAssets(c, marker).empty()) return fs::path(c).lexically_normal().string();
    return "";
}

std::string checkAssets(const std::string& dir, const std::string& marker) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return "there is no folder " + dir;
    if (!fs::is_regular_file(fs::path(dir) / marker, ec)) return dir + " holds no game assets (no " + marker + ")";
    return "";
}

std::string checkWritable(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return "cannot create " + dir + ": " + ec.message();
    std::string probe = dir + "/.write-test-XXXXXX";
    const int fd = mkstemp(probe.data());
    if (fd < 0) return "cannot write in " + dir + ": " + std::strerror(errno);
    const bool ok = write(fd, "x", 1) == 1;
    const int err = errno;
    close(fd);
    unlink(probe.c_str());
    return ok ? "" : "cannot write in " + dir + ": " + std::strerror(err);
}

bool logWanted(bool verbose) {
    const char* v = std::getenv("VELVETMEADOW_LOG");
    return verbose || (v && *v && std::strcmp(v, "0") != 0);
}

}  // namespace engine::host
