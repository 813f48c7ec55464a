#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/ReplayLoop.h"
#include "app/replay/ReplayFile.h"

namespace app {

class ReplayInput;

// Plays a replay back: each frame runs with its recorded delta time, screen size and input, and
// every checkpoint is compared with the game's state after its frame. Stops at the first
// difference, naming the frame and the value.
class ReplayPlayer : public ReplayLoop {
public:
    static constexpr int kDivergedExitCode = 3;

    ReplayPlayer(Replay replay, std::map<int64_t, std::string> screenshots);
    ~ReplayPlayer() override;

    void AttachInput(engine::InputModule& input) override;
    void DetachInput(engine::InputModule& input) override;
    float FrameSeconds(float live) override;
    bool AfterFrame() override;
    void SaveRequested() override {}
    bool playingBack() const override { return true; }
    std::string ScreenshotOfFrame() override;

    bool diverged() const { return !difference_.empty(); }
    // "frame N: gold is X, recorded Y", or empty.
    const std::string& difference() const { return difference_; }
    int64_t framesPlayed() const { return played_; }
    int checkpointsMatched() const { return matched_; }
    const Replay& replay() const { return replay_; }

private:
    Replay replay_;
    std::map<int64_t, std::string> screenshots_;
    std::unique_ptr<ReplayInput> input_;
    size_t next_ = 0;       // the entry about to run, or just run before AfterFrame
    int64_t repeated_ = 0;  // frames of that entry's run already played
    int64_t played_ = 0;
    int matched_ = 0;
    std::string difference_;
    int64_t lastFrame_ = 0;
};

}  // namespace app
