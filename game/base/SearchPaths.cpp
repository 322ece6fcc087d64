#include "game/base/SearchPaths.h"

#include "engine/core/files.h"

namespace game {

void addSearchPaths(engine::Files& files) {
    for (const char* path : kSearchPaths) files.addSearchPath(path);
}

}  // namespace game
