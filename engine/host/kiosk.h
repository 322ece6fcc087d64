#pragma once
// The kiosk's way out for a grown-up: Ctrl+Alt+Q held together for 2 seconds. A child pressing
// keys at random does not hold all three that long.

namespace engine::host {

class QuitChord {
public:
    static constexpr long kHoldFrames = 2 * 30;

    /// The keys' state as the window reports it.
    void set(bool ctrl, bool alt, bool q) { held_ = ctrl && alt && q; }
    /// One frame; true once the chord has been held for 2 s without a break.
    bool tick() {
        frames_ = held_ ? frames_ + 1 : 0;
        return frames_ >= kHoldFrames;
    }
    bool held() const { return held_; }

private:
    bool held_ = false;
    long frames_ = 0;
};

}  // namespace engine::host
