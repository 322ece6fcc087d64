#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/files.h"
#include "tests/support/scenario.h"

namespace testing_support {

namespace fs = std::filesystem;

static std::string quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

Run runScript(const std::string& script, const std::string& dataDir, const std::string& extra) {
    const std::string work = freshDir("run");
    const std::string data = dataDir.empty() ? work + "/data" : dataDir;
    {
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
        if (j) run.events.emplace_back(j);
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    return run;
}

}  // namespace testing_support
