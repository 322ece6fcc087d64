#pragma once
// The screens by name and number, so that a screen can open another without knowing it. The
// application fills the directory at start-up (game/app/SceneDirectory).

#include <array>
#include <memory>

#include "engine/core/scene.h"

namespace game::scenes {

/// Activities are numbered 1 (hair styling), 2 (spa), 3 (room cleaning), 4 (dress-up).
inline constexpr unsigned kActivities = 4;

using Maker = engine::Scene::Ptr (*)();
/// Opens the level-complete popup for a finished activity over its layer.
using FinishPopup = void (*)(engine::Layer& host, unsigned activity);

struct Directory {
    std::array<Maker, kActivities> activities{};
    Maker selection = nullptr;
    Maker mainMenu = nullptr;
    FinishPopup finishPopup = nullptr;
};

/// Replaces the directory.
void install(const Directory& directory);

bool isActivity(unsigned activity);
/// A new scene of the activity; nullptr for a number that is none, or before install.
engine::Scene::Ptr activity(unsigned activity);
engine::Scene::Ptr selection();
engine::Scene::Ptr mainMenu();
void showFinishPopup(engine::Layer& host, unsigned activity);

}  // namespace game::scenes
