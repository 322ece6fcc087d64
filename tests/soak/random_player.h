#pragma once
// A seeded random player that drives the real game in-process, headless: taps, drags and rubs
// aimed at the running scene's nodes, back keys, background and foreground, incoming bridge
// strings. It checks as it goes that the touch gate reopens, that a scene that left is released,
// and that a scene does not hold more nodes or listeners on a later visit than on its first ones.
// Header only: the test suite and the benchmarks both use it.

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/headless/services.h"
#include "game/app/GameApplication.h"
#include "game/activities/cleaning/GamePlaySceneCleaning.h"
#include "game/activities/spa/GamePlaySceneSpa.h"
#include "game/ads/exitMenu.h"
#include "game/ads/mainAd.h"
#include "game/app/keys.h"

namespace soak {

struct Options {
    uint64_t seed = 1;
    /// Game time to play, in frames of 1/30 s.
    long frames = 30 * 60;
    std::string assets;
    std::string dataDir;
    /// The longest the touch gate may stay closed while frames run.
    long gateLimitFrames = 30 * 30;
    /// Visits of a scene class that set its baseline; later visits may not exceed it.
    int baselineVisits = 3;
    /// Frames after a transition by which every node of the scene that left must be gone.
    int releaseFrames = 2;
};

/// What a run did and what it found.
struct Figures {
    long frames = 0, touches = 0, taps = 0, drags = 0, rubs = 0, cancels = 0, backKeys = 0,
         backgrounds = 0, bridgeMessages = 0, launches = 0, sceneVisits = 0, longestGateClosed = 0;
    size_t peakLiveNodes = 0, peakHeapBytes = 0;
    double wallSeconds = 0;
    std::map<std::string, long> visits;   // scene class → visits
    std::map<std::string, long> layers;   // layer class → layers built (popups included)
    std::vector<std::string> findings;

    std::string summary() const {
        std::ostringstream o;
        o << "game " << frames / 30.0 << " s (" << frames << " frames) in " << wallSeconds << " s wall; "
          << launches << " launches, " << sceneVisits << " scene visits, " << touches << " touch phases ("
          << taps << " taps, " << drags << " drags, " << rubs << " rubs, " << cancels << " cancels), " << backKeys
          << " back keys, " << backgrounds << " backgrounds, " << bridgeMessages << " bridge strings; longest gate closed "
          << longestGateClosed << " frames; peak " << peakLiveNodes << " live nodes, " << peakHeapBytes / 1024
          << " KiB heap in use; visits:";
        for (const auto& [cls, n] : visits) o << " " << cls << "=" << n;
        o << "; layers built:";
        for (const auto& [cls, n] : layers) o << " " << cls << "=" << n;
        return o.str();
    }
};

class RandomPlayer {
public:
    explicit RandomPlayer(Options o) : o_(std::move(o)), rng_(o_.seed) {}

    Figures run() {
        const auto start = std::chrono::steady_clock::now();
        // The game's own generator starts where an unseeded process starts, so a seed replays alone.
        srand48(0x1234ABCD);
        launch();
        while (f_.frames < o_.frames && f_.findings.size() < 20) {
            step();
            if (platform_->exited()) relaunch();
        }
        shutdown();
        f_.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return f_;
    }

private:
    struct Visit {
        std::weak_ptr<engine::Node> scene;
        std::string cls;
        bool entered = false;
    };
    struct Leaving {
        std::vector<std::weak_ptr<engine::Node>> nodes;
        std::string cls;
        long framesLeft = -1;   // counts down once the transition is over
    };
    struct Baseline {
        size_t nodes = 0, listeners = 0;
        int samples = 0;
    };

    // --- the game's lifecycle -------------------------------------------------------------------
    void launch() {
        nodesBefore_ = engine::Node::liveCount();
        auto services = engine::headless::makeServices(o_.dataDir, /*inMemory*/ true);
        platform_ = static_cast<engine::headless::Platform*>(services.platform.get());
        engine_ = std::make_unique<engine::Engine>(o_.assets, o_.dataDir, std::move(services));
        engine_->bridge().setTransport([](const std::string&) {});
        engine_->trace().setFrameSource([this] { return f_.frames; });
        engine_->trace().setSink([this](const std::string& line) { traced(line); });
        app_ = std::make_unique<game::GameApplication>();
        if (!app_->applicationDidFinishLaunching()) find("the game did not launch");
        ++f_.launches;
        gateClosed_ = 0;
        observe();
    }

    void shutdown() {
        visit_ = {};
        leaving_.clear();
        app_.reset();
        engine_.reset();
        platform_ = nullptr;
        if (const size_t now = engine::Node::liveCount(); now > nodesBefore_)
            find(std::to_string(now - nodesBefore_) + " nodes outlive their engine");
    }

    void relaunch() {
        shutdown();
        launch();
    }

    // --- one random move -------------------------------------------------------------------------
    void step() {
        const int roll = int(pick(1000));
        if (roll < 120) followHint();
        else if (roll < 340) tap(nodePoint());
        else if (roll < 540) drag();
        else if (roll < 640) rub(nodePoint());
        else if (roll < 930) frames(1 + long(pick(90)));
        else if (roll < 950) tap(anyPoint());
        else if (roll < 962) cancel(nodePoint());
        else if (roll < 967) backKey();
        else if (roll < 977) backgroundAndBack();
        else bridge();
    }

    void tap(engine::Vec2 p) {
        ++f_.taps;
        began(p);
        ended(p);
    }

    /// From one node to another; often held there and rubbed, as a rubbing step wants.
    void drag() {
        ++f_.drags;
        const engine::Vec2 a = nodePoint(), b = nodePoint();
        began(a);
        const long n = 1 + long(pick(40));
        for (long i = 1; i <= n && live(); ++i) moved(a + (b - a) * (float(i) / float(n)));
        if (pick(2) == 0) wiggle(b, long(pick(300)), 4 + float(pick(30)));
        if (pick(8) == 0) frames(1 + long(pick(20)));   // the finger rests before it lifts
        ended(b);
    }

    /// Where a hand pointer shows, a child taps it or brings something there and rubs.
    void followHint() {
        const engine::Vec2 from = nodePoint();
        if (hints_.empty()) return tap(from);
        const engine::Vec2 to = hints_[pick(hints_.size())]->worldBoundingBox().center();
        if (pick(3) == 0) return tap(to);
        ++f_.drags;
        began(from);
        for (int i = 1; i <= 10 && live(); ++i) moved(from + (to - from) * (float(i) / 10.f));
        wiggle(to, 200 + long(pick(120)), 4 + float(pick(20)));
        ended(to);
    }

    void rub(engine::Vec2 p) {
        ++f_.rubs;
        began(p);
        wiggle(p, 1 + long(pick(300)), 4 + float(pick(30)));
        ended(p);
    }

    void cancel(engine::Vec2 p) {
        ++f_.cancels;
        began(p);
        if (pick(2)) moved(p + engine::Vec2(10, 0));
        if (!live()) return;
        ++f_.touches;
        engine_->events().touchCancelled(p);
        observe();
    }

    void wiggle(engine::Vec2 p, long n, float r) {
        for (long i = 0; i < n && live(); ++i) moved(i % 2 == 0 ? p + engine::Vec2(r, 0) : p - engine::Vec2(r, 0));
    }

    void backKey() {
        if (!live()) return;
        ++f_.backKeys;
        engine_->events().keyPressed(engine::KeyCode::Back);
        engine_->events().keyReleased(engine::KeyCode::Back);
        observe();
    }

    /// Away for a while (no frames run), sometimes touched meanwhile, then back.
    void backgroundAndBack() {
        if (!live()) return;
        ++f_.backgrounds;
        app_->applicationDidEnterBackground();
        frames(1 + long(pick(60)));
        if (pick(3) == 0) tap(nodePoint());
        if (live()) app_->applicationWillEnterForeground();
        observe();
    }

    void bridge() {
        if (!live()) return;
        static const char* const messages[] = {
            R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"120"}})",
            R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"0"}})",
            R"({"calling_method_name":"returnFromAD"})",
            R"({"calling_method_name":"onCloseReturn","calling_method_params":null})",
            R"({"calling_method_name":"returnFromAD","calling_method_params":{"bundleid":"-7"}})",
            R"({"calling_method_name":"somethingElse","calling_method_params":{}})",
            R"({"calling_method_name":"onCloseReturn","calling_method_params":[1]})",
        };
        ++f_.bridgeMessages;
        engine_->bridge().receive(messages[pick(std::size(messages))]);
        observe();
    }

    // --- input and time --------------------------------------------------------------------------
    bool live() const { return engine_ && !platform_->exited(); }

    void began(engine::Vec2 p) {
        if (!live()) return;
        ++f_.touches;
        engine_->events().touchBegan(p);
        observe();
    }
    void moved(engine::Vec2 p) {
        if (!live()) return;
        ++f_.touches;
        engine_->events().touchMoved(p);
        observe();
    }
    void ended(engine::Vec2 p) {
        if (!live()) return;
        ++f_.touches;
        engine_->events().touchEnded(p);
        observe();
    }

    void frames(long n) {
        for (long i = 0; i < n && live() && f_.frames < o_.frames; ++i) {
            if (!engine_->director().isAnimating()) return;   // in the background time stands still
            engine_->director().tick();
            ++f_.frames;
            afterFrame();
        }
    }

    // --- where to touch --------------------------------------------------------------------------
    uint64_t pick(uint64_t n) { return n ? rng_() % n : 0; }

    /// The centre of a random node's world box in the running scene (clamped to the screen); mostly
    /// one that is shown, as a child touches what it sees.
    engine::Vec2 nodePoint() {
        if (!live()) return {};
        engine::Scene* s = engine_->director().runningScene();
        if (!s) return anyPoint();
        nodes_.clear();
        shown_.clear();
        hints_.clear();
        collect(s, true);
        const auto& from = !shown_.empty() && pick(5) != 0 ? shown_ : nodes_;
        const engine::Vec2 c = from[pick(from.size())]->worldBoundingBox().center();
        return {std::clamp(c.x, 0.f, 960.f), std::clamp(c.y, 0.f, 640.f)};
    }

    static bool wayOut(const std::string& name) {
        return name.starts_with("home") || name.starts_with("next");
    }

    void collect(engine::Node* n, bool shown) {
        if (focused_ && wayOut(n->name())) return;
        nodes_.push_back(n);
        shown = shown && n->visible() && n->opacity() > 0;
        if (shown && n->contentSize().width > 0 && n->scaleX() != 0 && n->scaleY() != 0) {
            shown_.push_back(n);
            if (auto* sp = dynamic_cast<const engine::Sprite*>(n); sp && sp->picture() == "hand-XS.png") hints_.push_back(n);
        }
        for (const auto& c : n->children()) collect(c.get(), shown);
    }

    engine::Vec2 anyPoint() { return {float(pick(961)), float(pick(641))}; }

    /// Keeps the last lines of the trace for the findings, and counts the layers built.
    void traced(const std::string& line) {
        recent_.push_back(line);
        if (recent_.size() > 12) recent_.pop_front();
        static const std::string layer = "\"ev\":\"layer\",\"class\":\"";
        if (const size_t at = line.find(layer); at != std::string::npos) {
            const size_t from = at + layer.size();
            ++f_.layers[line.substr(from, line.find('"', from) - from)];
        }
    }

    // --- invariants ------------------------------------------------------------------------------
    void find(const std::string& what) {
        std::ostringstream o;
        o << "seed " << o_.seed << ", game frame " << f_.frames << ", scene " << visit_.cls << ": " << what
          << "\n  last trace lines:";
        for (const std::string& l : recent_) o << "\n    " << l.substr(0, 200);
        f_.findings.push_back(o.str());
    }

    /// After every input and every frame: a scene handed over starts a visit.
    void observe() {
        if (!live()) return;
        engine::Scene* s = engine_->director().runningScene();
        if (s && s != visit_.scene.lock().get()) startVisit(s);
        checkSteps();
    }

    void startVisit(engine::Scene* s) {
        if (auto old = visit_.scene.lock()) {
            Leaving l{{}, visit_.cls, -1};
            census(old.get(), l.nodes);
            leaving_.push_back(std::move(l));
        }
        visit_ = {s->self(), s->className(), false};
        // Half the visits the child stays with the activity and leaves the way-out buttons alone.
        focused_ = pick(2) == 0;
        stepsReported_ = false;
        ++f_.sceneVisits;
        ++f_.visits[visit_.cls];
    }

    static void census(engine::Node* n, std::vector<std::weak_ptr<engine::Node>>& out) {
        out.push_back(n->self());
        for (const auto& c : n->children()) census(c.get(), out);
    }

    void afterFrame() {
        observe();
        if (!live()) return;
        checkGate();
        const bool fading = engine_->director().inTransition();
        for (auto it = leaving_.begin(); it != leaving_.end();) {
            if (it->framesLeft < 0 && !fading) it->framesLeft = o_.releaseFrames;
            if (it->framesLeft >= 0 && it->framesLeft-- == 0) {
                checkReleased(*it);
                it = leaving_.erase(it);
            } else {
                ++it;
            }
        }
        if (!fading && !visit_.entered && leaving_.empty()) {
            visit_.entered = true;
            checkGrowth();
        }
        f_.peakLiveNodes = std::max(f_.peakLiveNodes, engine::Node::liveCount());
        if (f_.frames % 300 == 0) f_.peakHeapBytes = std::max(f_.peakHeapBytes, size_t(mallinfo2().uordblks));
    }

    /// How many steps of the running activity are ready now, where its state can be read; -1 elsewhere.
    static int readySteps(engine::Layer* layer) {
        if (auto* spa = dynamic_cast<const game::GamePlaySceneSpa*>(layer)) {
            const game::spa::Flags& f = spa->flags();
            int n = (f.pasteReady != 0) + (f.tubReady != 0);
            for (bool r : {f.brushReady, f.showerReady, f.towelReady, f.shampooReady, f.shower2Ready, f.towel2Ready,
                           f.steamerReady, f.oilReady, f.handRubReady, f.conditionerReady, f.handRub2Ready,
                           f.dryerReady, f.soapReady})
                n += r;
            return n;
        }
        if (auto* room = dynamic_cast<const game::GamePlaySceneCleaning*>(layer)) {
            int n = room->spongeEnabled() + room->sewingEnabled(1) + room->sewingEnabled(2);
            for (int k = 1; k <= 5; ++k) n += room->taskEnabled(k);
            return n;
        }
        return -1;
    }

    void checkSteps() {
        engine::Scene* s = engine_->director().runningScene();
        const int ready = s ? readySteps(s->layer()) : -1;
        if (ready > 1 && !stepsReported_) {
            stepsReported_ = true;   // once per visit: the state stays wrong until the scene leaves
            find(std::to_string(ready) + " steps are ready at once");
        }
    }

    /// A dialog waiting for the child keeps the gate closed as long as it is open.
    static bool dialogOpen(const engine::Node* n) {
        if (auto* d = dynamic_cast<const game::exitMenu*>(n); d && d->shown()) return true;
        if (auto* d = dynamic_cast<const game::mainAd*>(n); d && d->exitShown()) return true;
        for (const auto& c : n->children())
            if (dialogOpen(c.get())) return true;
        return false;
    }

    void checkGate() {
        if (engine_->store().getBool(game::keys::touchState, true) ||
            dialogOpen(engine_->director().runningScene())) {
            gateClosed_ = 0;
            return;
        }
        ++gateClosed_;
        f_.longestGateClosed = std::max(f_.longestGateClosed, gateClosed_);
        if (gateClosed_ == o_.gateLimitFrames + 1)
            find("the touch gate has been closed for more than " + std::to_string(o_.gateLimitFrames) + " frames");
    }

    void checkReleased(const Leaving& l) {
        size_t alive = 0;
        std::string names;
        for (const auto& w : l.nodes)
            if (auto n = w.lock()) {
                if (++alive <= 5) names += " '" + n->name() + "'";
            }
        if (alive)
            find(std::to_string(alive) + " nodes of " + l.cls + " still alive after it left:" + names);
    }

    /// Once the previous scene is gone: the scene holds no more than on its first visits.
    void checkGrowth() {
        const size_t nodes = engine::Node::liveCount(), listeners = engine_->events().count();
        Baseline& b = baselines_[visit_.cls];
        if (b.samples < o_.baselineVisits) {
            b.nodes = std::max(b.nodes, nodes);
            b.listeners = std::max(b.listeners, listeners);
            ++b.samples;
            return;
        }
        if (nodes > b.nodes)
            find("entered with " + std::to_string(nodes) + " live nodes, " + std::to_string(b.nodes) + " on its first visits");
        if (listeners > b.listeners)
            find("entered with " + std::to_string(listeners) + " listeners, " + std::to_string(b.listeners) +
                 " on its first visits");
    }

    Options o_;
    std::mt19937_64 rng_;
    Figures f_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<game::GameApplication> app_;
    engine::headless::Platform* platform_ = nullptr;
    Visit visit_;
    std::vector<Leaving> leaving_;
    std::map<std::string, Baseline> baselines_;
    std::vector<engine::Node*> nodes_, shown_, hints_;
    std::deque<std::string> recent_;
    long gateClosed_ = 0;
    bool stepsReported_ = false;
    bool focused_ = false;
    size_t nodesBefore_ = 0;
};

}  // namespace soak
