#include "game/ads/NativeBridge.h"

#include "engine/core/engine.h"

namespace game {

void NativeBridge::install() {
    engine::Engine::current().bridge().setIncomingHandler([](const std::string& json) { receive(json); });
}

void NativeBridge::receive(const std::string&) {}

}  // namespace game
