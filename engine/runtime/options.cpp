#include "engine/runtime/options.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace engine::runtime {

std::string usage(const std::string& program) {
    struct Line {
        std::string option, help;
    };
    std::vector<Line> lines;
    for (const host::HostOption& o : host::hostOptions())
        lines.push_back({std::string(o.name) + (o.argument ? std::string(" ") + o.argument : ""), o.help});
    const std::vector<Line> own = {
        {"--data-dir DIR", "keep the settings and the last capture in DIR (default: ~/.local/share/" + program + ")"},
        {"--assets DIR", "the game's pictures, sounds and layouts (default: beside the program)"},
        {"--record FILE", "window: write the player's input as a script for --headless"},
        {"--headless", "no window and no sound; time is driven by --script or --seconds"},
        {"--script FILE", "headless: read commands from FILE (- is standard input)"},
        {"--trace FILE", "write the trace of what happens to FILE (- is standard output)"},
        {"--seconds S", "headless without a script: play S seconds of game time"},
        {"--help", "show this list and end"},
        {"--version", "show the version and end"},
    };
    lines.insert(lines.end(), own.begin(), own.end());
    std::string out = "usage: " + program + " [OPTION]...\n"
                      "Plays in a window, or with --headless under a script.\n\n";
    for (const Line& l : lines) {
        std::string option = "  " + l.option;
        option.resize(std::max<size_t>(option.size() + 1, 24), ' ');
        out += option + l.help + "\n";
    }
    out += "\nKiosk mode: the back keys, F11 and the close button do nothing; a grown-up quits by holding\n"
           "Ctrl+Alt+Q for 2 seconds.\n"
           "The window reads /etc/" + program + ".conf, then ~/.config/" + program + "/config, then these options.\n"
           "Their lines are \"key = value\" with the keys fullscreen, keep-aspect, kiosk, sound, mute,\n"
           "parental-gate, ads, verbose (yes or no), volume (0-100) and save-dir (a folder).\n"
           "A headless run reads neither file. VELVETMEADOW_LOG=1 is --verbose.\n";
    return out;
}

std::string defaultDataDir(const std::string& program) {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/" + program;
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/" + program;
    return "." + program;
}

bool parseOptions(int argc, char** argv, const std::string& program, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--version") {
            out.version = true;
        } else if (a == "--script") {
            if (!value(out.script)) return false;
        } else if (a == "--trace") {
            if (!value(out.trace)) return false;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--assets") {
            if (!value(out.assets)) return false;
        } else if (a == "--record") {
            if (!value(out.record)) return false;
        } else if (a == "--seconds") {
            std::string s;
            if (!value(s)) return false;
            char* end = nullptr;
            const double v = std::strtod(s.c_str(), &end);
            if (s.empty() || *end || !std::isfinite(v) || v < 0 || v > 1e6) {
                error = "--seconds needs a number of seconds from 0 to 1000000, got '" + s + "'";
                return false;
            }
            out.seconds = v;
            out.secondsGiven = true;
        } else if (host::takeHostOption(argc, argv, i, out.settings, error)) {
            if (!error.empty()) return false;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    if (out.dataDir.empty()) out.dataDir = defaultDataDir(program);
    return true;
}

}  // namespace engine::runtime
