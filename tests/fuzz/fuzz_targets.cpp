#include "tests/fuzz/fuzz_targets.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/core/layout.h"
#include "engine/core/particle.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/headless/script.h"
#include "engine/render/frame_renderer.h"
#include "engine/headless/services.h"
#include "game/ads/NativeBridge.h"
#include "game/app/keys.h"
#include "game/app/SceneDirectory.h"
#include "game/base/SearchPaths.h"

#ifndef VM_ASSET_DIR
#error "VM_ASSET_DIR must name the game's asset folder"
#endif

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// Aborts instead of returning an error, because the fuzzer records a signal as a crash and saves
// the input. The flush comes first since abort need not write out buffered text.
[[noreturn]] void broken(const char* target, const std::string& what) {
    std::fprintf(stderr, "fuzz %s: invariant broken: %s\n", target, what.c_str());
    std::fflush(stderr);
    std::abort();
}
// The do/while makes the macro one statement, so it can stand under an if without braces. The
// message is built only when the condition fails, so it may use values that exist only in that
// case, such as log[0] in settingsFile.
#define FUZZ_CHECK(target, cond, what) \
    do {                               \
        if (!(cond)) broken(target, std::string(#cond " -- ") + (what)); \
    } while (0)

// The length is passed along, so zero bytes inside the input stay in the string instead of ending
// it.
std::string text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

/// A scratch folder for this process, on tmpfs when there is one (the store fsyncs every write).
const fs::path& scratchDir() {
    // The static runs this setup once, on first use, and later calls get the same folder.
    static const fs::path dir = [] {
        fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        // mkdtemp replaces the X characters in place, so the template must be a writable string,
        // and it holds the real path afterwards.
        std::string tmpl = (base / "vm-fuzz-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) broken("setup", "cannot make a scratch folder");
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(scratchDir(), ec);
        });
        return fs::path(tmpl);
    }();
    return dir;
}

/// A headless engine with an in-memory store, the game's search paths and a running scene.
struct Rig {
    Rig() : engine(VM_ASSET_DIR, scratchDir().string(), engine::headless::makeServices(scratchDir().string(), true)) {
        // Traced text is serialised too, so fuzzed strings go through the trace writer.
        engine.trace().setSink([](const std::string&) {});
        game::addSearchPaths(engine.files());
        game::installSceneDirectory();
        scene = engine::Scene::create();
        engine.director().runWithScene(scene);
        engine.director().tick();
    }
    ~Rig() { engine::layout::clearCache(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.director().tick();
    }
    /// Draws what the scene shows: fuzzed sizes, scales and angles reach the renderer too.
    void draw() {
        static engine::FrameRenderer renderer;
        renderer.render(engine.director());
    }
    engine::Engine engine;
    engine::Scene::Ptr scene;
};

/// Every node's children know it as their parent, and none is null.
void checkTree(const char* target, const engine::Node* node, int depth = 0) {
    // Tested before going down a level, which bounds the recursion: the root has depth 0, and a
    // node at depth 10000 aborts.
    FUZZ_CHECK(target, depth < 10000, "tree too deep");
    for (const auto& child : node->children()) {
        FUZZ_CHECK(target, child != nullptr, "null child under " + node->name());
        FUZZ_CHECK(target, child->parent() == node, "child " + child->name() + " has another parent");
        checkTree(target, child.get(), depth + 1);
    }
}

}  // namespace

// Sends one message to an engine with three callbacks and a store of known values, then compares
// the store before and after. A message may do nothing, report a banner or run one callback, but
// no two of these together.
int bridgeMessage(const uint8_t* data, size_t size) {
    const char* T = "bridge";
    Rig rig;
    auto& e = rig.engine;
    game::NativeBridge::install();
    auto target = engine::Node::create();
    rig.scene->addChild(target);
    int delivered = 0;
    auto check = [&](engine::Node* sender, json_t* params) {
        // The three registrations share this lambda, so the counter covers them all and a message
        // that matched two would show as 2.
        ++delivered;
        FUZZ_CHECK(T, sender == target.get(), "callback ran on another node");
        FUZZ_CHECK(T, params == nullptr || json_is_object(params), "callback params neither null nor an object");
    };
    using NB = game::NativeBridge;
    e.bridge().addCallback(NB::bannerSel, NB::returnFromBanner, target.get(), check);
    e.bridge().addCallback(NB::AdSelectors, NB::returnFromAD, target.get(), check);
    e.bridge().addCallback(NB::AdSelectors, NB::onCloseReturn, target.get(), check);
    // Values a banner report would overwrite, and one it must never touch.
    e.store().setInt(game::keys::adData, -7);
    // Starts as false because a banner report may only turn it to true, so a first report always
    // shows as a change.
    e.store().setBool(game::keys::scaleY, false);
    e.store().setString("untouched", "keep");
    // Declared without a reference, so it is a copy that receive cannot alter; after, below,
    // refers to the live values.
    const auto before = e.store().values();

    e.bridge().receive(text(data, size));
    // Two frames give work that was put off until a tick the chance to run before the store is
    // compared.
    rig.frames(2);

    const auto& after = e.store().values();
    // Equal sizes, together with the loop below finding the other keys in before, also rule out a
    // key that was dropped while another was added.
    FUZZ_CHECK(T, after.size() == before.size(), "keys added to the store");
    for (const auto& [key, value] : after) {
        if (key == game::keys::adData || key == game::keys::scaleY) continue;
        FUZZ_CHECK(T, before.count(key) && before.at(key) == value, "key " + key + " changed");
    }
    const bool adChanged = after.at(game::keys::adData) != before.at(game::keys::adData);
    const bool scaleChanged = after.at(game::keys::scaleY) != before.at(game::keys::scaleY);
    FUZZ_CHECK(T, std::holds_alternative<int>(after.at(game::keys::adData)), "adData is no longer an int");
    FUZZ_CHECK(T, std::holds_alternative<bool>(after.at(game::keys::scaleY)), "scaleY is no longer a bool");
    // -7 may be reported again: then only scaleY shows the change.
    FUZZ_CHECK(T, !adChanged || scaleChanged, "adData changed without scaleY");
    FUZZ_CHECK(T, !scaleChanged || e.store().getBool(game::keys::scaleY), "scaleY changed to false");
    FUZZ_CHECK(T, !(scaleChanged && delivered), "a banner report also ran a callback");
    FUZZ_CHECK(T, delivered <= 1, "one message ran several callbacks");
    return 0;
}

// The same bytes are parsed twice, once as a node tree and once as a timeline. A tree without a
// usable timeline is still run and drawn.
int layoutFile(const uint8_t* data, size_t size) {
    const char* T = "layout";
    Rig rig;
    const std::string body = text(data, size);
    std::string error;
    engine::Node::Ptr root = engine::layout::parse(body, "fuzz.csb", &error);
    if (!root) {
        FUZZ_CHECK(T, !error.empty(), "no tree and no error");
        FUZZ_CHECK(T, error.find("fuzz.csb") != std::string::npos, "error does not name the file: " + error);
        return 0;
    }
    checkTree(T, root.get());
    rig.scene->addChild(root);

    std::string timelineError;
    auto timeline = engine::layout::parseTimeline(body, "fuzz.csb", &timelineError);
    if (!timeline) {
        FUZZ_CHECK(T, !timelineError.empty(), "no timeline and no error");
        rig.frames(3);
        rig.draw();
        return 0;
    }
    // A duration of 0 is allowed, so the jumps below may start and end on the same frame.
    FUZZ_CHECK(T, timeline->duration() >= 0, "negative duration");
    FUZZ_CHECK(T, timeline->fps() > 0, "fps not positive");
    root->runAction(timeline);
    timeline->gotoFrameAndPlay(0, true);
    rig.frames(4);
    // Pausing on the last frame and then resuming makes the next ticks start from the very end of
    // the timeline.
    timeline->gotoFrameAndPause(timeline->duration());
    timeline->resume();
    rig.frames(2);
    // The name is fixed, so for most inputs this asks for an animation the file does not define.
    timeline->play("fuzz", false);
    rig.frames(1);
    rig.draw();
    checkTree(T, root.get());
    // The node leaves the scene with its timeline attached. The local root pointer keeps it alive,
    // and the extra frame shows that the director can tick without it.
    root->removeFromParent();
    rig.frames(1);
    return 0;
}

int particleFile(const uint8_t* data, size_t size) {
    const char* T = "particle";
    const std::string body = text(data, size);
    engine::ParticleConfig config;
    std::string configError;
    // Runs before the Rig is built, so the plain config parser has to work without an engine.
    const bool ok = engine::ParticleConfig::parse(body, "fuzz.plist", config, &configError);
    FUZZ_CHECK(T, ok || configError.find("fuzz.plist") != std::string::npos, "error does not name the file: " + configError);
    if (ok) FUZZ_CHECK(T, config.maxParticles >= 1 && config.maxParticles <= 10000, "maxParticles out of range");

    Rig rig;
    std::string error;
    auto system = engine::ParticleSystem::parse(body, "fuzz.plist", &error);
    // ParticleSystem::parse must accept exactly what ParticleConfig::parse accepted; otherwise the
    // limits checked on config would say nothing about the running system.
    FUZZ_CHECK(T, (system != nullptr) == ok, "the two parsers disagree");
    if (!system) return 0;
    rig.scene->addChild(system);
    system->setPosition({480, 320});
    for (int frame = 0; frame < 40; ++frame) {
        rig.frames(1);
        // Checked after each tick, so the move at frame 20 and the reset at frame 30 are covered
        // from the following frame on.
        FUZZ_CHECK(T, system->particleCount() <= size_t(config.maxParticles), "more particles than maxParticles");
        if (frame == 20) system->setPosition({100, 50});
        if (frame == 30) system->resetSystem();
        if (frame == 15) rig.draw();
    }
    system->stopSystem();
    rig.frames(1);
    return 0;
}

int settingsFile(const uint8_t* data, size_t size) {
    const char* T = "settings";
    const fs::path dir = scratchDir() / "settings";
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    const std::string path = (dir / "settings.json").string();
    const std::string content = text(data, size);
    std::ofstream(path, std::ios::binary).write(content.data(), std::streamsize(content.size()));

    std::vector<std::string> log;
    auto logger = [&log](const std::string& line) { log.push_back(line); };
    auto readFile = [](const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };

    engine::FileSettingsStore store(path, logger);
    const bool setAside = fs::exists(path + ".corrupt");
    if (log.empty()) {
        // A valid file: read as it is, left as it is, and the same values on a second open.
        FUZZ_CHECK(T, !setAside, "a valid file was kept aside");
        FUZZ_CHECK(T, readFile(path) == content, "opening rewrote the file");
        engine::FileSettingsStore again(path, logger);
        FUZZ_CHECK(T, log.empty() && again.values() == store.values(), "second open differs");
    } else if (setAside) {
        FUZZ_CHECK(T, log.size() == 1, "more than one log line for one bad file");
        FUZZ_CHECK(T, store.values().empty(), "a file kept aside gave values");
        FUZZ_CHECK(T, readFile(path + ".corrupt") == content, "the bad file was not kept aside as it was");
    } else {
        // An object with odd values: those are dropped, the file is still there as it was.
        FUZZ_CHECK(T, readFile(path) == content, "opening rewrote a file with odd values");
    }
    for (const std::string& line : log) {
        FUZZ_CHECK(T, line.find(path) != std::string::npos, "a log line does not name the file");
        for (unsigned char c : line) FUZZ_CHECK(T, c >= 0x20 && c != 0x7F, "a log line holds a control byte");
    }

    // Whatever was read writes back and reads again the same, with one more key.
    auto want = store.values();
    store.setString("fuzz.probe", "probe");
    want["fuzz.probe"] = std::string("probe");
    log.clear();
    engine::FileSettingsStore reopened(path, logger);
    FUZZ_CHECK(T, log.empty(), "the store's own file is unreadable: " + (log.empty() ? "" : log[0]));
    FUZZ_CHECK(T, reopened.values() == want, "values changed through a write and reopen");
    return 0;
}

int scriptText(const uint8_t* data, size_t size) {
    const char* T = "script";
    const std::string body = text(data, size);
    // Counts line starts, so a final newline adds no line: "a\nb\n" gives 2. Empty text gives 0,
    // which leaves no valid error line, so an empty script has to parse.
    int lines = 0;
    for (size_t i = 0; i < body.size(); ++i)
        if (i == 0 || body[i - 1] == '\n') ++lines;

    engine::script::Command sentinel{};
    sentinel.op = engine::script::Op::DumpStore;
    // No parsed line can be negative. A failed parse must leave this entry in place, and a
    // successful one must replace it, since the loop below accepts only lines above 0.
    sentinel.line = -42;
    std::vector<engine::script::Command> out{sentinel};
    engine::script::ParseError err;
    if (!engine::script::parse(body, out, err)) {
        FUZZ_CHECK(T, out.size() == 1 && out[0].line == -42, "a failed parse changed the output");
        FUZZ_CHECK(T, err.line >= 1 && err.line <= lines, "error line out of range");
        FUZZ_CHECK(T, !err.message.empty(), "empty error message");
        FUZZ_CHECK(T, engine::script::formatError(err).rfind("script:", 0) == 0, "error not prefixed");
        return 0;
    }
    int previous = 0;
    for (const auto& c : out) {
        // Strictly increasing, so a line yields at most one command, and blank or skipped lines
        // may leave gaps.
        FUZZ_CHECK(T, c.line > previous && c.line <= lines, "command lines not increasing within the text");
        previous = c.line;
        FUZZ_CHECK(T, std::isfinite(c.seconds) && c.seconds >= 0, "wait time not a finite non-negative number");
        FUZZ_CHECK(T, c.count >= 0, "negative count");
        FUZZ_CHECK(T, std::isfinite(c.radius), "radius not finite");
        // A point given by reference gets its place from elsewhere, so its xy is not checked.
        for (const auto* p : {&c.p1, &c.p2})
            FUZZ_CHECK(T, p->isRef || (std::isfinite(p->xy.x) && std::isfinite(p->xy.y)), "point not finite");
        if (c.op == engine::script::Op::Bridge) FUZZ_CHECK(T, !c.text.empty(), "empty bridge text");
    }
    return 0;
}

}  // namespace fuzz
