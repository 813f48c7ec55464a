/*
 * Converts input events between pixels and screen fractions while standing in for the real back
 * end. When recording, Poll copies what the live back end adds; in playback it emits the events
 * given by Feed. Both directions use the current engine::Screen size, so playback must set it
 * before Poll.
 */
#include "app/replay/ReplayInput.h"

#include "engine/core/Screen.h"

namespace app {

ReplayEvent ReplayInput::ToReplay(const engine::InputEvent& e, int width, int height) {
    ReplayEvent r;
    r.type = e.type;
    r.device = e.device;
    r.id = e.id;
    // With a width of 1080, x = 540 is stored as 0.5. A size of zero or less divides by 1 instead.
    r.fx = double(e.position.x) / double(width > 0 ? width : 1);
    r.fy = double(e.position.y) / double(height > 0 ? height : 1);
    r.key = e.key;
    return r;
}

engine::InputEvent ReplayInput::FromReplay(const ReplayEvent& r, int width, int height) {
    engine::InputEvent e;
    e.type = r.type;
    e.device = r.device;
    e.id = r.id;
    // A double fraction of a float position times the same width gives the float back exactly.
    e.position = {float(r.fx * width), float(r.fy * height)};
    e.key = r.key;
    return e;
}

void ReplayInput::Poll(std::vector<engine::InputEvent>& out) {
    if (playback_) {
        scratch_.clear();
        if (live_) live_->Poll(scratch_);
        if (feed_)
            for (const ReplayEvent& r : *feed_)
                out.push_back(FromReplay(r, engine::Screen::width, engine::Screen::height));
        // A feed serves one Poll, so a second one in the same frame repeats nothing.
        feed_ = nullptr;
        return;
    }
    // The caller's list may already hold events; only those added here are recorded.
    const size_t first = out.size();
    if (live_) live_->Poll(out);
    for (size_t i = first; i < out.size(); ++i)
        recorded_.push_back(ToReplay(out[i], engine::Screen::width, engine::Screen::height));
}

}  // namespace app
