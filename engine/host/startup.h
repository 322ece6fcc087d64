#pragma once
// Checks made before the game starts, so that a wrong folder is said plainly at once instead of
// showing a blank game or failing once a frame.

#include <string>

namespace engine::host {

/// The folder of the running program (through /proc/self/exe), "" when unknown.
std::string programDir();

/// The first of the asset folders beside the program, installed next to it (../share/NAME/assets)
/// or fallback, that holds marker (a file every asset folder of the game has); "" when none.
std::string findAssets(const std::string& name, const std::string& marker, const std::string& fallback);

/// "" when dir holds marker; otherwise a message naming the folder and what is missing.
std::string checkAssets(const std::string& dir, const std::string& marker);

/// Creates dir if needed and writes and removes a file in it: "" when that works, otherwise the
/// reason ("cannot write in DIR: Permission denied").
std::string checkWritable(const std::string& dir);

/// Whether the game's log lines are wanted: verbose, or VELVETMEADOW_LOG set to anything but
/// "" and "0".
bool logWanted(bool verbose);

}  // namespace engine::host
