#pragma once
// The app's Java part on a desktop: what the game sends over the native bridge is answered here.
// Photos go to a photo folder (the gallery below the data folder until one is set), at most one
// a second; ad messages are answered as a device without ads would, so
// every overlay closes by itself.

#include <functional>
#include <string>
#include <vector>

#include "engine/host/photos.h"
#include "engine/runtime/options.h"

namespace game {

class DesktopBridgeHost : public engine::runtime::BridgeHost {
public:
    using Log = engine::runtime::Log;

    /// dataDir holds the last capture and, below it, the "gallery" folder.
    DesktopBridgeHost(std::string dataDir, Log log);

    /// One outgoing message from the game (the bridge's transport). Replies are queued.
    void handle(const std::string& json) override;
    /// Hands the replies queued so far to the bridge; call between frames. Each delivered string
    /// is also given to `delivered` (the input recorder).
    void deliver(engine::Bridge& bridge, const std::function<void(const std::string&)>& delivered = {}) override;
    bool hasReplies() const { return !replies_.empty(); }

    /// Copies "GalleryImageName.png" into the photo folder under a new time-stamped name; the new
    /// file's path, or "" (with a log line) when there is no capture, it cannot be copied, or a
    /// photo was saved less than a second of frames ago.
    std::string savePhoto();
    std::string galleryDir() const;
    void setPhotoFolder(const std::string& folder) override { photos_.setFolder(folder); }
    std::vector<std::string> takeSavedPhotos() override;

private:
    void reply(const char* name);

    std::string dataDir_;
    Log log_;
    engine::host::PhotoSaver photos_;
    std::vector<std::string> replies_, savedPhotos_;
};

}  // namespace game
