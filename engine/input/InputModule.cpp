/*
 * Turns raw events into one consistent snapshot per frame. OnInput clears the previous frame's
 * marks, adds newly polled events to a queue that survives between frames, and applies them from
 * the front until one conflicts with a mark already set in this frame. Fingers, buttons and keys
 * each keep a lasting state beside these marks, and both must be updated together. Readers get a
 * copy of the finger list made at the end of OnInput, so it stays fixed until the next one.
 */
#include "engine/input/InputModule.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// The module the static Input reads, kept by the engine.
struct ActiveInput {
    InputModule* module = nullptr;
};

}  // namespace

// The newest module takes over the slot from an earlier one. Without a current engine the module
// is not registered at all.
InputModule::InputModule() {
    if (Engine::HasCurrent()) Engine::Current().Owned<ActiveInput>().module = this;
}

InputModule::~InputModule() {
    if (!Engine::HasCurrent()) return;
    InputModule*& active = Engine::Current().Owned<ActiveInput>().module;
    // A module created later may already hold the slot, and destroying the older one must not
    // unhook it.
    if (active == this) active = nullptr;
}

InputModule* InputModule::active() {
    return Engine::HasCurrent() ? Engine::Current().Owned<ActiveInput>().module : nullptr;
}

void InputModule::OnInput() {
    BeginFrame();
    if (backend_) {
        // Poll appends, so events left over from the last frame would be queued a second time
        // without this.
        polled_.clear();
        backend_->Poll(polled_);
        pending_.insert(pending_.end(), polled_.begin(), polled_.end());
    }
    // The first event of a frame never conflicts (every per-frame mark was just cleared),
    // so each frame makes progress.
    while (!pending_.empty() && Apply(pending_.front()))
        pending_.pop_front();

    // Fingers that ended in this frame are still in the list, which is how their last phase gets
    // shown once.
    touches_.clear();
    for (const Finger& f : fingers_)
        touches_.push_back(f.touch);
}

void InputModule::BeginFrame() {
    // This must run before the loop below, which would set a lifted finger's phase to Stationary
    // and so keep it alive.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& f : fingers_) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = {};
        f.frameStart = f.touch.position;
        f.began = f.ended = false;
    }
    // Only the marks are cleared; held carries over until a release or a focus loss.
    for (Button& b : mouse_)
        b.down = b.up = false;
    keysDown_.reset();
    keysUp_.reset();
}

bool InputModule::Apply(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::PointerDown:
        case InputEvent::Type::PointerMove:
        case InputEvent::Type::PointerUp:
        case InputEvent::Type::PointerCancel:
            return ApplyPointer(e);
        case InputEvent::Type::KeyDown:
            return ApplyKey(e.key, true);
        case InputEvent::Type::KeyUp:
            return ApplyKey(e.key, false);
        case InputEvent::Type::FocusLost:
            // While the focus loss has to wait, the notification waits too, so components hear of
            // it once, after the state has been released.
            if (!ApplyFocusLost()) return false;
            if (Engine::HasCurrent()) Engine::Current().SendApplicationFocus(false);
            return true;
        case InputEvent::Type::FocusGained:
            if (Engine::HasCurrent()) Engine::Current().SendApplicationFocus(true);
            return true;
    }
    return true;
}

bool InputModule::ApplyPointer(const InputEvent& e) {
    if (e.device == PointerDevice::Mouse) return ApplyMouse(e);
    return ApplyFinger(false, e.id, e.type, e.position);
}

bool InputModule::ApplyMouse(const InputEvent& e) {
    if (e.type == InputEvent::Type::PointerMove) {
        Finger* f = mouse_[0].held ? FindLive(true, 0) : nullptr;
        // Returning before mousePosition_ changes leaves the whole move for the next frame.
        if (f && f->began) return false;  // the press frame shows the press position
        mousePosition_ = e.position;
        if (f) ApplyFinger(true, 0, e.type, e.position);
        return true;
    }
    const int b = e.id;
    // Reports an unknown button as handled. Returning false would leave the event at the head of
    // the queue and block everything behind it for good.
    if (!ValidButton(b)) return true;
    Button& btn = mouse_[b];
    if (e.type == InputEvent::Type::PointerDown) {
        if (btn.held) return true;
        // A press, release and press polled together spread over three frames: the first shows
        // down, the second up, the third down again.
        if (btn.up) return false;
        btn.held = btn.down = true;
    } else {  // up or cancel
        if (!btn.held) return true;
        if (btn.down) return false;
        btn.held = false;
        btn.up = true;
    }
    mousePosition_ = e.position;
    // The result can be ignored: button 0 and its finger change together, so the checks above have
    // already ruled out a conflict.
    if (b == 0) ApplyFinger(true, 0, e.type, e.position);
    return true;
}

bool InputModule::ApplyFinger(bool mouse, int id, InputEvent::Type type, Vector2 p) {
    // The search includes a finger that ended in this frame, since a new press with the same id
    // has to notice it and wait.
    Finger* f = FindAny(mouse, id);
    switch (type) {
        case InputEvent::Type::PointerDown:
            if (f && f->ended) return false;  // lifted this frame: the new touch starts next frame
            if (f) return ApplyFinger(mouse, id, InputEvent::Type::PointerMove, p);  // a lost release
            fingers_.push_back({});
            f = &fingers_.back();
            f->mouse = mouse;
            f->id = id;
            f->touch.fingerId = mouse ? 0 : id;
            f->touch.position = f->frameStart = p;
            f->touch.phase = TouchPhase::Began;
            f->began = true;
            return true;
        case InputEvent::Type::PointerMove:
            if (!f) return true;
            if (f->began || f->ended) return false;
            if (p == f->touch.position) return true;
            f->touch.position = p;
            // Measured from the start of the frame, so several moves add up: from x = 10 through
            // 14 to 19 gives 9, not 5. Moving back to 10 gives a zero delta while the phase stays
            // Moved.
            f->touch.deltaPosition = p - f->frameStart;
            f->touch.phase = TouchPhase::Moved;
            return true;
        case InputEvent::Type::PointerUp:
        case InputEvent::Type::PointerCancel:
            if (!f || f->ended) return true;
            if (f->began) return false;
            if (type == InputEvent::Type::PointerUp) {
                f->touch.position = p;
                f->touch.deltaPosition = p - f->frameStart;
                f->touch.phase = TouchPhase::Ended;
            } else {
                // A cancel keeps the finger's last known position, since TouchCancel carries no
                // real one.
                f->touch.phase = TouchPhase::Canceled;
            }
            f->ended = true;
            return true;
        default:
            return true;
    }
}

bool InputModule::ApplyKey(KeyCode k, bool down) {
    const size_t i = Index(k);
    // Index sends out-of-range codes to slot 0. That slot is never set, so such keys read as up.
    if (i == 0) return true;
    if (down) {
        if (keys_.test(i)) return true;  // auto-repeat
        if (keysUp_.test(i)) return false;
        keys_.set(i);
        keysDown_.set(i);
    } else {
        if (!keys_.test(i)) return true;
        if (keysDown_.test(i)) return false;
        keys_.reset(i);
        keysUp_.set(i);
    }
    return true;
}

bool InputModule::ApplyFocusLost() {
    // Whatever went down this frame is seen for its frame before focus loss lets go of it.
    if (keysDown_.any()) return false;
    for (const Button& b : mouse_)
        if (b.down) return false;
    for (const Finger& f : fingers_)
        if (f.began) return false;

    // Nothing is changed until all the checks above have passed, so a focus loss that must wait
    // leaves the state intact.
    for (Finger& f : fingers_)
        if (!f.ended) {
            f.touch.phase = TouchPhase::Canceled;
            f.ended = true;
        }
    for (Button& b : mouse_)
        if (b.held) {
            b.held = false;
            b.up = true;
        }
    // Merged rather than assigned, to keep the marks of keys already released in this frame. It
    // has to come before keys_ is cleared.
    keysUp_ |= keys_;
    keys_.reset();
    return true;
}

InputModule::Finger* InputModule::FindAny(bool mouse, int id) {
    for (Finger& f : fingers_)
        if (f.mouse == mouse && f.id == id) return &f;
    return nullptr;
}

InputModule::Finger* InputModule::FindLive(bool mouse, int id) {
    Finger* f = FindAny(mouse, id);
    return f && !f->ended ? f : nullptr;
}

bool InputModule::anyKeyDown() const {
    if (keysDown_.any()) return true;
    return std::any_of(mouse_.begin(), mouse_.end(), [](const Button& b) { return b.down; });
}

}  // namespace engine
