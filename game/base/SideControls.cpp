#include "game/base/SideControls.h"

#include <string>

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/layout.h"
#include "engine/core/particle.h"
#include "engine/core/sprite.h"
#include "engine/core/timeline.h"
#include "game/ads/NativeBridge.h"
#include "game/app/keys.h"
#include "game/base/SceneKit.h"
#include "game/base/SceneMakers.h"
#include "game/base/loadAd.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kSelectionSound = "sounds/selection.mp3";

/// A button that is drawn and under the point.
bool pressed(const Node* n, Vec2 p) { return isShown(n) && hit(n, p); }

/// A button inside the panel, tested in its parent's space.
bool hitInPanel(const Node* n, Vec2 w) { return n && n->parent() && pressed(n, n->parent()->toNode(w)); }

Node* addButton(Node& layer, const char* picture, const char* name, Vec2 at, int z) {
    auto button = Sprite::create(picture);
    if (!button) return nullptr;
    button->setName(name);
    button->setPosition(at);
    layer.addChild(button, z);
    return button.get();
}

}  // namespace

void SideControls::add(loadAd& layer, const SideControlsDef& def) {
    layer_ = &layer;
    def_ = def;
    home_ = addButton(layer, "home.png", "homeButton", def.home, 1);
    next_ = addButton(layer, "next.png", "nextButton", def.next, 1);
    layer.addSoundButton(def.sound, &layer);
    if (def.photoPanel) {
        if (auto panel = layout::load("snapShot.csb")) {
            layer.addChild(panel, 3);
            panelTimeline_ = layout::timeline("snapShot.csb");
            if (panelTimeline_) panel->runAction(panelTimeline_);
            save_ = panel->findPath("frame/save");
            cross_ = panel->findPath("frame/cross");
            if (save_) layer.scaleUpDown(save_, 0.4f, 2.0f, 1.5f);
        }
    }
    camera_ = addButton(layer, "camera.png", "cameraButton", def.camera, 3);
    if (camera_ && def.cameraHidden) camera_->setScale(0);
}

std::optional<TouchAt> SideControls::began(const Touch& touch, ParticleSystem* trail) {
    if (!layer_ || !layer_->isSceneTouchEnable()) return std::nullopt;
    const TouchAt at{.local = layer_->toNode(touch.location), .world = touch.location};
    if (trail) {
        trail->setPosition(at.local);
        trail->resetSystem();
    }
    if (touchBegan(at.local, at.world)) return std::nullopt;
    return at;
}

bool SideControls::touchBegan(Vec2 p, Vec2 w) {
    if (!layer_) return false;
    // In the order they are examined; the panel's buttons are tested in the panel's space.
    using Press = void (SideControls::*)();
    const struct {
        Node* button;
        bool inPanel;
        Press press;
    } controls[] = {
        {home_, false, &SideControls::goHome},   {next_, false, &SideControls::goNext},
        {camera_, false, &SideControls::takePhoto}, {save_, true, &SideControls::save},
        {cross_, true, &SideControls::cross},
    };
    for (const auto& c : controls) {
        if (c.inPanel ? hitInPanel(c.button, w) : pressed(c.button, p)) {
            (this->*c.press)();
            return true;
        }
    }
    return false;
}

void SideControls::goHome() {
    auto& e = Engine::current();
    if (def_.homeClosesGate) layer_->disableSceneTouch();
    layer_->stopAllActions();
    layer_->stopAllEffect();
    layer_->playEffect(kSelectionSound);
    e.store().setInt(keys::HandPointerPosition, def_.handPointer);
    e.events().removeAll();
    layer_->runWithInterScene(scenes::selection());
}

void SideControls::goNext() {
    Engine::current().events().removeAll();
    layer_->stopAllActions();
    layer_->stopAllEffect();
    layer_->playEffect(kSelectionSound);
    layer_->runScene(scenes::activity(def_.nextActivity));
}

void SideControls::takePhoto() {
    auto& e = Engine::current();
    layer_->disableSceneTouch();
    layer_->playEffect("sounds/camera.mp3");
    if (def_.cameraChime) layer_->playEffect("sounds/completion.mp3");
    if (onCapture) onCapture();
    hide();
    layer_->setScale(1.0f, 1.0f);
    e.textures().removeAll();
    std::weak_ptr<Node> weak = layer_->weak_from_this();
    e.director().captureScreen(
        [this, weak](bool ok, const std::string&) {
            if (weak.lock()) photoTaken(ok);
        },
        "GalleryImageName.png");
}

void SideControls::photoTaken(bool succeeded) {
    show();
    layer_->enableSceneTouch();
    if (onControlsBack) onControlsBack();
    if (succeeded) Engine::current().bridge().send(NativeBridge::savePhoto);
}

void SideControls::save() {
    show();
    layer_->playEffect("sounds/save.mp3");
    if (panelTimeline_) panelTimeline_->play("snapOut", false);
    Engine::current().bridge().send(NativeBridge::savePhoto);
}

void SideControls::cross() {
    cross_->runAction(act::spawn({
        act::sequence({act::scaleTo(0.2, 1.0f), act::scaleTo(0.2, 1.2f)}),
        act::sequence({act::tintTo(0.2, Color3{190, 190, 190}), act::tintTo(0.2, Color3{255, 255, 255})}),
    }));
    show();
    if (panelTimeline_) panelTimeline_->play("snapOut", false);
}

void SideControls::finish(unsigned activity, ParticleSystem* sparkle) {
    if (!layer_) return;
    layer_->playEffect("sounds/star-particles-2.mp3");
    scenes::showFinishPopup(*layer_, activity);
    if (sparkle) sparkle->resetSystem();
    collapse();
}

void SideControls::collapse() {
    for (Node* n : {next_, home_, camera_})
        if (n) n->setScale(0);
    if (layer_) layer_->hideSoundBtn();
}

void SideControls::show() {
    for (Node* n : {home_, camera_, next_}) setShown(n, true);
    if (layer_) layer_->showSoundBtn();
}

void SideControls::hide() {
    for (Node* n : {home_, next_, camera_}) setShown(n, false);
    if (layer_) layer_->hideSoundBtn();
}

}  // namespace game
