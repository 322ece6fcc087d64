#include "engine/core/particle.h"

#include <jansson.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "engine/core/json_util.h"

namespace engine {

namespace {

// Upper limits for values read from a file; they bound the memory and the work one effect can ask
// for.
constexpr int kMaxParticlesLimit = 10000;
constexpr double kMaxEmissionRate = 100000;   // per second
constexpr double kMaxSeconds = 3600;          // life and duration
// Must not be 0, because xorshift would then return 0 forever.
constexpr uint32_t kSeed = 0x9E3779B9u;

/// Reads the known keys of a particle file; the first problem ends the read.
class Reader {
public:
    // Borrows both pointers, which must outlive the reader. The problem string must start empty,
    // since empty means no failure so far.
    Reader(json_t* root, std::string* problem) : root_(root), problem_(problem) {}
    bool ok() const { return problem_->empty(); }

    void number(const char* key, double& out, double lo, double hi) {
        json_t* v = get(key);
        // An absent key leaves out as it was, which is how the defaults of the config survive.
        if (!v) return;
        if (!json_is_number(v)) return fail(std::string(key) + " must be a number");
        const double d = json_number_value(v);
        // Written so that the message names the key, the limits and the value found. Both limits
        // are allowed values.
        if (!std::isfinite(d) || d < lo || d > hi)
            return fail(std::string(key) + " must be from " + show(lo) + " to " + show(hi) + ", got " + show(d));
        out = d;
    }
    void integer(const char* key, int& out, int lo, int hi) {
        json_t* v = get(key);
        if (!v) return;
        if (!json_is_integer(v)) return fail(std::string(key) + " must be a whole number");
        const json_int_t i = json_integer_value(v);
        // Checked in the wide JSON integer type, before the cast to int could cut the value.
        if (i < lo || i > hi)
            return fail(std::string(key) + " must be from " + std::to_string(lo) + " to " + std::to_string(hi) +
                        ", got " + std::to_string(i));
        out = int(i);
    }
    void vec2(const char* key, Vec2& out, double lo, double hi) {
        json_t* v = get(key);
        if (!v) return;
        if (!json_is_array(v) || json_array_size(v) != 2) return fail(std::string(key) + " must be an array of 2 numbers");
        // Collected here first, so a bad second number leaves out unchanged.
        double c[2];
        for (size_t i = 0; i < 2; ++i) {
            json_t* e = json_array_get(v, i);
            if (!json_is_number(e)) return fail(std::string(key) + " must be an array of 2 numbers");
            c[i] = json_number_value(e);
            if (!std::isfinite(c[i]) || c[i] < lo || c[i] > hi)
                return fail(std::string(key) + " values must be from " + show(lo) + " to " + show(hi));
        }
        out = {float(c[0]), float(c[1])};
    }
    void color(const char* key, Color4& out) {
        json_t* v = get(key);
        if (!v) return;
        if (!json_is_array(v) || json_array_size(v) != 4) return fail(std::string(key) + " must be an array of 4 integers 0..255");
        uint8_t c[4];
        for (size_t i = 0; i < 4; ++i) {
            json_t* e = json_array_get(v, i);
            if (!json_is_integer(e) || json_integer_value(e) < 0 || json_integer_value(e) > 255)
                return fail(std::string(key) + " must be an array of 4 integers 0..255");
            c[i] = uint8_t(json_integer_value(e));
        }
        out = {c[0], c[1], c[2], c[3]};
    }
    void string(const char* key, std::string& out) {
        json_t* v = get(key);
        if (!v) return;
        if (!json_is_string(v)) return fail(std::string(key) + " must be a string");
        out = json_string_value(v);
    }
    bool has(const char* key) const { return json_object_get(root_, key) != nullptr; }
    void fail(std::string what) {
        if (problem_->empty()) *problem_ = std::move(what);
    }

private:
    // Returns nullptr once something has failed. Later reads then do nothing and the first message
    // stands, so parse need not test after each key.
    json_t* get(const char* key) const { return ok() ? json_object_get(root_, key) : nullptr; }
    static std::string show(double d) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", d);
        return buf;
    }

    json_t* root_;
    std::string* problem_;
};

float lerpf(float a, float b, double t) { return float(a + (b - a) * t); }
uint8_t lerp8(uint8_t a, uint8_t b, double t) {
    return roundToByte(a + (double(b) - a) * t);
}

}  // namespace

bool ParticleConfig::parse(const std::string& text, const std::string& fileName, ParticleConfig& out,
                           std::string* error) {
    auto failWith = [&](const std::string& what) {
        if (error) *error = fileName + ": " + what;
        return false;
    };
    json_error_t jerr;
    JsonPtr root(json_loadb(text.data(), text.size(), JSON_REJECT_DUPLICATES, &jerr));
    if (!root) return failWith("not JSON (line " + std::to_string(jerr.line) + ": " + jerr.text + ")");
    if (!json_is_object(root.get())) return failWith("the top level must be an object");

    ParticleConfig c;
    std::string problem;
    Reader r(root.get(), &problem);
    constexpr double big = 1e6;
    r.string("texture", c.texture);
    r.integer("maxParticles", c.maxParticles, 1, kMaxParticlesLimit);
    r.number("duration", c.duration, -1, kMaxSeconds);
    if (r.ok() && c.duration != -1 && !(c.duration > 0)) r.fail("duration must be -1 (forever) or more than 0");
    r.number("emissionRate", c.emissionRate, 0, kMaxEmissionRate);
    r.number("life", c.life, 0, kMaxSeconds);
    r.number("lifeVar", c.lifeVar, 0, kMaxSeconds);
    r.number("speed", c.speed, -big, big);
    r.number("speedVar", c.speedVar, 0, big);
    r.number("angle", c.angle, -big, big);
    r.number("angleVar", c.angleVar, 0, big);
    r.vec2("gravity", c.gravity, -big, big);
    r.number("startSize", c.startSize, 0, big);
    r.number("startSizeVar", c.startSizeVar, 0, big);
    c.endSize = c.startSize;
    r.number("endSize", c.endSize, 0, big);
    r.number("endSizeVar", c.endSizeVar, 0, big);
    r.number("startSpin", c.startSpin, -big, big);
    r.number("startSpinVar", c.startSpinVar, 0, big);
    c.endSpin = c.startSpin;
    r.number("endSpin", c.endSpin, -big, big);
    r.number("endSpinVar", c.endSpinVar, 0, big);
    r.color("startColor", c.startColor);
    c.endColor = c.startColor;
    r.color("endColor", c.endColor);
    r.vec2("posVar", c.posVar, 0, big);
    std::string type = "free";
    r.string("positionType", type);
    if (r.ok()) {
        if (type == "free") c.positionType = PositionType::Free;
        else if (type == "relative") c.positionType = PositionType::Relative;
        else r.fail("positionType must be \"free\" or \"relative\", got \"" + type + "\"");
    }
    if (!r.ok()) return failWith(problem);
    out = std::move(c);
    return true;
}

// ---- ParticleSystem ----------------------------------------------------------------------------

ParticleSystem::ParticleSystem(ParticleConfig config) : config_(std::move(config)), rng_(kSeed) {
    setAnchor({0.5f, 0.5f});
}

ParticleSystem::Ptr ParticleSystem::create(const ParticleConfig& config) {
    auto p = std::make_shared<ParticleSystem>(config);
    // Updates must be asked for here, as nothing else in this class does so.
    p->scheduleUpdate();
    return p;
}

ParticleSystem::Ptr ParticleSystem::parse(const std::string& text, const std::string& fileName, std::string* error) {
    ParticleConfig c;
    if (!ParticleConfig::parse(text, fileName, c, error)) return nullptr;
    return create(c);
}

ParticleSystem::Ptr ParticleSystem::load(const std::string& file, std::string* error) {
    if (!Engine::exists()) return nullptr;
    const auto text = Engine::current().files().read(file);
    if (!text) {
        *error = file + ": missing or unreadable";
        return nullptr;
    }
    return parse(*text, file, error);
}

ParticleSystem::Ptr ParticleSystem::create(const std::string& file) {
    std::string error;
    auto p = load(file, &error);
    if (!p && Engine::exists()) Engine::current().log("particle", error);
    return p;
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    tracks_.clear();
    active_ = true;
    emitFrames_ = 0;
    emitted_ = 0;
    // Restarting the generator too makes the effect play the same particles again.
    rng_ = kSeed;
}

// Only emission ends; live particles go on until their own life runs out.
void ParticleSystem::stopSystem() { active_ = false; }

uint32_t ParticleSystem::nextRandom() {
    // xorshift32: small, fast and the same on every machine.
    uint32_t x = rng_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    rng_ = x;
    return x;
}

// Maps 1..4294967295 to just above -1 up to and including 1, so a variance v shifts a value by at
// most v either way.
double ParticleSystem::rand11() { return nextRandom() / 4294967295.0 * 2.0 - 1.0; }

void ParticleSystem::emitOne(Vec2 origin) {
    const ParticleConfig& c = config_;
    Particle p{};
    Track t{};
    // At least one frame, even when the variance pushes life to zero or below; refresh divides by
    // this number.
    p.lifeFrames = std::max(1, framesFor(c.life + c.lifeVar * rand11()));
    p.ageFrames = 0;
    // Braces evaluate left to right, so x draws its random number before y. The order of the draws
    // in this function decides how each effect looks, and moving one changes them all.
    t.simPos = {float(origin.x + c.posVar.x * rand11()), float(origin.y + c.posVar.y * rand11())};
    const double speed = c.speed + c.speedVar * rand11();
    // Degrees counterclockwise from the x axis: 90 sends the particle straight up. This is
    // opposite to the clockwise rotation of nodes.
    const double angle = (c.angle + c.angleVar * rand11()) * M_PI / 180.0;
    p.velocity = {float(std::cos(angle) * speed), float(std::sin(angle) * speed)};
    t.size0 = float(std::max(0.0, c.startSize + c.startSizeVar * rand11()));
    t.size1 = float(std::max(0.0, c.endSize + c.endSizeVar * rand11()));
    t.spin0 = float(c.startSpin + c.startSpinVar * rand11());
    t.spin1 = float(c.endSpin + c.endSpinVar * rand11());
    t.color0 = c.startColor;
    t.color1 = c.endColor;
    particles_.push_back(p);
    tracks_.push_back(t);
}

const std::vector<ParticleSystem::Particle>& ParticleSystem::particles() const {
    if (looksStale_) {
        looksStale_ = false;
        const Affine toNode = toWorld_.inverse();
        for (size_t i = 0; i < particles_.size(); ++i) refresh(i, toNode);
    }
    return particles_;
}

void ParticleSystem::refresh(size_t i, const Affine& worldToNode) const {
    Particle& p = particles_[i];
    const Track& t = tracks_[i];
    const double k = double(p.ageFrames) / p.lifeFrames;
    p.pos = config_.positionType == ParticleConfig::PositionType::Free ? worldToNode.apply(t.simPos) : t.simPos;
    p.size = std::max(0.0f, lerpf(t.size0, t.size1, k));
    p.rotation = lerpf(t.spin0, t.spin1, k);
    p.color = {lerp8(t.color0.r, t.color1.r, k), lerp8(t.color0.g, t.color1.g, k), lerp8(t.color0.b, t.color1.b, k),
               lerp8(t.color0.a, t.color1.a, k)};
}

void ParticleSystem::update() {
    constexpr float dt = 1.0f / kFramesPerSecond;
    const bool free = config_.positionType == ParticleConfig::PositionType::Free;
    const Affine toWorld = nodeToWorld();

    // Age and move the live ones; keep the survivors in emission order.
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        if (++p.ageFrames >= p.lifeFrames) continue;
        Track& t = tracks_[i];
        p.velocity += config_.gravity * dt;
        t.simPos += p.velocity * dt;
        if (kept != i) {
            particles_[kept] = p;
            tracks_[kept] = t;
        }
        ++kept;
    }
    particles_.resize(kept);
    tracks_.resize(kept);
    toWorld_ = toWorld;
    looksStale_ = true;

    if (active_) {
        ++emitFrames_;
        // Count what is due from the frame number, so fractional rates never drift.
        const auto due = int64_t(std::floor(config_.emissionRate * double(emitFrames_) / kFramesPerSecond + 1e-9));
        int64_t n = due - emitted_;
        emitted_ = due;   // what finds no free slot is dropped, not saved for later
        n = std::min<int64_t>(n, int64_t(config_.maxParticles) - int64_t(particles_.size()));
        const Vec2 origin = free ? toWorld.apply({0, 0}) : Vec2{0, 0};
        for (int64_t i = 0; i < n; ++i) emitOne(origin);
        if (config_.duration > 0 && emitFrames_ >= framesFor(config_.duration)) active_ = false;
    }

    if (autoRemove_ && !active_ && particles_.empty() && parent()) {
        auto keep = self();   // the parent may hold the last reference
        removeFromParent();
    }
}

}  // namespace engine
