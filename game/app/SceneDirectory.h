#pragma once
// Fills the scene directory of game/base with the game's screens.

namespace game {

/// Installs every screen's maker; call it before the first scene runs.
void installSceneDirectory();

}  // namespace game
