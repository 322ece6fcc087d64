#include "game/scenes/MainMenu.h"

#include <cctype>

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "engine/core/layout.h"
#include "engine/core/particle.h"
#include "game/ads/mainAd.h"
#include "game/app/keys.h"
#include "game/base/SceneKit.h"
#include "game/base/SceneMakers.h"
#include "game/base/create.h"

namespace game {

using namespace engine;

namespace {

/// Whether the node's box (in its parent's space) contains the world point.
bool contains(Node* node, Vec2 world) {
    // The box is in the parent's space, so the world point is converted through the parent and not
    // through the node itself. A null or detached node contains nothing, which lets callers pass
    // layout nodes unchecked and use them freely after a hit.
    return node && node->parent() && node->boundingBox().contains(node->parent()->toNode(world));
}

/// "http://" or "https://", then dot-separated labels of letters, digits and hyphens, maybe a port.
bool isPlainHost(std::string_view s) {
    // Each step strips one part, so only the bare name reaches the label loop: after the scheme,
    // "a.b:8080/" loses its slash, then "8080" is checked as the port, and "a.b" is left.
    if (s.starts_with("https://")) s.remove_prefix(8);
    else if (s.starts_with("http://")) s.remove_prefix(7);
    else return false;
    if (s.ends_with('/')) s.remove_suffix(1);
    // The cut is at the first colon, so a second one ends up in the port text and fails the digit
    // test. A user name, path or query fails too, as '@', '/' and '?' are not allowed in a label.
    if (const size_t colon = s.find(':'); colon != std::string_view::npos) {
        const std::string_view port = s.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (char c : port)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        s = s.substr(0, colon);
    }
    // The limits of 253 characters for a name and 63 for a label are those of DNS.
    if (s.empty() || s.size() > 253) return false;
    // label counts the characters since the last dot. A dot that finds it at 0 means an empty
    // label, as in "a..b" or ".a", and prev catches a label that ends in a hyphen.
    size_t label = 0;
    char prev = '.';
    for (char c : s) {
        if (c == '.') {
            if (label == 0 || prev == '-') return false;
            label = 0;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '-') {
            if (label == 0 && c == '-') return false;
            if (++label > 63) return false;
        } else {
            return false;
        }
        prev = c;
    }
    // No dot closes the last label, so its checks are repeated here: "a." fails with label at 0
    // and "a-" fails on prev.
    return label > 0 && prev != '-';
}

}  // namespace

Scene::Ptr MainMenu::createScene() { return sceneOf<MainMenu>(); }

// The stored host is checked on every call, because the result is handed to the platform to open.
// A bad value is logged and replaced for this call, while the stored one stays as it is.
std::string MainMenu::storePageUrl() {
    auto& engine = Engine::current();
    std::string host = engine.store().getString(storeHostKey, defaultStoreHost);
    if (!isPlainHost(host)) {
        engine.log("MainMenu", "the stored store host is not a plain http(s) host name; using the default");
        host = defaultStoreHost;
    }
    // isPlainHost lets one trailing slash through and storePage begins with one, so it is dropped
    // here to avoid a double slash in the address.
    if (host.ends_with('/')) host.pop_back();
    return host + storePage;
}

bool MainMenu::init() {
    if (!loadAd::init()) return false;
    auto& engine = Engine::current();
    auto& store = engine.store();

    // The scene before leaves its textures; the accelerometer is on but nothing acts on it.
    engine.textures().removeAll();
    engine.events().setAccelerometerEnabled(true);
    listenForAcceleration();

    listenForTouches(true);

    titleTapEnabled_ = false;
    store.setBool(keys::internetoff, false);
    playEnabled_ = true;
    store.getBool(keys::cookiesShow, false);

    heart_ = ParticleSystem::create("particles/playHeart.plist");
    touchBurst_ = ParticleSystem::create("particles/moveParticle.plist");

    // The layout and its named nodes; each may be absent when an asset is missing.
    if (auto root = layout::load("mainMenu.csb")) {
        addChild(root, 0);
        root_ = root.get();
    }
    rootTimeline_ = runTimeline(root_, "mainMenu.csb");
    pauseAt(rootTimeline_, 0);
    auto child = [this](const std::string& name) { return root_ ? root_->child(name) : nullptr; };

    playBtn_ = child("playBtn");
    playTimeline_ = runTimeline(playBtn_, "MainplayBtn.csb");
    pauseAt(playTimeline_, 0);
    playBurst_ = dynamic_cast<ParticleSystem*>(child("playParticle"));
    if (playBurst_) playBurst_->stopSystem();

    // "moreFun" and "privacybtn" are never shown.
    moreFun_ = child("moreFun");
    if (moreFun_) moreFun_->setVisible(false);
    moreFunTimeline_ = runTimeline(moreFun_, "MainmoreFun.csb");
    pauseAt(moreFunTimeline_, 0);
    if (moreFun_) moreFun_->setScale(0);
    privacybtn_ = child("privacybtn");
    if (privacybtn_) {
        privacybtn_->setVisible(false);
        privacybtn_->setScale(0);
    }

    // Each kitty runs two timelines of its file: one for its actions, one breathing all the time.
    for (int i = 0; i < 2; ++i) {
        Kitty& kitty = kitties_[i];
        const std::string n = std::to_string(i + 1);
        kitty.node = child("kitty" + n);
        const std::string file = "main_kitty" + n + ".csb";
        kitty.action = runTimeline(kitty.node, file);
        kitty.breathing = runTimeline(kitty.node, file);
        play(kitty.breathing, "breathing", true);
    }

    title_ = child("title");
    titleTimeline_ = runTimeline(title_, "Maintitle.csb");
    pauseAt(titleTimeline_, 0);

    rateusbtn_ = child("rateusbtn");
    if (rateusbtn_) rateusbtn_->setVisible(true);

    // The rate-us panel, off screen until "rateusShow".
    if (auto panel = layout::load("rateusland.csb")) {
        panel->setPosition(480, 320);
        panel->setAnchor({0.5f, 0.5f});
        addChild(panel, 2);
        ratePanel_ = panel.get();
        rateTimeline_ = runTimeline(ratePanel_, "rateusland.csb");
        pauseAt(rateTimeline_, 0);
        rateYes_ = ratePanel_->find("yes");
        rateNo_ = ratePanel_->find("no");
    }
    rateYesEnabled_ = false;
    rateNoEnabled_ = false;
    return true;
}

void MainMenu::onEnter() {
    auto& store = Engine::current().store();
    playbackGroundMusic("bg.mp3");
    addSoundButton(697, 30, this);
    for (const auto& system : {heart_, touchBurst_}) {
        if (!system) continue;
        system->setPosition(480, 320);
        addChild(system, 6);
        system->stopSystem();
    }
    store.setBool(keys::bannerAllowed, true);
    auto popup = mainAd::createmainAd(nullptr, this);
    store.setBool(keys::isAdShowing, false);
    store.setBool(keys::isOnMain, true);
    setScaleY(1.0f);
    if (popup) {
        addChild(popup, 30);
        popup_ = popup.get();
    }
}

void MainMenu::onEnterTransitionDidFinish() {

    runAction(act::forever(act::sequence({
        act::delay(1.0),
        act::call([this] { playKitties("ani1"); }),
        act::delay(3.333),
        act::call([this] { playKitties("ani2"); }),
        act::delay(2.333),
    })));

    runAction(act::sequence({
        act::delay(0.5),
        act::call([this] { playEffect("sounds/welcome.mp3"); }),
        act::delay(0.4),
        act::call([this] {
            play(moreFunTimeline_, "inComing", false);
            play(titleTimeline_, "inComing", false);
            play(playTimeline_, "inComing", false);
            play(rootTimeline_, "curtainAni", true);
        }),
        act::delay(2.0),
        act::call([this] {
            play(playTimeline_, "ani", true);
            play(moreFunTimeline_, "ani", true);
            play(titleTimeline_, "ani", true);
            titleTapEnabled_ = true;
        }),
    }));
}

void MainMenu::playKitties(const char* animation) {
    for (const Kitty& kitty : kitties_) play(kitty.action, animation, false);
}

bool MainMenu::onTouchBegan(Touch& touch) {
    if (Engine::current().store().getBool(keys::isAdShowing, false) || !isSceneTouchEnable()) return false;

    const Vec2 p = toNode(touch.location);
    if (touchBurst_) {
        touchBurst_->setPosition(p);
        touchBurst_->resetSystem();
    }

    if (playEnabled_ && contains(playBtn_, touch.location)) {
        startPlay();
        return false;
    }

    if (titleTapEnabled_ && contains(title_, touch.location)) {
        titleTapEnabled_ = false;
        playEffect("welcome.mp3");
        play(titleTimeline_, "touchani", false);
        title_->runAction(act::sequence({act::delay(2.0), act::call([this] { titleTapEnabled_ = true; })}));
    }

    if (contains(rateusbtn_, touch.location)) {
        play(rateTimeline_, "rateusShow", false);
        runAction(act::sequence({act::delay(0.5), act::call([this] {
                                     rateYesEnabled_ = true;
                                     rateNoEnabled_ = true;
                                 })}));
    }

    if (rateYesEnabled_ && contains(rateYes_, touch.location)) {
        Engine::current().platform().openUrl(storePageUrl());
        play(rateTimeline_, "rateusout", false);
        rateYesEnabled_ = false;
    }

    if (rateNoEnabled_ && contains(rateNo_, touch.location)) {
        play(rateTimeline_, "rateusout", false);
        rateNoEnabled_ = false;
    }

    return true;
}

void MainMenu::startPlay() {
    auto& engine = Engine::current();
    stopAllEffect();
    playEffect("sounds/selection.mp3");

    if (touchBurst_) touchBurst_->resetSystem();
    if (playBurst_) {
        playBurst_->resetSystem();
        playBurst_->setPosition(playBtn_->position());
    }

    play(playTimeline_, "outGoing", false);
    engine.store().setBool(keys::firstLoad, false);

    // Nothing may be tapped any more, and the menu's own loops end here.
    engine.events().removeAll();
    stopAllActions();
    stopAllEffect();

    runAction(act::sequence({act::delay(1.5), act::call([this] {
                                 playEffect("sounds/selection.mp3");
                                 runScene(scenes::selection());
                             })}));
}

void MainMenu::onTouchMoved(Touch& touch) {
    if (heart_) heart_->setPosition(toNode(touch.location));
}

void MainMenu::onTouchEnded(Touch&) {
    if (heart_) heart_->stopSystem();
}

void MainMenu::onTouchCancelled(Touch& touch) { onTouchEnded(touch); }

void MainMenu::onAcceleration(const Acceleration&) {}

}  // namespace game
