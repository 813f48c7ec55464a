#pragma once

#include <string>

namespace engine {
class InputModule;
}

namespace app {

// What a replay (recording or playing back) asks of a frame loop, window or headless. Header only:
// the window module calls it across the module boundary.
class ReplayLoop {
public:
    virtual ~ReplayLoop() = default;
    // The loop's own input back end is attached; the replay puts itself in front of it.
    virtual void AttachInput(engine::InputModule& input) = 0;
    virtual void DetachInput(engine::InputModule& input) = 0;
    // The delta time of the next frame: the live one while recording, the recorded one in playback.
    virtual float FrameSeconds(float live) = 0;
    // After each frame: true when the loop must stop (playback ran out or went astray).
    virtual bool AfterFrame() = 0;
    // F9 in a window: keep this play session's replay under a name of its own.
    virtual void SaveRequested() = 0;
    virtual bool playingBack() const = 0;
    // In playback: the PNG to write of the frame just drawn, or empty.
    virtual std::string ScreenshotOfFrame() = 0;
};

}  // namespace app
