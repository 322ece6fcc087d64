#include "engine/headless/services.h"

#include "engine/host/startup.h"
#include "engine/render/png_codec.h"

namespace engine::headless {

EngineServices makeServices(const std::string& dataDir, bool inMemory, bool verbose) {
    EngineServices s;
    s.store = runtime::makeStore(dataDir, inMemory);
    s.audio = std::make_unique<Audio>();
    s.capture = std::make_unique<Capture>();
    s.platform = std::make_unique<Platform>(host::logWanted(verbose));
    s.pictures = std::make_unique<PngDecoder>();
    return s;
}

}  // namespace engine::headless
