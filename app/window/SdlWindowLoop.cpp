/*
 * Runs the game in a window until something asks it to stop: each pass pumps events, picks a time
 * step, ticks the session, writes the pictures that are due, and presents. Everything that reads
 * the frame back comes before Present, and the last pass leaves without presenting. The replay,
 * when there is one, may replace the step, end the run and name frames to save. The returned code
 * is 0, or 1 if the window did not open or a requested picture could not be written.
 */
#include "app/window/SdlWindowLoop.h"

#include "engine/core/Debug.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/ReplayLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputModule.h"
#include "engine/net/Application.h"
#include "platform/sdl/WindowSession.h"

namespace app {

namespace {

// Longest step a live frame may take: after a stall of 2 s the game moves on by 0.1 s instead of
// jumping.
constexpr float kMaxFrameSeconds = 0.1f;
constexpr float kFixedStep = 1.f / 60.f;

// "shots/run.png", frame 120 -> "shots/run-00120.png".
std::string SequencePath(const std::string& path, int frame) {
    // A dot counts as an extension only after the last slash: "shots.v2/run" has its dot in the
    // folder name, so frame 120 gives "shots.v2/run-00120.png". Frames past 99999 just get more
    // digits.
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = hasExtension ? path.substr(0, dot) : path;
    char number[16];
    std::snprintf(number, sizeof number, "-%05d", frame);
    return stem + number + (hasExtension ? path.substr(dot) : std::string(".png"));
}

std::string ScreenshotFolder(const AppOptions& options) {
    if (!engine::Application::persistentDataPath.empty()) return engine::Application::persistentDataPath;
    if (!options.dataDir.empty()) return options.dataDir;
    return ".";
}

}  // namespace

int RunSdlWindowLoop(engine::Engine& engine, const AppOptions& options, std::function<bool()> shouldStop) {
    const bool capture = !options.screenshotPath.empty();
    ReplayLoop* replay = options.replay;
    platform::WindowSession session(engine);
    platform::SessionOptions open;
    // A screenshot run is a recording: as fast as it can draw, on the fixed step, so the
    // same command gives the same picture. A replay's screenshots come as fast as they can too.
    open.window.paceFrames = !capture && !(replay && replay->playingBack() && !options.screenshotsAt.empty());
    open.window.width = options.windowWidth;
    open.window.height = options.windowHeight;
    if (!session.Open(open)) {
        engine::Debug::LogError("window: cannot open a window with OpenGL ES 3.0 or GL 3.3");
        std::fprintf(stderr, "morphlet: cannot open a window with OpenGL ES 3.0 or GL 3.3\n");
        return 1;
    }

    // The engine may have no input module, so both attaching and detaching test for it. Attaching
    // waits until the window is open, so the early return above has nothing to undo.
    engine::InputModule* input = engine.Module<engine::InputModule>();
    if (replay && input) replay->AttachInput(*input);

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int rc = 0;
    for (;;) {
        bool open = session.PumpEvents();
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // A capture ignores the clock, so a slow disk or GPU cannot change what the pictures show.
        dt = capture ? kFixedStep : std::clamp(dt, 0.f, kMaxFrameSeconds);
        // The replay has the last word on the step, after the clamp.
        if (replay) dt = replay->FrameSeconds(dt);
        if (open) session.Tick(dt);
        // AfterFrame is called only when this pass ticked, so a closed window does not count as a
        // replayed frame.
        const bool replayOver = open && replay && replay->AfterFrame();

        const int frame = engine::Time::frameCount;
        // With screenshotEvery at 60, frames 60, 120 and 180 are written and frame 0 is not. A
        // failed write ends the run at once, skipping the final picture.
        if (open && options.screenshotEvery > 0 && frame > 0 && frame % options.screenshotEvery == 0) {
            std::string reason;
            const std::string path = SequencePath(options.screenshotPath, frame);
            if (!platform::Screenshot::SavePng(session.ReadFrame(), path, &reason)) {
                std::fprintf(stderr, "morphlet: cannot write the frame %s: %s\n", path.c_str(),
                             reason.c_str());
                rc = 1;
                break;
            }
        }
        // shouldStop may be empty, and is asked only when nothing before it has already stopped
        // the loop.
        bool stop =
            !open || replayOver || engine::Application::quitRequested() || (shouldStop && shouldStop());
        if (stop && capture) {
            std::string reason;
            if (!platform::Screenshot::SavePng(session.ReadFrame(), options.screenshotPath, &reason)) {
                std::fprintf(stderr, "morphlet: cannot write the screenshot %s: %s\n",
                             options.screenshotPath.c_str(), reason.c_str());
                rc = 1;
            }
        }
        if (session.TakeScreenshotRequest())
            platform::Screenshot::SavePng(session.ReadFrame(),
                                          platform::Screenshot::NextPath(ScreenshotFolder(options)));
        // Without a replay the name is empty and nothing is saved. A failure here sets the exit
        // code but lets the run go on, unlike the numbered sequence above.
        if (const std::string shot = replay ? replay->ScreenshotOfFrame() : std::string(); !shot.empty()) {
            std::string reason;
            if (!platform::Screenshot::SavePng(session.ReadFrame(), shot, &reason)) {
                std::fprintf(stderr, "morphlet: cannot write the screenshot %s: %s\n", shot.c_str(),
                             reason.c_str());
                rc = 1;
            }
        }
        if (session.TakeReplaySaveRequest() && replay) replay->SaveRequested();
        if (stop) break;
        session.Present();
    }
    // Undone in reverse order of setup: the replay lets go of the input while the session is still
    // open.
    if (replay && input) replay->DetachInput(*input);
    session.Close();
    return rc;
}

}  // namespace app
