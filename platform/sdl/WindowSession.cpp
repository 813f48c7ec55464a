/*
 * Joins a window, its GL renderer, SDL input and sound to an engine, and takes them out again.
 * Open builds them in order of need and then swaps them into the engine's modules, remembering the
 * back ends found there; Close swaps those back before destroying anything. In between, the loop
 * pumps events, ticks, may read the frame and presents. F9 and F12 are latched as requests for the
 * loop to collect.
 */
#include "platform/sdl/WindowSession.h"

#include <SDL.h>

#include "engine/assets/Settings.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderWorld.h"

namespace platform {

namespace {

// A rasteriser on the CPU cannot fit the edge filter into a 60 Hz frame; a GPU does not notice it.
bool SoftwareRasteriser(const std::string& glDescription) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
        if (glDescription.find(name) != std::string::npos) return true;
    return false;
}

// The edge smoothing the settings ask for; "auto" (and a setting it cannot read) smooths with
// the cheap filter where the frame can afford it.
Antialiasing ConfiguredAntialiasing(const std::string& glDescription) {
    const std::string text = engine::Settings::GetString("graphics.antialiasing", "auto");
    // Worked out before the setting is looked at, since it serves both as the answer to "auto" and
    // as the parser's fallback.
    const Antialiasing automatic = SoftwareRasteriser(glDescription) ? Antialiasing::Off : Antialiasing::Fxaa;
    if (text == "auto") return automatic;
    bool known = false;
    const Antialiasing mode = ParseAntialiasing(text, automatic, &known);
    if (!known)
        engine::Debug::LogWarning("window: graphics.antialiasing \"" + text +
                                  "\" is not auto, off, fxaa or msaa; using auto");
    return mode;
}

// A rasteriser on the CPU pays for every pixel: on a window larger than the game's own portrait
// size, the scene is drawn at that many pixels and scaled up (the UI stays at the window's).
int MaxScenePixels(const std::string& glDescription) {
    // The cap is 518,400 pixels, a quarter of a 1080 by 1920 window.
    return SoftwareRasteriser(glDescription) ? 540 * 960 : 0;
}

}  // namespace

WindowSession::WindowSession(engine::Engine& engine) : engine_(engine) {}

WindowSession::~WindowSession() {
    Close();
}

bool WindowSession::Open(const SessionOptions& options) {
    Close();
    if (!window_.Open(options.window)) return false;
    // The renderer comes second because it needs the context the window made current. If Init
    // fails, nothing has been attached yet, so undoing these two is enough.
    renderer_ = std::make_unique<GlRenderer>();
    if (!renderer_->Init(window_.isGles(), ConfiguredAntialiasing(window_.glDescription()),
                         MaxScenePixels(window_.glDescription()))) {
        renderer_.reset();
        window_.Close();
        return false;
    }
    renderer_->SetViewport(window_.drawableWidth(), window_.drawableHeight());
    input_.SetWindow(window_.handle());
    // The outcome is not checked here: without a device the session still opens, and Attach then
    // leaves the audio system's own device alone.
    if (options.audio) audio_.Open();
    Attach();
    return true;
}

// Detach comes first so that the render world is not left pointing at a renderer about to be
// destroyed, and the renderer goes while its GL context still exists.
void WindowSession::Close() {
    Detach();
    audio_.Close();
    renderer_.reset();
    input_.SetWindow(nullptr);
    window_.Close();
}

void WindowSession::Attach() {
    if (auto* world = engine_.Module<engine::RenderWorld>()) {
        previousRenderer_ = world->backend();
        world->SetBackend(renderer_.get());
    } else {
        engine::Debug::LogWarning("window: no RenderWorld module; nothing will be drawn");
    }
    if (auto* inputModule = engine_.Module<engine::InputModule>()) {
        previousInput_ = inputModule->backend();
        input_.SetSecondary(previousInput_);
        inputModule->SetBackend(&input_);
    } else {
        engine::Debug::LogWarning("window: no InputModule; input is ignored");
    }
    if (auto* audio = engine_.Module<engine::AudioSystem>(); audio && audio_.isOpen()) {
        previousAudio_ = audio->device();
        audio->SetDevice(&audio_);
    }
    // Set even when a module was absent, since Detach looks each one up again.
    attached_ = true;
}

void WindowSession::Detach() {
    if (!attached_) return;
    // An earlier back end is put back where ours is still installed; one that somebody else set
    // since Attach stays.
    if (auto* world = engine_.Module<engine::RenderWorld>(); world && world->backend() == renderer_.get())
        world->SetBackend(previousRenderer_);
    if (auto* inputModule = engine_.Module<engine::InputModule>();
        inputModule && inputModule->backend() == &input_)
        inputModule->SetBackend(previousInput_);
    if (auto* audio = engine_.Module<engine::AudioSystem>(); audio && audio->device() == &audio_)
        audio->SetDevice(previousAudio_);
    input_.SetSecondary(nullptr);
    previousRenderer_ = nullptr;
    previousInput_ = nullptr;
    previousAudio_ = nullptr;
    attached_ = false;
}

bool WindowSession::PumpEvents() {
    bool keepOpen = true;
    SDL_Event e;
    // Drains the whole queue even after a close request, and passes input_ each event, including
    // those handled here.
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) keepOpen = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) keepOpen = false;
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)) {
            window_.RefreshDrawableSize();
            if (renderer_) renderer_->SetViewport(window_.drawableWidth(), window_.drawableHeight());
        }
        // Key repeats are skipped, so holding F12 down asks once.
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F12)
            screenshotRequested_ = true;
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F9)
            replaySaveRequested_ = true;
        input_.HandleEvent(e);
    }
    return keepOpen;
}

void WindowSession::Tick(float dt) {
    engine_.Tick(dt);
}

// Belongs between Tick and Present: after a swap the back buffer's contents are undefined.
FrameImage WindowSession::ReadFrame() const {
    return Screenshot::ReadFramebuffer(window_.drawableWidth(), window_.drawableHeight());
}

void WindowSession::Present() {
    window_.Present();
}

// Reading clears the flag, so several presses between two calls count as one request.
bool WindowSession::TakeReplaySaveRequest() {
    bool r = replaySaveRequested_;
    replaySaveRequested_ = false;
    return r;
}

bool WindowSession::TakeScreenshotRequest() {
    bool r = screenshotRequested_;
    screenshotRequested_ = false;
    return r;
}

}  // namespace platform
