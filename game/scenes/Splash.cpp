#include "game/scenes/Splash.h"

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "engine/core/layout.h"
#include "engine/core/timeline.h"
#include "game/app/keys.h"
#include "game/base/SceneMakers.h"
#include "game/base/create.h"

namespace game {

namespace {
const char* const kLoadingFile = "promotion/loadingSc.csb";
}  // namespace

engine::Scene::Ptr Splash::createScene() { return sceneOf<Splash>(); }

bool Splash::init() {
    if (!loadAd::init()) return false;
    auto& e = engine::Engine::current();
    e.textures().removeAll();

    auto& store = e.store();
    // These keys get the text "NULL" and not an empty string, so code that reads them has to
    // compare with that word.
    for (const char* key : {keys::rulesMetaResponce, keys::rulesExitMetaResponce, keys::exitImagePath,
                            keys::adImagePath, keys::newImagePath})
        store.setString(key, "NULL");
    store.setBool(keys::laodingImages, true);
    for (const char* key : {keys::downloadAdImageComplete, keys::downloadExitImageComplete,
                            keys::downloadThumbImageComplete})
        store.setBool(key, false);
    store.setBool(keys::status, false);

    showLoading();
    return true;
}

void Splash::showLoading() {
    using namespace engine;
    disableSceneTouch();

    auto node = layout::load(kLoadingFile);
    timeline_ = layout::timeline(kLoadingFile);
    if (node) {
        if (timeline_) node->runAction(timeline_);
        addChild(node, 20);
    }
    loading_ = node.get();

    runAction(act::sequence({
        act::call([this] { play("loadingAni", true); }),
        act::delay(3.0),
        act::call([this] { play("Empty", false); }),
        act::delay(0.5),
        act::call([this] {
            enableSceneTouch();
            Engine::current().events().removeAll();
            runScene(scenes::mainMenu());
        }),
    }));
}

void Splash::play(const char* animation, bool loop) {
    if (loading_ && timeline_) timeline_->play(animation, loop);
}

}  // namespace game
