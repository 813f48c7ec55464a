#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/input/Touch.h"
#include "engine/ui/UiHitList.h"

namespace engine {

class Component;
class GameObject;
class InputField;
class Selectable;

// Routes pointers to the UI. Every frame (input step) it takes the pointer events injected
// since the last frame, then the platform's touches of this frame, and sends each through
// one routing path:
// - a press goes to the front-most pointer target under it (see UiTree) and from there to
//   the nearest widget at or above it that accepts pointers; a press on a target with no
//   widget is swallowed, never passed to what lies behind;
// - moves and the release go to the widget that took the press; a widget that wants drags
//   (a scroll view) takes the pointer over after dragThreshold pixels of movement;
// - the moves of a captured pointer (a drag taken over, a press held by a handler that
//   captures, as the stick) skip the hit test.
// Install it after the input module so it reads the frame's touches.
class EventSystem : public EngineModule {
public:
    // The installed event system, or nullptr (logged once).
    static EventSystem* current();

    float dragThreshold = 10.f;  // screen pixels

    void OnInput() override;
    void OnShutdown() override;

    // Queues a pointer event; it is routed at the next input step, in the order injected.
    void InjectPointer(int id, Vector2 screenPos, TouchPhase phase);
    // Presses the widget's screen centre at the next input step and releases it at the one
    // after: the click fires during the second Tick after this call, if the widget is the
    // front-most live widget there by then (as for a player's tap). False if there is
    // nothing to press.
    bool Click(Selectable* widget);

    // Whether the pointer is over a UI target now, or its current press began on one (game
    // code ignores such drags). After a press or a release it holds until the pointer's next
    // event; after a move that no widget needed a hit test for, each call tests the pointer's
    // last position against the UI as it is.
    bool IsPointerOverUI(int id);
    // The object of the front-most pointer target at a screen point, or nullptr.
    GameObject* RaycastObject(Vector2 screenPos);

    // The widget with the keyboard focus (an input field); the old one is told it lost it.
    void SetSelected(Component* c);
    Component* selected() const { return selected_.Get(); }
    InputField* focusedInputField() const;
    // Keyboard text for the focused field, if any.
    void SendText(std::string_view utf8);
    void SendBackspace();
    void SendSubmit();

private:
    struct Pending {
        int id;
        Vector2 pos;
        TouchPhase phase;
        int delayFrames;
    };
    struct PointerState {
        bool down = false;
        Vector2 pressPos, lastPos;
        Handle<Component> press;  // took the press
        Handle<Component> drag;   // would take a drag
        bool dragging = false;
        bool overUI = false;
        bool pressOverUI = false;
        bool overUIStale = false;  // overUI is to be found at lastPos on each question
    };

    void ReadTouches();
    void Route(int id, Vector2 pos, TouchPhase phase);
    void Press(int id, Vector2 pos);
    void Move(int id, Vector2 pos);
    void Release(int id, Vector2 pos);
    void Cancel(int id);
    void DropDeadHandlers();
    GameObject* HitObject(Vector2 pos);

    std::vector<Pending> pending_;
    std::map<int, PointerState> pointers_;
    UiHitList hits_;
    Handle<Component> selected_;
    int nextClickId_ = 1000;
};

}  // namespace engine
