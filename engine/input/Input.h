#pragma once

#include "engine/core/Vector.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// The frame's input, as built by the installed InputModule. Without one, everything
// reads as idle (logged once). Screen pixels, origin bottom-left, y up.
//
// The mouse's left button also appears as the touch with fingerId 0 (Began on the
// press, Moved/Stationary while held, Ended on the release), so code that reads
// touches works with a mouse; UI and game code should read touches only.
class Input {
public:
    static int touchCount();
    // i must be below touchCount(); index 0 is the finger that went down first.
    static Touch GetTouch(int i);
    static bool touchSupported();

    static Vector3 mousePosition();  // z is 0
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // A key or mouse button went down this frame.
    static bool anyKeyDown();
};

}  // namespace engine
