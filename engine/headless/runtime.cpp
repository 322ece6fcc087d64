#include "engine/headless/runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "engine/core/printable.h"
#include "engine/core/engine.h"
#include "engine/core/json_util.h"
#include "engine/core/sprite.h"
#include "engine/headless/script.h"
#include "engine/headless/services.h"
#include "engine/render/frame_renderer.h"

namespace engine::headless {

// Builds the node and its whole subtree by recursion; the caller owns the result. The _new setters
// take over each value, so nothing is released here. Jansson makes no real from NaN or infinity,
// so a rotation like that would leave its key out.
json_t* dumpNode(const Node& n) {
    json_t* o = json_object();
    json_object_set_new(o, "name", jsonString(n.name()));
    json_object_set_new(o, "kind", json_string(n.kind()));
    json_object_set_new(o, "visible", json_boolean(n.visible()));
    json_object_set_new(o, "opacity", json_integer(n.opacity()));
    json_object_set_new(o, "pos", json_pack("[f,f]", double(n.position().x), double(n.position().y)));
    json_object_set_new(o, "scale", json_pack("[f,f]", double(n.scaleX()), double(n.scaleY())));
    json_object_set_new(o, "rotation", json_real(n.rotation()));
    json_object_set_new(o, "z", json_integer(n.localZ()));
    const Rect b = n.worldBoundingBox();
    json_object_set_new(o, "box", json_pack("[f,f,f,f]", double(b.origin.x), double(b.origin.y),
                                            double(b.size.width), double(b.size.height)));
    if (auto* s = dynamic_cast<const Sprite*>(&n); s && !s->picture().empty())
        json_object_set_new(o, "picture", jsonString(s->picture()));
    json_t* kids = json_array();
    for (const auto& c : n.children()) json_array_append_new(kids, dumpNode(*c));
    json_object_set_new(o, "children", kids);
    return o;
}

// The point is the centre of the node's world box. x and y are left untouched when there is no
// running scene or no such node.
bool resolvePoint(Engine& engine, const std::string& path, float& x, float& y) {
    Scene* scene = engine.director().runningScene();
    Node* n = scene ? scene->findPath(path) : nullptr;
    if (!n) return false;
    const Vec2 c = n->worldBoundingBox().center();
    x = c.x;
    y = c.y;
    return true;
}

namespace {

// Whatever is neither bool nor int must be a string: std::get throws for another alternative, so a
// new setting type needs its own line here.
json_t* settingJson(const SettingValue& v) {
    if (const bool* b = std::get_if<bool>(&v)) return json_boolean(*b);
    if (const int* i = std::get_if<int>(&v)) return json_integer(*i);
    return jsonString(std::get<std::string>(v));
}

/// Executes script commands against one engine and app.
class Runner {
public:
    Runner(Engine& e, Application& app, Capture& capture, Platform& platform, const FrameObserver& observer)
        : e_(e), app_(app), capture_(capture), platform_(platform), observer_(observer) {}

    /// Advances n frames; stops early when the game ended.
    void frames(long n) {
        for (long i = 0; i < n && !platform_.exited(); ++i) {
            if (!e_.director().isAnimating()) return;   // in the background time stands still
            e_.director().tick();
            if (observer_) observer_(e_);
        }
    }

    /// Runs one command; false with a message when a reference does not resolve.
    bool execute(const script::Command& c, std::string& error) {
        using script::Op;
        Vec2 p1, p2;
        if (!point(c.p1, c, p1, error)) return false;
        switch (c.op) {
        case Op::Wait: frames(std::lround(c.seconds * kFramesPerSecond)); break;
        case Op::Frames: frames(c.count); break;
        case Op::Down: touch("began", p1); break;
        case Op::Move: touch("moved", p1); break;
        case Op::Up: touch("ended", p1); break;
        case Op::Cancel: touch("cancelled", p1); break;
        case Op::Tap:
            touch("began", p1);
            touch("ended", p1);
            break;
        case Op::Drag: {
            if (!point(c.p2, c, p2, error)) return false;
            touch("began", p1);
            for (long i = 1; i <= c.count && !platform_.exited(); ++i) {
                // Re-resolve nothing mid-drag: the line names its end point once.
                const float t = float(i) / float(c.count);
                touch("moved", p1 + (p2 - p1) * t);
            }
            touch("ended", p2);
            break;
        }
        case Op::Rub:
            touch("began", p1);
            rub(p1, c.count, float(c.radius));
            touch("ended", p1);
            break;
        case Op::Moves: rub(p1, c.count, float(c.radius)); break;
        case Op::KeyBack:
            traceKey("back");
            e_.events().keyPressed(KeyCode::Back);
            e_.events().keyReleased(KeyCode::Back);
            break;
        case Op::Background:
            traceApp("background");
            app_.applicationDidEnterBackground();
            break;
        case Op::Foreground:
            traceApp("foreground");
            app_.applicationWillEnterForeground();
            break;
        case Op::Bridge: e_.bridge().receive(c.text); break;
        case Op::CaptureFail: capture_.setFailing(true); break;
        case Op::CaptureOk: capture_.setFailing(false); break;
        case Op::DumpTree: dumpTree(); break;
        case Op::DumpStore: dumpStore(); break;
        case Op::Snapshot: snapshot(c.text, 1); break;
        case Op::Snapshot2x: snapshot(c.text, 2); break;
        }
        return true;
    }

private:
    bool point(const script::Point& p, const script::Command& c, Vec2& out, std::string& error) {
        if (!p.isRef) {
            out = p.xy;
            return true;
        }
        if (resolvePoint(e_, p.path, out.x, out.y)) return true;
        error = "script:" + std::to_string(c.line) + ": no node " + printable(p.path);
        return false;
    }

    void rub(Vec2 p, long n, float r) {
        // Alternates between the right and left of p: around x 100 with radius 5, three moves go
        // to 105, 95 and 105.
        for (long i = 0; i < n && !platform_.exited(); ++i) touch("moved", i % 2 == 0 ? p + Vec2(r, 0) : p - Vec2(r, 0));
    }

    void touch(const char* phase, Vec2 p) {
        if (platform_.exited()) return;
        auto& ev = e_.events();
        bool claimed = false;
        const std::string ph = phase;
        if (ph == "began") claimed = ev.touchBegan(p);
        else if (ph == "moved") ev.touchMoved(p);
        else if (ph == "ended") ev.touchEnded(p);
        else ev.touchCancelled(p);
        // The event follows the dispatch because claimed is known only then, so whatever the game
        // traces while handling the touch comes first. Key and app events are traced before their
        // calls instead.
        if (!e_.trace().enabled()) return;
        json_t* o = json_object();
        json_object_set_new(o, "phase", json_string(phase));
        json_object_set_new(o, "x", json_real(p.x));
        json_object_set_new(o, "y", json_real(p.y));
        if (ph == "began") json_object_set_new(o, "claimed", json_boolean(claimed));
        e_.trace().emit("touch", o);
    }

    void traceKey(const char* key) {
        if (!e_.trace().enabled()) return;
        json_t* o = json_object();
        json_object_set_new(o, "key", json_string(key));
        e_.trace().emit("key", o);
    }

    void traceApp(const char* state) {
        if (!e_.trace().enabled()) return;
        json_t* o = json_object();
        json_object_set_new(o, "state", json_string(state));
        e_.trace().emit("app", o);
    }

    void dumpTree() {
        if (!e_.trace().enabled()) return;
        Scene* s = e_.director().runningScene();
        json_t* o = json_object();
        json_object_set_new(o, "scene", jsonString(s ? s->className() : ""));
        // Without a running scene the event is still emitted, with an empty scene name and a null
        // root.
        json_object_set_new(o, "root", s ? dumpNode(*s) : json_null());
        e_.trace().emit("tree", o);
    }

    void snapshot(const std::string& file, int scale) {
        FrameRenderer renderer(int(e_.director().visibleSize().width), int(e_.director().visibleSize().height), scale,
                               &e_.textures());
        renderer.render(e_.director());
        std::string error;
        const bool ok = writePng(file, renderer.pixels().data(), renderer.width(), renderer.height(), &error);
        if (!ok) std::cerr << "snapshot: " << file << ": " << error << "\n";
        if (!e_.trace().enabled()) return;
        json_t* o = json_object();
        json_object_set_new(o, "file", jsonString(file));
        json_object_set_new(o, "ok", json_boolean(ok));
        if (scale != 1) json_object_set_new(o, "scale", json_integer(scale));
        e_.trace().emit("snapshot", o);
    }

    void dumpStore() {
        if (!e_.trace().enabled()) return;
        json_t* values = json_object();
        // Jansson refuses keys that are not valid UTF-8, so each key goes through validUtf8 first
        // or its entry could be lost. The temporary string lives until the call returns.
        for (const auto& [k, v] : e_.store().values()) json_object_set_new(values, validUtf8(k).c_str(), settingJson(v));
        json_t* o = json_object();
        json_object_set_new(o, "values", values);
        e_.trace().emit("store_dump", o);
    }

    Engine& e_;
    Application& app_;
    Capture& capture_;
    Platform& platform_;
    const FrameObserver& observer_;
};

}  // namespace

int run(const runtime::Options& options, const runtime::Program& program, const FrameObserver& afterFrame) {
    std::vector<script::Command> commands;
    if (!options.script.empty()) {
        script::ParseError err;
        if (!script::load(options.script, commands, err)) {
            std::cerr << script::formatError(err) << "\n";
            return 2;
        }
    }
    // No configuration file is read: a script plays the same on every machine.
    std::vector<std::string> messages;
    const host::HostConfig config = host::loadConfig({}, options.settings, messages);
    EngineServices services = makeServices(options.dataDir, options.inMemory, config.verbose);
    auto* capture = static_cast<Capture*>(services.capture.get());
    auto* platform = static_cast<Platform*>(services.platform.get());
    Engine engine(options.assets, options.dataDir, std::move(services));
    if (!options.trace.empty()) {
        std::string error;
        if (!engine.trace().openFile(options.trace, &error)) {
            std::cerr << program.name << ": " << error << "\n";
            return 2;
        }
    }
    std::unique_ptr<Application> app = program.makeApp();
    if (!app || !app->applicationDidFinishLaunching()) {
        std::cerr << program.name << ": the game could not start\n";
        return 1;
    }
    // Adverts are waited for unless --no-ads says none will come (to replay a window's recording).
    const bool noAds = std::any_of(options.settings.begin(), options.settings.end(), [](const host::Setting& s) { return s.key == "ads"; }) && !config.ads;
    if (noAds && program.withoutAdverts) program.withoutAdverts();
    Runner runner(engine, *app, *capture, *platform, afterFrame);
    if (commands.empty() && options.script.empty()) {
        runner.frames(std::lround(options.seconds * kFramesPerSecond));
    } else {
        for (const script::Command& c : commands) {
            std::string error;
            if (!runner.execute(c, error)) {
                engine.trace().flush();
                std::cerr << error << "\n";
                return 3;
            }
            if (platform->exited()) break;
        }
    }
    engine.trace().flush();
    return platform->exited() ? platform->exitCode() : 0;
}

}  // namespace engine::headless
