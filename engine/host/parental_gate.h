#pragma once
// The grown-ups' check before anything leaves the game: a sum written in words ("SEVEN PLUS
// FIVE") answered with two digits on a keypad or the keyboard. A child who cannot read taps
// digits at random and fails quietly; nothing is opened then. The host draws it over the game
// (see overlay_paint.h) and hands it the touches and keys while it is shown.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::host {

class ParentalGate {
public:
    enum class Outcome { None, Passed, Failed, Cancelled, TimedOut };

    /// seed picks the sums; the host seeds from the clock, tests from a constant. The game's
    /// random generator is never touched.
    explicit ParentalGate(uint64_t seed = 1) : state_(seed ? seed : 1) {}

    /// Shows a new check for url. false (nothing changes) while a check is already shown.
    bool open(const std::string& url);
    bool shown() const { return shown_; }
    /// The address waiting for the check ("" when none).
    const std::string& url() const { return url_; }

    /// A touch at a design point (960 x 640, y up), on release. A key of the keyboard: '0'-'9',
    /// '\b' (rub out the last digit) or 27 (Escape: give up). Each returns what it decided;
    /// Passed hands the address back through url() until the next open().
    Outcome tap(Vec2 p);
    Outcome key(char c);
    /// One frame; the check gives up by itself after a minute without input.
    Outcome tick();

    // What is drawn, in design points.
    struct Key {
        Rect box;
        char label;   // '0'-'9', or 'x' for the close button
    };
    static Rect panel();
    static Rect answerBox();
    static const std::vector<Key>& keys();
    const std::string& question() const { return question_; }   // "WHAT IS SEVEN PLUS FIVE?"
    const std::string& typed() const { return typed_; }
    int answer() const { return answer_; }

    static constexpr long kTimeoutFrames = 60 * 30;

private:
    Outcome digit(char c);
    Outcome close(Outcome why);
    uint32_t next();

    uint64_t state_;
    bool shown_ = false;
    std::string url_, question_, typed_;
    int answer_ = 0;
    long idle_ = 0;
};

/// A word for a gate outcome in the trace: "passed", "failed", "cancelled", "timeout".
const char* outcomeName(ParentalGate::Outcome o);

}  // namespace engine::host
