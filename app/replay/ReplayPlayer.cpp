/*
 * Drives the game from recorded frames and checks its state against recorded checkpoints. For each
 * frame FrameSeconds comes first, setting the screen and feeding the input, and AfterFrame then
 * advances through the entries. ScreenshotOfFrame relies on the frame number AfterFrame stored.
 */
#include "app/replay/ReplayPlayer.h"

#include <fmt/format.h>

#include "app/replay/ReplayInput.h"
#include "app/replay/ReplayState.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"

namespace app {

ReplayPlayer::ReplayPlayer(Replay replay, std::map<int64_t, std::string> screenshots)
    : replay_(std::move(replay)), screenshots_(std::move(screenshots)) {}

// Defined here because unique_ptr needs the complete ReplayInput type, which the header only
// declares.
ReplayPlayer::~ReplayPlayer() = default;

void ReplayPlayer::AttachInput(engine::InputModule& input) {
    input_ = std::make_unique<ReplayInput>(input.backend());
    input_->SetPlayback(true);
    input.SetBackend(input_.get());
}

void ReplayPlayer::DetachInput(engine::InputModule& input) {
    // Restores the live back end only while this one is still installed, so a later replacement is
    // left alone.
    if (input_ && input.backend() == input_.get()) input.SetBackend(input_->live());
    input_.reset();
}

float ReplayPlayer::FrameSeconds(float /*live*/) {
    if (next_ >= replay_.frames.size()) return 0.f;
    const ReplayFrame& frame = replay_.frames[next_];
    // The recorded screen, whatever this one is: layout and hits depend on it.
    engine::Screen::width = frame.screenWidth;
    engine::Screen::height = frame.screenHeight;
    if (input_) input_->Feed(frame.events);
    return frame.dt;
}

bool ReplayPlayer::AfterFrame() {
    if (next_ >= replay_.frames.size()) return true;
    const ReplayFrame& frame = replay_.frames[next_];
    lastFrame_ = engine::Time::frameCount;
    ++played_;
    // An entry with repeat 3 stays current for three calls; the third moves on and reaches its
    // checkpoint.
    if (++repeated_ < frame.repeat) return false;
    repeated_ = 0;
    ++next_;
    if (frame.checkpoint) {
        const ReplayCheckpoint now = ReplayState::Capture(lastFrame_);
        // A shifted frame number is reported before any value, as it would make the value
        // comparison misleading.
        std::string why =
            lastFrame_ != frame.checkpoint->frame
                ? fmt::format("the frame number is {}, recorded {}", lastFrame_, frame.checkpoint->frame)
                : now.FirstDifference(*frame.checkpoint);
        if (!why.empty()) {
            difference_ = fmt::format("frame {}: {}", frame.checkpoint->frame, why);
            return true;
        }
        ++matched_;
    }
    return next_ >= replay_.frames.size();
}

std::string ReplayPlayer::ScreenshotOfFrame() {
    auto it = screenshots_.find(lastFrame_);
    if (it == screenshots_.end()) return {};
    std::string path = std::move(it->second);
    // Erased once handed out, so a path is returned only once.
    screenshots_.erase(it);
    return path;
}

}  // namespace app
