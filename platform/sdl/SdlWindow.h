#pragma once

#include <cstdint>
#include <string>

struct SDL_Window;

namespace platform {

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "Morphlet";
    // Use SDL's offscreen driver even when a display exists (tests, screenshots, benchmarks).
    bool offscreen = false;
    // Sleep to 60 frames a second when the swap does not wait for the display.
    bool paceFrames = true;
    // Try OpenGL ES 3.0 first; off goes straight to the GL 3.3 core fallback.
    bool preferGles = true;
};

// A portrait window with an OpenGL ES 3.0 context (GL 3.3 core when ES is missing).
// Keeps Screen::width/height equal to the drawable size.
class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // True when a real window can be shown (an X or Wayland display, or a driver chosen
    // through SDL_VIDEODRIVER).
    static bool DisplayAvailable();

    bool Open(const WindowOptions& options);
    void Close();
    bool isOpen() const { return window_ != nullptr; }

    // Re-reads the drawable size; call after a resize event. Returns true when it changed.
    bool RefreshDrawableSize();
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }

    // Shows the frame and, without vsync, waits for the next 60 Hz slot.
    void Present();

    bool isGles() const { return gles_; }
    bool hasVsync() const { return vsync_; }
    bool isOffscreen() const { return offscreen_; }
    const std::string& glDescription() const { return glDescription_; }
    SDL_Window* handle() const { return window_; }
    uint32_t windowId() const;

private:
    bool CreateWithProfile(const WindowOptions& options, bool gles);
    void Pace();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoInitialised_ = false;
    bool gles_ = true;
    bool vsync_ = false;
    bool offscreen_ = false;
    bool pace_ = true;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    uint64_t nextFrameTicks_ = 0;
    std::string glDescription_;
};

}  // namespace platform
