#include "engine/host/host_overlay.h"

#include "engine/core/json_util.h"

namespace engine::host {

HostOverlay::HostOverlay(bool gate, uint64_t seed, Opener open, Trace* trace)
    : gateOn_(gate), gate_(seed), open_(std::move(open)), trace_(trace) {}

void HostOverlay::opened(const std::string& url) {
    if (open_) open_(url);
    if (!trace_ || !trace_->enabled()) return;
    json_t* o = json_object();
    json_object_set_new(o, "url", jsonString(url));
    trace_->emit("url_opened", o);
}

void HostOverlay::requestUrl(const std::string& url) {
    if (!gateOn_) {
        opened(url);
        return;
    }
    // A second request while a check is shown waits for nothing: the shown check stands.
    if (!gate_.open(url)) return;
    if (!trace_ || !trace_->enabled()) return;
    json_t* o = json_object();
    json_object_set_new(o, "state", json_string("shown"));
    json_object_set_new(o, "url", jsonString(url));
    json_object_set_new(o, "question", jsonString(gate_.question()));
    trace_->emit("gate", o);
}

void HostOverlay::settle(ParentalGate::Outcome o) {
    if (o == ParentalGate::Outcome::None) return;
    if (trace_ && trace_->enabled()) trace_->emit("gate", json_pack("{s:s}", "state", outcomeName(o)));
    if (o == ParentalGate::Outcome::Passed) opened(gate_.url());
}

void HostOverlay::touchEnded(Vec2 p) { settle(gate_.tap(p)); }
void HostOverlay::key(char c) { settle(gate_.key(c)); }

void HostOverlay::tick() {
    settle(gate_.tick());
    sign_.tick();
}

void HostOverlay::photoSaved(const uint32_t* frame, int width, int height) {
    sign_.start(makeThumbnail(frame, width, height, 240, 160));
}

void HostOverlay::paint(Canvas& canvas) const {
    drawPhotoSign(canvas, sign_);
    drawGate(canvas, gate_);
}

}  // namespace engine::host
