#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/input/IInputBackend.h"

namespace engine {
class EventSystem;
}

union SDL_Event;
struct SDL_Window;

namespace platform {

// Turns SDL events into the engine's raw input. The window loop hands it every event; the
// input module polls what piled up once per frame. Positions are drawable pixels with the
// origin at the bottom left. The mouse's buttons stay mouse events (the engine makes the
// left one touch 0); real fingers are numbered from 1.
//
// Typed text, Backspace and Return also go to the focused input field, if any.
// Losing focus or being minimised pauses the application the way a phone going to the
// background does; coming back resumes it.
class SdlInput : public engine::IInputBackend {
public:
    explicit SdlInput(SDL_Window* window = nullptr) : window_(window) {}

    void SetWindow(SDL_Window* window) { window_ = window; }
    // Returns true when the event was input (the loop still handles quit, resize, F12).
    bool HandleEvent(const SDL_Event& event);

    // Another source whose events follow the window's each frame (the autopilot's scripted
    // finger keeps playing in a window). Not owned; null for none.
    void SetSecondary(engine::IInputBackend* secondary) { secondary_ = secondary; }

    void Poll(std::vector<engine::InputEvent>& out) override;
    bool touchSupported() const override { return sawTouch_ || (secondary_ && secondary_->touchSupported()); }

    bool paused() const { return paused_; }

    static engine::KeyCode MapKey(int sdlKeycode);

private:
    engine::Vector2 WindowToPixels(float x, float y) const;
    engine::Vector2 NormalisedToPixels(float x, float y) const;
    int FingerId(int64_t sdlFinger, bool allocate);
    void SetBackground(bool focusLost, bool minimised);
    // The event system when an input field has the keyboard, else null.
    static engine::EventSystem* FocusedFieldEvents();

    SDL_Window* window_;
    engine::IInputBackend* secondary_ = nullptr;
    std::vector<engine::InputEvent> queue_;
    std::map<int64_t, int> fingers_;
    bool sawTouch_ = false;
    bool focusLost_ = false;
    bool minimised_ = false;
    bool paused_ = false;
};

}  // namespace platform
