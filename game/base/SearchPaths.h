#pragma once
// Where the game's assets are looked for, below the asset root.

namespace engine {
class Files;
}

namespace game {

/// The asset folders, in the order a file name is tried in them.
inline constexpr const char* kSearchPaths[] = {"Armatures", "misc", "scenes", "sounds", "promotion"};

/// Adds every one of kSearchPaths to the engine's files.
void addSearchPaths(engine::Files& files);

}  // namespace game
