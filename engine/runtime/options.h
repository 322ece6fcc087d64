#pragma once
// What every runtime of the game shares: the command line, the program's identity and how the
// game is made.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/host/config.h"

namespace engine {
class Bridge;
}

namespace engine::runtime {

struct Options {
    bool headless = false;
    std::string script;    // "" = none; "-" = standard input
    std::string trace;     // "" = none; "-" = standard output
    double seconds = 0;
    bool secondsGiven = false;
    std::string dataDir;
    std::string assets;
    std::string record;    // desktop: write the player's input as a script
    bool help = false;
    bool version = false;
    bool inMemory = false;                 // the data folder cannot be written: keep nothing
    std::vector<host::Setting> settings;   // what a grown-up set on the command line
};

/// Parses argv; false with a message for a bad option. An empty data folder becomes
/// defaultDataDir(program).
bool parseOptions(int argc, char** argv, const std::string& program, Options& out, std::string& error);
/// --help: one line per option, the kiosk's way out and where the configuration lives.
std::string usage(const std::string& program);
/// The user's data folder for this program.
std::string defaultDataDir(const std::string& program);

/// The app's native side where there is none: answers what the game sends over the bridge.
class BridgeHost {
public:
    virtual ~BridgeHost() = default;
    /// One outgoing message from the game (the bridge's transport). Replies are queued.
    virtual void handle(const std::string& json) = 0;
    /// Hands the replies queued so far to the bridge; call between frames. Each delivered string
    /// is also given to `delivered`.
    virtual void deliver(Bridge& bridge, const std::function<void(const std::string&)>& delivered) = 0;
    /// Where saved photos go.
    virtual void setPhotoFolder(const std::string& folder) {}
    /// The photos really saved since the last call (the host shows a sign for each).
    virtual std::vector<std::string> takeSavedPhotos() { return {}; }
};

using AppFactory = std::function<std::unique_ptr<Application>()>;
using Log = std::function<void(const std::string& text)>;
using BridgeHostFactory = std::function<std::unique_ptr<BridgeHost>(const std::string& dataDir, Log log)>;

/// The game as a runtime sees it.
struct Program {
    std::string name;               // command name: messages, usage, data folder
    std::string title;              // window title
    AppFactory makeApp;
    BridgeHostFactory makeBridgeHost;   // optional; without it nothing answers the bridge
    /// Tells the launched game that no advert will come, so nothing waits for one (optional).
    std::function<void()> withoutAdverts;
};

}  // namespace engine::runtime
