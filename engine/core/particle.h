#pragma once
// Particle systems read from particle files (JSON; the files keep the ".plist" name).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace engine {

/// What a particle file describes. Times are in seconds, angles in degrees counter-clockwise from +x,
/// sizes in points, colours 0..255.
struct ParticleConfig {
    enum class PositionType { Free, Relative };

    std::string texture;           // "" draws nothing
    int maxParticles = 100;        // 1..10000
    double duration = -1;          // -1: emits until stopped
    double emissionRate = 10;      // particles per second
    double life = 1, lifeVar = 0;
    double speed = 0, speedVar = 0;
    double angle = 90, angleVar = 0;
    Vec2 gravity;                  // points per second²
    double startSize = 10, startSizeVar = 0;
    double endSize = 10, endSizeVar = 0;      // absent: the start size
    double startSpin = 0, startSpinVar = 0;
    double endSpin = 0, endSpinVar = 0;       // absent: the start spin
    Color4 startColor;
    Color4 endColor;                          // absent: the start colour
    Vec2 posVar;                              // half extent of the emission area
    PositionType positionType = PositionType::Free;

    /// The configuration of a particle file, or false with *error naming the file and the problem.
    static bool parse(const std::string& text, const std::string& fileName, ParticleConfig& out, std::string* error);
};

/// Emits and moves particles once per frame while running. Deterministic: it draws from its own
/// generator, never from the C library's.
class ParticleSystem : public Node {
public:
    using Ptr = std::shared_ptr<ParticleSystem>;

    /// nullptr (and one "particle" log line naming the file and the problem) when missing or malformed.
    static Ptr create(const std::string& file);
    /// The same without a log line: nullptr with *error set to the problem, the file named in it.
    static Ptr load(const std::string& file, std::string* error);
    /// A system from the text of a particle file; nullptr with *error set when it is malformed.
    static Ptr parse(const std::string& text, const std::string& fileName, std::string* error);
    /// A system of a configuration already checked.
    static Ptr create(const ParticleConfig& config);

    explicit ParticleSystem(ParticleConfig config);
    const char* kind() const override { return "particle"; }

    /// Restarts from scratch: no particles, emitting again, the same random sequence as when new.
    void resetSystem();
    /// Stops emitting; live particles finish their life.
    void stopSystem();
    /// Emitting (a finite-duration system stops when its duration has elapsed).
    bool isActive() const { return active_; }
    size_t particleCount() const { return particles_.size(); }

    /// A live particle as of the last frame. pos is in this node's space for both position types:
    /// "free" particles keep their place in the world when the emitter moves, "relative" ones move with it.
    struct Particle {
        Vec2 pos;
        float size;
        float rotation;   // degrees, clockwise like nodes
        Color4 color;
        int lifeFrames;
        int ageFrames;
        Vec2 velocity;    // points per second, in the simulation space
    };
    const std::vector<Particle>& particles() const;
    /// Picture drawn per particle (may be "").
    const std::string& texture() const { return config_.texture; }
    const ParticleConfig& config() const { return config_; }

    /// When set, the system removes itself from its parent once it is inactive and empty.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool autoRemoveOnFinish() const { return autoRemove_; }

    void update() override;

private:
    // Start and end values of one particle, beside particles_ at the same index.
    struct Track {
        Vec2 simPos;   // world point (free) or node point (relative)
        float size0, size1, spin0, spin1;
        Color4 color0, color1;
    };
    void emitOne(Vec2 origin);
    void refresh(size_t i, const Affine& worldToNode) const;
    uint32_t nextRandom();
    /// Uniform in [-1, 1].
    double rand11();

    ParticleConfig config_;
    // Where, how large and what colour each is gets worked out when someone looks (drawing),
    // from the last frame's state and the node's place then: a headless run never does.
    mutable std::vector<Particle> particles_;
    mutable bool looksStale_ = false;
    Affine toWorld_;   // this node's world transform at the last frame
    std::vector<Track> tracks_;
    bool active_ = true;
    bool autoRemove_ = false;
    int64_t emitFrames_ = 0;     // frames emitted so far since the last reset
    int64_t emitted_ = 0;        // particles due so far since the last reset (emitted or dropped when full)
    uint32_t rng_;
};

}  // namespace engine
