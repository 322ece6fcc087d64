#pragma once
// The scene touch gate ("touchState" in the store). Screens ask for it open or closed; a dialog
// holds it closed while it is open, and what the screen asked meanwhile applies when it lets go.

namespace game::gate {

/// A screen's request; while a dialog holds the gate it is only remembered.
void request(bool open);
/// A dialog opens: the gate closes and a touch under way ends as a cancel (a drag is released).
void hold();
/// The dialog is gone: the screen's last request applies.
void release();
/// A dialog destroyed while holding: the hold ends and nothing is written (its screen is gone).
void forget();
bool held();

/// One dialog's hold: taken once however often it opens, let go once, forgotten when the dialog
/// goes while holding.
class Hold {
public:
    Hold() = default;
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() {
        if (holding_) forget();
    }
    void take() {
        if (holding_) return;
        holding_ = true;
        hold();
    }
    void letGo() {
        if (!holding_) return;
        holding_ = false;
        release();
    }

private:
    bool holding_ = false;
};

}  // namespace game::gate
