#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/input/IInputBackend.h"
#include "engine/input/Touch.h"

namespace engine {

// Builds each frame's input state from the back end's raw events, before Update.
//
// Each press, release and key change is seen for exactly one frame: when an event
// would undo something that already happened this frame (a release of a finger that
// went down this frame, a key up after its key down, a move of a finger that just
// touched), it and every later event wait for the next frame, so order is kept and
// nothing is lost. Touches are listed in the order their fingers went down; an ended
// or cancelled touch is listed on its last frame and gone on the next.
class InputModule : public EngineModule {
public:
    static constexpr int kMouseButtons = 3;

    InputModule();
    ~InputModule() override;

    // Not owned; must outlive the module or be replaced with nullptr.
    void SetBackend(IInputBackend* backend) { backend_ = backend; }
    IInputBackend* backend() const { return backend_; }

    void OnInput() override;
    void OnShutdown() override { backend_ = nullptr; }

    const std::vector<Touch>& touches() const { return touches_; }
    Vector2 mousePosition() const { return mousePosition_; }
    bool mouseButton(int b) const { return ValidButton(b) && mouse_[b].held; }
    bool mouseButtonDown(int b) const { return ValidButton(b) && mouse_[b].down; }
    bool mouseButtonUp(int b) const { return ValidButton(b) && mouse_[b].up; }
    bool key(KeyCode k) const { return keys_.test(Index(k)); }
    bool keyDown(KeyCode k) const { return keysDown_.test(Index(k)); }
    bool keyUp(KeyCode k) const { return keysUp_.test(Index(k)); }
    bool anyKeyDown() const;
    bool touchSupported() const { return backend_ && backend_->touchSupported(); }

    // The module the static Input reads (the most recently created one still alive).
    static InputModule* active();

private:
    struct Finger {
        Touch touch;
        bool mouse = false;  // the mouse's left button acting as touch 0
        int id = 0;          // the back end's id (the finger, or 0 for the mouse)
        Vector2 frameStart;  // position when this frame began
        bool began = false;  // went down this frame
        bool ended = false;  // ended or was cancelled this frame
    };
    struct Button {
        bool held = false, down = false, up = false;
    };

    static bool ValidButton(int b) { return b >= 0 && b < kMouseButtons; }
    static size_t Index(KeyCode k) { return static_cast<size_t>(k) < kKeyCodeCount ? size_t(k) : 0; }

    void BeginFrame();
    // False when the event must wait for the next frame; it is then left untouched.
    bool Apply(const InputEvent& e);
    bool ApplyPointer(const InputEvent& e);
    bool ApplyMouse(const InputEvent& e);
    bool ApplyFinger(bool mouse, int id, InputEvent::Type type, Vector2 p);
    bool ApplyKey(KeyCode k, bool down);
    bool ApplyFocusLost();
    Finger* FindLive(bool mouse, int id);
    Finger* FindAny(bool mouse, int id);

    IInputBackend* backend_ = nullptr;
    std::vector<InputEvent> polled_;
    std::deque<InputEvent> pending_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    Vector2 mousePosition_;
    std::array<Button, kMouseButtons> mouse_{};
    std::bitset<kKeyCodeCount> keys_, keysDown_, keysUp_;
};

}  // namespace engine
