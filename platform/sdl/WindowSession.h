#pragma once

#include <memory>
#include <string>

#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

namespace engine {
class Engine;
}

namespace platform {

struct SessionOptions {
    WindowOptions window;
    bool audio = true;
};

// The window front end attached to an engine: the window and its GL renderer behind the
// render world, SDL input behind the input module, SDL_mixer behind the audio system.
// An input back end attached before (the autopilot's scripted finger) keeps feeding the
// engine after the window's own events. Closing puts the earlier back ends back, so the
// engine may outlive the session.
class WindowSession {
public:
    explicit WindowSession(engine::Engine& engine);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    bool Open(const SessionOptions& options);
    void Close();
    bool isOpen() const { return window_.isOpen() && renderer_ != nullptr; }

    // Handles the window's events; false once the user asked to close it.
    bool PumpEvents();
    // One engine frame (drawn by the render world through the renderer), not yet shown.
    void Tick(float dt);
    // The frame drawn since the last Present.
    FrameImage ReadFrame() const;
    void Present();

    // F12 was pressed since the last call.
    bool TakeScreenshotRequest();
    // F9 (keep this session's replay) was pressed since the last call.
    bool TakeReplaySaveRequest();

    SdlWindow& window() { return window_; }
    GlRenderer& renderer() { return *renderer_; }
    SdlInput& input() { return input_; }
    SdlAudioDevice& audio() { return audio_; }

private:
    void Attach();
    void Detach();

    engine::Engine& engine_;
    SdlWindow window_;
    std::unique_ptr<GlRenderer> renderer_;  // before the window goes: it needs the context
    SdlInput input_;
    SdlAudioDevice audio_;
    bool attached_ = false;
    engine::IRenderBackend* previousRenderer_ = nullptr;
    engine::IInputBackend* previousInput_ = nullptr;
    engine::IAudioDevice* previousAudio_ = nullptr;
    bool screenshotRequested_ = false;
    bool replaySaveRequested_ = false;
};

}  // namespace platform
