#pragma once

#include "engine/core/Vector.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class PointerDevice { Touch, Mouse };

// One raw event from a platform back end. Positions are screen pixels, origin bottom-left, y up.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel,
        KeyDown,
        KeyUp,
        FocusLost,
        FocusGained
    };

    Type type = Type::PointerMove;
    PointerDevice device = PointerDevice::Touch;
    // Touch: the finger id (stable while the finger is down). Mouse: the button of a
    // down/up (0 left, 1 right, 2 middle); ignored for a mouse move.
    int id = 0;
    Vector2 position;
    KeyCode key = KeyCode::None;

    static InputEvent TouchDown(int finger, Vector2 p) {
        return {Type::PointerDown, PointerDevice::Touch, finger, p};
    }
    static InputEvent TouchMove(int finger, Vector2 p) {
        return {Type::PointerMove, PointerDevice::Touch, finger, p};
    }
    static InputEvent TouchUp(int finger, Vector2 p) {
        return {Type::PointerUp, PointerDevice::Touch, finger, p};
    }
    static InputEvent TouchCancel(int finger) {
        return {Type::PointerCancel, PointerDevice::Touch, finger, {}};
    }
    static InputEvent MouseDown(int button, Vector2 p) {
        return {Type::PointerDown, PointerDevice::Mouse, button, p};
    }
    static InputEvent MouseMove(Vector2 p) { return {Type::PointerMove, PointerDevice::Mouse, 0, p}; }
    static InputEvent MouseUp(int button, Vector2 p) {
        return {Type::PointerUp, PointerDevice::Mouse, button, p};
    }
    static InputEvent KeyDown(KeyCode k) { return {Type::KeyDown, PointerDevice::Touch, 0, {}, k}; }
    static InputEvent KeyUp(KeyCode k) { return {Type::KeyUp, PointerDevice::Touch, 0, {}, k}; }
    static InputEvent Focus(bool gained) {
        return {gained ? Type::FocusGained : Type::FocusLost, PointerDevice::Touch, 0, {}, KeyCode::None};
    }
};

}  // namespace engine
