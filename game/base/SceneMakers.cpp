#include "game/base/SceneMakers.h"

namespace game::scenes {

namespace {

Directory& directory() {
    static Directory d;
    return d;
}

engine::Scene::Ptr make(Maker m) { return m ? m() : nullptr; }

}  // namespace

void install(const Directory& d) { directory() = d; }

bool isActivity(unsigned a) { return a >= 1 && a <= kActivities; }

engine::Scene::Ptr activity(unsigned a) { return isActivity(a) ? make(directory().activities[a - 1]) : nullptr; }

engine::Scene::Ptr selection() { return make(directory().selection); }

engine::Scene::Ptr mainMenu() { return make(directory().mainMenu); }

void showFinishPopup(engine::Layer& host, unsigned a) {
    if (directory().finishPopup) directory().finishPopup(host, a);
}

}  // namespace game::scenes
