#pragma once
// The app's Java part on a desktop: what the game sends over the native bridge is answered here.
// Photos go to a gallery folder; ad messages are answered as a device without ads would, so
// every overlay closes by itself.

#include <functional>
#include <string>
#include <vector>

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

    /// Copies "GalleryImageName.png" into the gallery under a new time-stamped name; the new
    /// file's path, or "" (with a log line) when there is no capture or it cannot be copied.
    std::string savePhoto();
    std::string galleryDir() const;

private:
    void reply(const char* name);

    std::string dataDir_;
    Log log_;
    std::vector<std::string> replies_;
};

}  // namespace game
