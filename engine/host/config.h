#pragma once
// What a grown-up sets for the game on one machine: read from the system-wide file, then the
// per-user file, then the command line, each over the one before. Every setting has a key in
// the files ("key = value") and a command-line option.

#include <string>
#include <vector>

namespace engine::host {

struct HostConfig {
    bool fullscreen = false;
    bool keepAspect = false;    // letterbox the 3:2 design area instead of the exact-fit stretch
    bool kiosk = false;         // back keys and the close button never reach the game
    bool sound = true;          // false: no audio device is opened at all
    int volume = 100;           // master volume 0-100 for effects, voices and music
    bool mute = false;
    bool parentalGate = true;   // a grown-ups' check before an address is opened
    bool ads = false;           // true: the loading overlay waits as if an advert were coming
    bool verbose = false;       // the game's log lines on standard error
    std::string saveDir;        // "" = the pictures folder's "Velvet Meadow"
};

/// One "key = value" assignment; where it came from is kept for messages.
struct Setting {
    std::string key;
    std::string value;
    std::string origin;   // "FILE:LINE" or "--option"
};

/// Applies one setting; false with a message naming its origin for an unknown key or a bad value,
/// in which case the configuration is left as it was.
bool apply(HostConfig& config, const Setting& setting, std::string& error);

/// Reads "key = value" lines ('#' starts a comment line; blank lines are skipped). A missing file
/// yields nothing; a line that is not an assignment gives a message "FILE:LINE: ..." and is skipped.
std::vector<Setting> readConfigFile(const std::string& path, std::vector<std::string>& messages);

/// The command-line options that set a key, in the order --help lists them.
struct HostOption {
    const char* name;        // "--volume"
    const char* key;         // "volume"
    const char* fixed;       // the value a flag sets ("yes", "no"), or nullptr when it takes one
    const char* argument;    // the value's name in --help ("N", "DIR"), or nullptr for a flag
    const char* help;
};
const std::vector<HostOption>& hostOptions();

/// Takes argv[i] (and its value) when it is a host option, appending the setting; returns
/// whether it was one. A missing value gives a message in error (and true).
bool takeHostOption(int argc, char** argv, int& i, std::vector<Setting>& out, std::string& error);

/// Where the two files are: /etc/velvetmeadow.conf and $XDG_CONFIG_HOME/velvetmeadow/config
/// (~/.config when XDG_CONFIG_HOME is unset). The system path can be moved for tests.
struct ConfigPaths {
    std::string system;
    std::string user;   // "" when neither XDG_CONFIG_HOME nor HOME is known
};
ConfigPaths defaultConfigPaths();

/// The whole configuration: defaults, then the system file, the user file and the command-line
/// settings in that order. Every message is appended to messages (nothing is fatal).
HostConfig loadConfig(const ConfigPaths& paths, const std::vector<Setting>& commandLine,
                      std::vector<std::string>& messages);

}  // namespace engine::host
