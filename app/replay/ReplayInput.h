#pragma once

#include <vector>

#include "app/replay/ReplayFile.h"
#include "engine/input/IInputBackend.h"

namespace app {

// Stands in front of the input module's back end. Recording: passes its events on and keeps them
// as the frame's events. Playback: drains the live back end (a window keeps queueing) and hands
// the module the recorded events of the frame instead.
class ReplayInput : public engine::IInputBackend {
public:
    explicit ReplayInput(engine::IInputBackend* live) : live_(live) {}

    void SetPlayback(bool playback) { playback_ = playback; }
    // Playback: the events of the frame about to run, in screen fractions.
    void Feed(const std::vector<ReplayEvent>& events) { feed_ = &events; }
    // Recording: the events the last Poll passed on, in screen fractions.
    const std::vector<ReplayEvent>& recorded() const { return recorded_; }
    void ClearRecorded() { recorded_.clear(); }
    engine::IInputBackend* live() const { return live_; }

    void Poll(std::vector<engine::InputEvent>& out) override;
    bool touchSupported() const override { return playback_ || (live_ && live_->touchSupported()); }

    static ReplayEvent ToReplay(const engine::InputEvent& e, int width, int height);
    static engine::InputEvent FromReplay(const ReplayEvent& e, int width, int height);

private:
    engine::IInputBackend* live_;
    bool playback_ = false;
    const std::vector<ReplayEvent>* feed_ = nullptr;
    std::vector<ReplayEvent> recorded_;
    std::vector<engine::InputEvent> scratch_;
};

}  // namespace app
