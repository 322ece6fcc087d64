#include "game/app/SceneDirectory.h"

#include "game/activities/cleaning/GamePlaySceneCleaning.h"
#include "game/activities/dressup/GamePlaySceneDressUp.h"
#include "game/activities/hairstyle/GamePlaySceneHairStyle.h"
#include "game/activities/spa/GamePlaySceneSpa.h"
#include "game/base/SceneMakers.h"
#include "game/scenes/GamePlayScenceSelection.h"
#include "game/scenes/LevelUp.h"
#include "game/scenes/MainMenu.h"

namespace game {

namespace {

void finishPopup(engine::Layer& host, unsigned activity) {
    auto popup = LevelUp::createLevelUp(nullptr, &host, activity);
    if (!popup) return;
    host.addChild(popup, 20);
    popup->showLevel();
    // The last activity has no next one to offer.
    if (activity == scenes::kActivities) popup->returncapture();
}

}  // namespace

void installSceneDirectory() {
    scenes::install({
        .activities = {&GamePlaySceneHairStyle::createScene, &GamePlaySceneSpa::createScene,
                       &GamePlaySceneCleaning::createScene, &GamePlaySceneDressUp::createScene},
        .selection = &GamePlayScenceSelection::createScene,
        .mainMenu = &MainMenu::createScene,
        .finishPopup = &finishPopup,
    });
}

}  // namespace game
