#include "engine/core/director.h"

#include <chrono>

#include "engine/core/engine.h"
#include "engine/core/json_util.h"

namespace engine {

void Director::emitScene(const char* ev, Scene* s) {
    Trace& t = engine_.trace();
    if (!t.enabled() || !s) return;
    json_t* o = json_object();
    json_object_set_new(o, "class", jsonString(s->className()));
    t.emit(ev, o);
}

void Director::runWithScene(Scene::Ptr scene) {
    if (!scene) return;
    if (running_) {
        replaceScene(std::move(scene));
        return;
    }
    running_ = scene;
    emitScene("scene", scene.get());
    scene->enter();
    scene->finishEnterTransition();
    emitScene("entered", scene.get());
}

void Director::replaceScene(Scene::Ptr scene, double fadeSeconds) {
    if (!scene || ended_) return;
    if (!running_) {
        runWithScene(std::move(scene));
        return;
    }
    if (scene == running_) return;
    if (inTransition()) finishTransition();
    outgoing_ = running_;
    running_ = scene;
    emitScene("scene", scene.get());
    engine_.events().setEnabled(false);
    outgoing_->startExitTransition();
    scene->enter();
    transitionFrames_ = framesFor(fadeSeconds);
    transitionElapsed_ = 0;
    // Asked for from inside a frame whose time is already spent: the fade starts with the next one.
    skipFadeStep_ = beforeFadeStep_;
    if (transitionFrames_ == 0) finishTransition();
}

void Director::finishTransition() {
    Scene::Ptr old = std::move(outgoing_);   // released when this returns, after its exit
    transitionFrames_ = 0;
    transitionElapsed_ = 0;
    skipFadeStep_ = false;
    if (old) {
        old->exit();
        old->cleanup();
    }
    engine_.events().setEnabled(true);
    Scene::Ptr now = running_;
    now->finishEnterTransition();
    emitScene("entered", now.get());
}

// Over 16 frames, elapsed 4 gives p = 0.25 and darkness 0.5, 8 gives 1, and 12 gives 0.5 again.
// sceneToDraw() changes scenes at 8, where 8 * 2 < 16 turns false, so the swap falls on the black
// frame.
double Director::fadeDarkness() const {
    if (!inTransition()) return 0;
    const double p = double(transitionElapsed_) / transitionFrames_;
    return p < 0.5 ? 2 * p : 2 * (1 - p);
}

Scene* Director::sceneToDraw() const {
    if (inTransition() && outgoing_ && transitionElapsed_ * 2 < transitionFrames_) return outgoing_.get();
    return running_.get();
}

void Director::tick() {
    if (!animating_ || ended_) return;
    beforeFadeStep_ = true;
    engine_.actions().tick();
    if (ended_) {
        beforeFadeStep_ = false;
        return;
    }
    engine_.scheduler().tick();
    beforeFadeStep_ = false;
    if (skipFadeStep_) skipFadeStep_ = false;
    else if (inTransition() && ++transitionElapsed_ >= transitionFrames_) finishTransition();
    // While the old scene still fades out, the new one's pictures are decoded a few at a time,
    // so that its first drawn frame need not decode them all.
    // Pictures made but not shown yet (hidden tools, popups to come) get a smaller share of
    // every other frame.
    if (engine_.textures().decodingAhead()) {
        const bool fadingOut = inTransition() && transitionElapsed_ * 2 < transitionFrames_;
        engine_.textures().decodeAhead(std::chrono::milliseconds(fadingOut ? 6 : 2));
    }
    if (!captures_.empty()) {
        auto pending = std::move(captures_);
        captures_.clear();
        for (Capture& c : pending) {
            const std::string path = engine_.files().dataDir() + "/" + c.fileName;
            const bool ok = engine_.capture().capture(path);
            if (engine_.trace().enabled()) {
                json_t* o = json_object();
                json_object_set_new(o, "file", jsonString(c.fileName));
                json_object_set_new(o, "ok", json_boolean(ok));
                json_object_set_new(o, "path", jsonString(path));
                engine_.trace().emit("capture", o);
            }
            if (c.done) c.done(ok, path);
        }
    }
    // The frame's settings writes reach the disk together.
    engine_.store().flush();
    ++frame_;
}

void Director::captureScreen(std::function<void(bool, const std::string&)> done, const std::string& fileName) {
    captures_.push_back({std::move(done), fileName});
}

void Director::end(int code) {
    if (ended_) return;
    // Set first, so a nested end() returns at once and later ticks do nothing.
    ended_ = true;
    if (engine_.trace().enabled()) {
        json_t* o = json_object();
        json_object_set_new(o, "code", json_integer(code));
        engine_.trace().emit("exit", o);
    }
    engine_.store().flush();
    engine_.platform().exitProcess(code);
}

void Director::shutdown() {
    captures_.clear();
    Scene::Ptr old = std::move(outgoing_);
    Scene::Ptr now = std::move(running_);
    transitionFrames_ = 0;
    for (Scene* s : {old.get(), now.get()}) {
        if (!s) continue;
        if (s->isRunning()) s->exit();
        s->cleanup();
    }
}

}  // namespace engine
