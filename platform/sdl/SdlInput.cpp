/*
 * Translates SDL events into engine input. HandleEvent converts mouse, touch, key and focus events
 * to InputEvents in queue_, in the order they arrive, and Poll hands the batch over and empties
 * the queue. Typed text skips the queue and goes straight to the focused input field, while
 * Backspace and Return go both ways. Window and app state changes meet in SetBackground, which
 * tells the engine to pause or resume.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace platform {

using engine::InputEvent;
using engine::KeyCode;
using engine::Vector2;

// Letters, digits and function keys map by offset, so KeyCode must list each of these runs without
// gaps and in SDL's order: SDLK_d is A + 3. Keys not listed give None, which HandleEvent swallows.
KeyCode SdlInput::MapKey(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // a phone's back button arrives as AC_BACK
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

// Mouse positions arrive in window units from the top-left, while the result is in drawable pixels
// from the bottom-left. An 800x600 window with a 1600x1200 drawable turns (100, 50) into (200,
// 1100). A missing or zero-sized window leaves no scale to compute, so the input comes back
// unchanged.
Vector2 SdlInput::WindowToPixels(float x, float y) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    if (window_) {
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
    }
    if (ww <= 0 || wh <= 0 || dw <= 0 || dh <= 0) return {x, y};
    float sx = float(dw) / float(ww), sy = float(dh) / float(wh);
    return {x * sx, float(dh) - y * sy};
}

Vector2 SdlInput::NormalisedToPixels(float x, float y) const {
    int dw = 0, dh = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return {x * float(dw), (1.f - y) * float(dh)};
}

// With ids 1 and 3 in use, a new finger gets 2. Without allocate an unknown finger gives -1, so
// only a finger-down creates an entry.
int SdlInput::FingerId(int64_t sdlFinger, bool allocate) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // The smallest id from 1 not in use, so ids stay small like a phone's.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; }))
        ++id;
    fingers_[sdlFinger] = id;
    return id;
}

// Losing focus and being minimised overlap, so the engine hears only when their combination
// changes. Focus lost, then minimised sends one pause; restored but still unfocused stays paused
// until focus returns. Callers pass the flag they are not changing as it stands.
void SdlInput::SetBackground(bool focusLost, bool minimised) {
    focusLost_ = focusLost;
    minimised_ = minimised;
    bool paused = focusLost_ || minimised_;
    if (paused == paused_) return;
    paused_ = paused;
    if (engine::Engine::HasCurrent()) engine::Engine::Current().SendApplicationPause(paused);
}

// True means the event was dealt with here, which includes ones dropped on purpose; false leaves
// it to the caller.
bool SdlInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;  // already seen as a finger
            int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                         : e.button.button == SDL_BUTTON_RIGHT  ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
            if (button < 0) return true;
            Vector2 p = WindowToPixels(float(e.button.x), float(e.button.y));
            queue_.push_back(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(button, p)
                                                           : InputEvent::MouseUp(button, p));
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            queue_.push_back(InputEvent::MouseMove(WindowToPixels(float(e.motion.x), float(e.motion.y))));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;  // a mouse dressed as a finger
            sawTouch_ = true;
            int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return true;  // a finger that went down before we listened
            Vector2 p = NormalisedToPixels(e.tfinger.x, e.tfinger.y);
            if (e.type == SDL_FINGERDOWN) queue_.push_back(InputEvent::TouchDown(id, p));
            if (e.type == SDL_FINGERMOTION) queue_.push_back(InputEvent::TouchMove(id, p));
            if (e.type == SDL_FINGERUP) {
                queue_.push_back(InputEvent::TouchUp(id, p));
                fingers_.erase(e.tfinger.fingerId);
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key counts as one press, so auto-repeat adds no further KeyDown.
            if (e.key.repeat) return true;
            KeyCode k = MapKey(e.key.keysym.sym);
            if (k == KeyCode::None) return true;
            queue_.push_back(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(k) : InputEvent::KeyUp(k));
            // SDL sends no text event for these two keys, so an input field would not learn of
            // them otherwise.
            if (e.type == SDL_KEYDOWN && (k == KeyCode::Backspace || k == KeyCode::Return))
                if (engine::EventSystem* events = FocusedFieldEvents())
                    k == KeyCode::Backspace ? events->SendBackspace() : events->SendSubmit();
            return true;
        }
        case SDL_TEXTINPUT:
            if (engine::EventSystem* events = FocusedFieldEvents()) events->SendText(e.text.text);
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Fingers still down after this have no id, so their later moves and releases
                    // are dropped until they touch again.
                    queue_.push_back(InputEvent::Focus(false));
                    fingers_.clear();  // the engine cancels every touch on focus loss
                    SetBackground(true, minimised_);
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    queue_.push_back(InputEvent::Focus(true));
                    SetBackground(false, minimised_);
                    return true;
                case SDL_WINDOWEVENT_MINIMIZED:
                    SetBackground(focusLost_, true);
                    return true;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    SetBackground(focusLost_, false);
                    return true;
                default:
                    return false;
            }
        // A mobile app in the background shares the minimised flag, as both mean it is out of
        // sight.
        case SDL_APP_WILLENTERBACKGROUND:
            SetBackground(focusLost_, true);
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            SetBackground(focusLost_, false);
            return true;
        default:
            return false;
    }
}

// Appends to out without clearing it; events of secondary_, when set, come after this object's
// own.
void SdlInput::Poll(std::vector<InputEvent>& out) {
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
    if (secondary_) secondary_->Poll(out);
}

// Null when there is no engine, no event system or no focused field; HandleEvent then drops the
// text.
engine::EventSystem* SdlInput::FocusedFieldEvents() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    auto* events = engine::Engine::Current().Module<engine::EventSystem>();
    return events && events->focusedInputField() ? events : nullptr;
}

}  // namespace platform
