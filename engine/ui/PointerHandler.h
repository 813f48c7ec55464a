#pragma once

#include "engine/core/Vector.h"

namespace engine {

// One pointer event as routed by the EventSystem. Positions are screen pixels, origin at
// the bottom-left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;  // since the previous event of this pointer
    // Whether the front-most UI target under the pointer still belongs to the receiver
    // (the receiver's object or one below it).
    bool overReceiver = false;
};

// Implemented by widgets that take pointer input (buttons, scroll views, the joystick,
// input fields). A press goes to the nearest handler at or above the front-most target
// under the pointer that accepts pointers; it then gets the moves and the release of that
// pointer. A handler that wants drags (a scroll view) takes the pointer over from the
// pressed one once the pointer moved beyond the drag threshold: the pressed one is
// cancelled.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    // Live and willing: the default is "component enabled on an active object".
    virtual bool AcceptsPointer() const = 0;
    virtual bool WantsDrag() const { return false; }
    // Takes every move of its press wherever the pointer goes (a stick): those moves skip the
    // hit test, and their overReceiver says whether the pointer is inside the handler's own
    // rectangle. A drag once taken over is captured the same way.
    virtual bool CapturesPointer() const { return false; }

    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerMove(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // The press ends without a release: a drag took over, the touch was cancelled, or the
    // handler stopped accepting pointers.
    virtual void OnPointerCancel(int /*pointerId*/) {}

    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}

    // Lost the keyboard focus (a press landed elsewhere).
    virtual void OnDeselect() {}
};

}  // namespace engine
