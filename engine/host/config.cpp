#include "engine/host/config.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine::host {

namespace {

bool boolValue(const std::string& v, bool& out) {
    for (const char* yes : {"yes", "true", "on", "1"})
        if (v == yes) return out = true, true;
    for (const char* no : {"no", "false", "off", "0"})
        if (v == no) return out = false, true;
    return false;
}

std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

}  // namespace

const std::vector<HostOption>& hostOptions() {
    static const std::vector<HostOption> table = {
        {"--fullscreen", "fullscreen", "yes", nullptr, "fill the screen (F11 switches)"},
        {"--windowed", "fullscreen", "no", nullptr, "play in a window (the default; F11 switches)"},
        {"--keep-aspect", "keep-aspect", "yes", nullptr, "keep the 3:2 picture, with bars beside it"},
        {"--stretch", "keep-aspect", "no", nullptr, "stretch the picture to the whole window (the default)"},
        {"--kiosk", "kiosk", "yes", nullptr, "a child cannot leave: hold Ctrl+Alt+Q for 2 seconds to quit"},
        {"--no-kiosk", "kiosk", "no", nullptr, "the back key and the close button work as usual"},
        {"--nosound", "sound", "no", nullptr, "no sound at all (no audio device is opened)"},
        {"--sound", "sound", "yes", nullptr, "sound on (the default)"},
        {"--volume", "volume", nullptr, "N", "volume of effects, voices and music, 0 to 100 (default 100)"},
        {"--mute", "mute", "yes", nullptr, "silence effects, voices and music"},
        {"--no-mute", "mute", "no", nullptr, "not silenced (the default)"},
        {"--parental-gate", "parental-gate", "yes", nullptr, "a grown-ups' check before a web page opens (the default)"},
        {"--no-parental-gate", "parental-gate", "no", nullptr, "web pages open without the check"},
        {"--savedir", "save-dir", nullptr, "DIR", "save photos in DIR (default: Pictures/Velvet Meadow)"},
        {"--ads", "ads", "yes", nullptr, "scene changes wait for adverts as on a phone"},
        {"--no-ads", "ads", "no", nullptr, "no waiting for adverts (the window's default)"},
        {"--verbose", "verbose", "yes", nullptr, "print the game's log on standard error (as VELVETMEADOW_LOG=1)"},
    };
    return table;
}

bool apply(HostConfig& c, const Setting& s, std::string& error) {
    auto flag = [&](bool& field) {
        bool v = false;
        if (!boolValue(s.value, v)) {
            error = s.origin + ": '" + s.key + "' needs yes or no, got '" + s.value + "'";
            return false;
        }
        field = v;
        return true;
    };
    if (s.key == "fullscreen") return flag(c.fullscreen);
    if (s.key == "keep-aspect") return flag(c.keepAspect);
    if (s.key == "kiosk") return flag(c.kiosk);
    if (s.key == "sound") return flag(c.sound);
    if (s.key == "mute") return flag(c.mute);
    if (s.key == "parental-gate") return flag(c.parentalGate);
    if (s.key == "ads") return flag(c.ads);
    if (s.key == "verbose") return flag(c.verbose);
    if (s.key == "volume") {
        char* end = nullptr;
        errno = 0;
        const long v = std::strtol(s.value.c_str(), &end, 10);
        if (s.value.empty() || *end || errno || v < 0 || v > 100) {
            error = s.origin + ": 'volume' needs a whole number from 0 to 100, got '" + s.value + "'";
            return false;
        }
        c.volume = int(v);
        return true;
    }
    if (s.key == "save-dir") {
        if (s.value.empty()) {
            error = s.origin + ": 'save-dir' needs a folder";
            return false;
        }
        c.saveDir = s.value;
        return true;
    }
    error = s.origin + ": unknown key '" + s.key + "'";
    return false;
}

std::vector<Setting> readConfigFile(const std::string& path, std::vector<std::string>& messages) {
    std::vector<Setting> out;
    std::error_code ec;
    const auto type = std::filesystem::status(path, ec).type();
    if (type == std::filesystem::file_type::not_found) return out;
    std::ifstream in(path);
    if (type != std::filesystem::file_type::regular || !in) {
        messages.push_back(path + ": cannot read: " + (type == std::filesystem::file_type::regular ? std::strerror(errno) : "not a file"));
        return out;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::string text = trim(line);
        if (text.empty() || text[0] == '#') continue;
        const std::string origin = path + ":" + std::to_string(number);
        const size_t eq = text.find('=');
        if (eq == std::string::npos || trim(text.substr(0, eq)).empty()) {
            messages.push_back(origin + ": expected 'key = value', got '" + text + "'");
            continue;
        }
        out.push_back({trim(text.substr(0, eq)), trim(text.substr(eq + 1)), origin});
    }
    return out;
}

bool takeHostOption(int argc, char** argv, int& i, std::vector<Setting>& out, std::string& error) {
    const std::string a = argv[i];
    const std::string name = a == "--save-dir" ? "--savedir" : a;
    for (const HostOption& o : hostOptions()) {
        if (name != o.name) continue;
        Setting s{o.key, o.fixed ? o.fixed : "", a};
        if (!o.fixed) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return true;
            }
            s.value = argv[++i];
        }
        HostConfig scratch;
        if (apply(scratch, s, error)) out.push_back(s);
        return true;
    }
    return false;
}

ConfigPaths defaultConfigPaths() {
    ConfigPaths p{"/etc/velvetmeadow.conf", ""};
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/') p.user = std::string(x) + "/velvetmeadow/config";
    else if (const char* h = std::getenv("HOME"); h && *h) p.user = std::string(h) + "/.config/velvetmeadow/config";
    return p;
}

HostConfig loadConfig(const ConfigPaths& paths, const std::vector<Setting>& commandLine, std::vector<std::string>& messages) {
    HostConfig c;
    auto applyAll = [&](const std::vector<Setting>& settings) {
        for (const Setting& s : settings) {
            std::string error;
            if (!apply(c, s, error)) messages.push_back(error);
        }
    };
    for (const std::string& file : {paths.system, paths.user})
        if (!file.empty()) applyAll(readConfigFile(file, messages));
    applyAll(commandLine);
    return c;
}

}  // namespace engine::host
