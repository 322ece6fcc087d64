#include "engine/headless/services.h"

#include <cstdlib>

#include "engine/render/png_codec.h"

namespace engine::headless {

EngineServices makeServices(const std::string& dataDir, bool inMemory) {
    EngineServices s;
    s.store = runtime::makeStore(dataDir, inMemory);
    s.audio = std::make_unique<Audio>();
    s.capture = std::make_unique<Capture>();
    s.platform = std::make_unique<Platform>(std::getenv("VELVETMEADOW_LOG") != nullptr);
    s.pictures = std::make_unique<PngDecoder>();
    return s;
}

}  // namespace engine::headless
