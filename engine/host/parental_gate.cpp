#include "engine/host/parental_gate.h"

namespace engine::host {

namespace {

const char* const kWords[] = {"ZERO", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};

}  // namespace

const char* outcomeName(ParentalGate::Outcome o) {
    switch (o) {
    case ParentalGate::Outcome::Passed: return "passed";
    case ParentalGate::Outcome::Failed: return "failed";
    case ParentalGate::Outcome::Cancelled: return "cancelled";
    case ParentalGate::Outcome::TimedOut: return "timeout";
    case ParentalGate::Outcome::None: break;
    }
    return "none";
}

uint32_t ParentalGate::next() {
    // xorshift64*: a private generator, so the game's draws are never disturbed.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return uint32_t((state_ * 2685821657736338717ull) >> 32);
}

bool ParentalGate::open(const std::string& url) {
    if (shown_) return false;
    // Both terms 2-9 with a sum of 10 or more: always two digits to type, 1 in 100 by chance.
    int a = 0, b = 0;
    do {
        a = 2 + int(next() % 8);
        b = 2 + int(next() % 8);
    } while (a + b < 10);
    answer_ = a + b;
    question_ = std::string("WHAT IS ") + kWords[a] + " PLUS " + kWords[b] + "?";
    url_ = url;
    typed_.clear();
    idle_ = 0;
    shown_ = true;
    return true;
}

Rect ParentalGate::panel() { return {190, 90, 580, 460}; }
Rect ParentalGate::answerBox() { return {400, 300, 160, 80}; }

const std::vector<ParentalGate::Key>& ParentalGate::keys() {
    static const std::vector<Key> table = [] {
        std::vector<Key> k;
        // Two rows of five digits, 84 x 76 each, and the close button in the panel's corner.
        const char* rows[] = {"12345", "67890"};
        for (int r = 0; r < 2; ++r)
            for (int i = 0; i < 5; ++i) k.push_back({Rect(246 + i * 96.0f, 196 - r * 88.0f, 84, 76), rows[r][i]});
        k.push_back({Rect(696, 476, 64, 64), 'x'});
        return k;
    }();
    return table;
}

ParentalGate::Outcome ParentalGate::close(Outcome why) {
    shown_ = false;
    typed_.clear();
    if (why != Outcome::Passed) url_.clear();
    return why;
}

ParentalGate::Outcome ParentalGate::digit(char c) {
    idle_ = 0;
    typed_ += c;
    if (typed_.size() < 2) return Outcome::None;
    return close(std::stoi(typed_) == answer_ ? Outcome::Passed : Outcome::Failed);
}

ParentalGate::Outcome ParentalGate::tap(Vec2 p) {
    if (!shown_) return Outcome::None;
    idle_ = 0;
    for (const Key& k : keys()) {
        if (!k.box.contains(p)) continue;
        return k.label == 'x' ? close(Outcome::Cancelled) : digit(k.label);
    }
    // Taps beside the keys are a child's: they count for nothing.
    return Outcome::None;
}

ParentalGate::Outcome ParentalGate::key(char c) {
    if (!shown_) return Outcome::None;
    if (c >= '0' && c <= '9') return digit(c);
    idle_ = 0;
    if (c == '\b' && !typed_.empty()) typed_.pop_back();
    if (c == 27) return close(Outcome::Cancelled);
    return Outcome::None;
}

ParentalGate::Outcome ParentalGate::tick() {
    if (!shown_) return Outcome::None;
    return ++idle_ >= kTimeoutFrames ? close(Outcome::TimedOut) : Outcome::None;
}

}  // namespace engine::host
