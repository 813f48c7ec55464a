/*
 * Creates an SDL window with a current GL context, mirrors its drawable size into engine::Screen
 * and shows finished frames at a steady rate. Open picks the video driver, tries the context
 * profiles in turn, then settles whether the swap or the clock sets the pace, which Present
 * follows from then on. Close takes down however much of that exists, so reopening, a failed Open
 * and the destructor share it.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"

namespace platform {

namespace {

// A variable set to the empty string counts as unset, so DISPLAY= does not promise a display.
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

}  // namespace

SdlWindow::~SdlWindow() {
    Close();
}

bool SdlWindow::DisplayAvailable() {
    return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY") || EnvSet("SDL_VIDEODRIVER");
}

bool SdlWindow::Open(const WindowOptions& options) {
    Close();
    // A first plan that decides about the driver hint; the driver SDL really starts replaces it
    // below. With options.offscreen set and SDL_VIDEODRIVER=x11, this is true, no hint is given,
    // and offscreen_ ends up false.
    offscreen_ = options.offscreen || !DisplayAvailable();
    // SDL_VIDEODRIVER in the environment wins over our choice.
    const bool forceOffscreen = offscreen_ && !EnvSet("SDL_VIDEODRIVER");
    if (forceOffscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // On a phone the back button then reaches the game as a key (AC_BACK) instead of leaving it.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    int initialised = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (forceOffscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // read at init only; later windows choose again
    if (initialised != 0) {
        engine::Debug::LogError(std::string("window: SDL video init failed: ") + SDL_GetError());
        return false;
    }
    videoInitialised_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    offscreen_ = driver && std::string(driver) == "offscreen";

    bool created =
        (options.preferGles && CreateWithProfile(options, true)) || CreateWithProfile(options, false);
    if (!created) {
        engine::Debug::LogError(std::string("window: no OpenGL ES 3.0 or GL 3.3 context: ") + SDL_GetError());
        Close();
        return false;
    }

    // Swap interval failure (Xvfb) is fine: frames are paced by the clock instead.
    vsync_ = !offscreen_ && SDL_GL_SetSwapInterval(1) == 0;
    pace_ = options.paceFrames && !vsync_;
    glDescription_ = std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) + " / " +
                     reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    engine::Debug::Log("window: " + glDescription_ +
                       (vsync_  ? ", vsync"
                        : pace_ ? ", paced to 60 Hz"
                                : ", unpaced") +
                       " on " + (driver ? driver : "?"));
    RefreshDrawableSize();
    // The first deadline is already due at the first Present, which therefore starts the schedule
    // without sleeping.
    nextFrameTicks_ = SDL_GetPerformanceCounter();
    return true;
}

// Makes the window anew for each profile, because SDL applies the GL attributes when the window is
// created.
bool SdlWindow::CreateWithProfile(const WindowOptions& options, bool gles) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width > 0 ? options.width : 540,
                               options.height > 0 ? options.height : 960, flags);
    if (!window_) return false;
    context_ = SDL_GL_CreateContext(window_);
    if (context_ && SDL_GL_MakeCurrent(window_, context_) == 0) {
        // The driver may hand back another kind of context than the one asked for, so the result
        // is measured. epoxy gives the version as ten times major plus minor: 3.0 is 30 and 3.3 is
        // 33.
        int version = epoxy_gl_version();
        bool esOk = gles && !epoxy_is_desktop_gl() && version >= 30;
        bool coreOk = !gles && epoxy_is_desktop_gl() && version >= 33;
        if (esOk || coreOk) {
            gles_ = gles;
            return true;
        }
    }
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
}

void SdlWindow::Close() {
    // The context goes before its window, and the video subsystem last. Clearing what was released
    // makes a second call do nothing.
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoInitialised_ = false;
}

bool SdlWindow::RefreshDrawableSize() {
    if (!window_) return false;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return false;  // minimised
    bool changed = w != drawableWidth_ || h != drawableHeight_;
    drawableWidth_ = w;
    drawableHeight_ = h;
    engine::Screen::width = w;
    engine::Screen::height = h;
    return changed;
}

uint32_t SdlWindow::windowId() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

void SdlWindow::Present() {
    if (!window_) return;
    SDL_GL_SwapWindow(window_);
    if (pace_) Pace();
}

void SdlWindow::Pace() {
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t period = freq / 60;
    uint64_t now = SDL_GetPerformanceCounter();
    // The deadline moves by a whole period from the previous deadline, not from the wake-up, so
    // the delay's rounding does not add up. At 1,000,000,000 ticks a second a period is
    // 16,666,666; a deadline 10.7 ms away sleeps 10 ms, and one under 1 ms away does not sleep.
    if (now < nextFrameTicks_) {
        uint64_t waitMs = (nextFrameTicks_ - now) * 1000 / freq;
        if (waitMs > 0) SDL_Delay(Uint32(waitMs));
        nextFrameTicks_ += period;
    } else {
        // Late: start a new schedule from now rather than rushing to catch up.
        nextFrameTicks_ = now + period;
    }
}

}  // namespace platform
