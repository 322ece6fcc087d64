#include "engine/host/photos.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/action.h"
#include "engine/core/atomic_file.h"

namespace engine::host {

namespace fs = std::filesystem;

namespace {

std::string home() {
    const char* h = std::getenv("HOME");
    return h && *h ? h : ".";
}

/// XDG_PICTURES_DIR="$HOME/Somewhere" from user-dirs.dirs, as xdg-user-dir reads it; "" if absent.
std::string picturesFromUserDirs() {
    const char* x = std::getenv("XDG_CONFIG_HOME");
    const std::string config = x && *x == '/' ? x : home() + "/.config";
    std::ifstream in(config + "/user-dirs.dirs");
    for (std::string line; std::getline(in, line);) {
        const std::string key = "XDG_PICTURES_DIR=\"";
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0) value = home() + value.substr(5);
        while (value.size() > 1 && value.back() == '/') value.pop_back();
        if (value.empty() || value[0] != '/') return "";
        // A pictures folder set to the home folder itself means "none" there.
        return fs::path(value).lexically_normal() == fs::path(home()).lexically_normal() ? "" : value;
    }
    return "";
}

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

}  // namespace

std::string defaultPhotoFolder() {
    std::string pictures = picturesFromUserDirs();
    if (pictures.empty()) pictures = home() + "/Pictures";
    return (fs::path(pictures) / "Velvet Meadow").string();
}

PhotoSaver::Result PhotoSaver::save(const std::string& capture, long frame) {
    if (frame >= 0 && lastFrame_ >= 0 && frame - lastFrame_ < kFramesPerSecond)
        return {"", "a second photo within one second is not saved"};
    std::error_code ec;
    if (!fs::is_regular_file(capture, ec)) return {"", "there is no capture to save"};
    const fs::path folder = folder_;
    fs::create_directories(folder, ec);
    if (ec) return {"", "cannot create " + folder.string() + ": " + ec.message()};
    std::ifstream in(capture, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in || in.bad()) return {"", "cannot read " + capture};
    const std::string stem = "photo-" + timeStamp();
    for (int n = 1; n < 1000; ++n) {
        const fs::path target = folder / (stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".png");
        // Never over an existing photo or through a link planted at its name.
        if (fs::symlink_status(target, ec).type() != fs::file_type::not_found) continue;
        std::string error;
        if (writeFileAtomically(target.string(), bytes.str(), &error, Replace::Never)) {
            lastFrame_ = frame;
            return {target.string(), "photo saved to " + target.string()};
        }
        if (fs::symlink_status(target, ec).type() != fs::file_type::not_found) continue;   // taken meanwhile
        return {"", "cannot write " + target.string() + ": " + error};
    }
    return {"", "no free name in " + folder.string()};
}

}  // namespace engine::host
