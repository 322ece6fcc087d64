#include "engine/runtime/options.h"

#include <cmath>
#include <cstdlib>

namespace engine::runtime {

std::string usage(const std::string& program) {
    const std::string pad(program.size(), ' ');
    return "usage: " + program + " [--headless] [--script FILE] [--trace FILE] [--seconds S]\n" +
           "       " + pad + " [--data-dir DIR] [--assets DIR] [--record FILE]\n";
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
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    if (out.dataDir.empty()) out.dataDir = defaultDataDir(program);
    return true;
}

}  // namespace engine::runtime
