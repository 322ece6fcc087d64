#pragma once
// What a host lays over the game and owns itself: the grown-ups' check before an address is
// opened, and the sign of a saved photo. The host hands it the game's requests, the released
// touches and the keys while the check is shown, one tick a frame, and the finished frame to
// paint on. Trace: `gate` (state "shown" with the url and the question, then "passed", "failed",
// "cancelled" or "timeout") and `url_opened` when the address is really opened.

#include <functional>
#include <string>

#include "engine/core/trace.h"
#include "engine/host/overlay_paint.h"

namespace engine::host {

class HostOverlay {
public:
    using Opener = std::function<void(const std::string& url)>;

    /// gate false: addresses open at once. trace may be nullptr.
    HostOverlay(bool gate, uint64_t seed, Opener open, Trace* trace);

    /// The game asks for an address to be opened.
    void requestUrl(const std::string& url);
    /// A photo was really saved; the sign shows this frame (premultiplied ARGB, rows top down).
    void photoSaved(const uint32_t* frame, int width, int height);

    /// While the check is shown it takes every touch and key; the game gets none.
    bool takesInput() const { return gate_.shown(); }
    /// A touch released at a design point; a key ('0'-'9', '\b', 27 for Escape or a back key).
    void touchEnded(Vec2 p);
    void key(char c);
    /// One frame.
    void tick();
    void paint(Canvas& canvas) const;

    const ParentalGate& gate() const { return gate_; }
    const PhotoSign& photoSign() const { return sign_; }

private:
    void settle(ParentalGate::Outcome o);
    void opened(const std::string& url);

    bool gateOn_;
    ParentalGate gate_;
    PhotoSign sign_;
    Opener open_;
    Trace* trace_;
};

}  // namespace engine::host
