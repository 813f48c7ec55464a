#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// Source of raw input (a window, a script). The input module polls it once per frame
// before Update and applies the events in order.
//
// Back ends deliver key presses once (no auto-repeat needed; repeats are ignored) and
// should not also deliver mouse events synthesised from touches. The mouse's left
// button is presented to the game as touch 0 as well, so a back end that has real
// touches should number its fingers from 1 while the mouse can be in use.
// FocusLost cancels every touch and releases every key and button, then sends
// OnApplicationFocus(false) to the components; FocusGained sends OnApplicationFocus(true).
class IInputBackend {
public:
    virtual ~IInputBackend() = default;
    // Appends the events that arrived since the last call.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
    virtual bool touchSupported() const { return false; }
};

}  // namespace engine
