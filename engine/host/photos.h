#pragma once
// Photos where people find them: each saved capture is copied into a folder of the user's
// pictures under a new time-stamped name, at most one a second.

#include <string>

namespace engine::host {

/// The user's pictures folder as xdg-user-dir PICTURES gives it (XDG_PICTURES_DIR in
/// $XDG_CONFIG_HOME/user-dirs.dirs), else ~/Pictures, with "Velvet Meadow" below it.
std::string defaultPhotoFolder();

class PhotoSaver {
public:
    explicit PhotoSaver(std::string folder) : folder_(std::move(folder)) {}

    struct Result {
        std::string path;     // the new file, "" when nothing was saved
        std::string message;  // what happened, for the log
    };
    /// Copies capture into the folder (created if missing) as photo-YYYYMMDD-HHMMSS.png (-2, -3
    /// when a second holds more), written atomically; never replaces a file. A save within 30
    /// frames of the last one saved (two taps within one second) saves nothing; frame < 0 is
    /// unknown time, never refused.
    Result save(const std::string& capture, long frame);

    const std::string& folder() const { return folder_; }
    void setFolder(std::string folder) { folder_ = std::move(folder); }

private:
    std::string folder_;
    long lastFrame_ = -1;
};

}  // namespace engine::host
