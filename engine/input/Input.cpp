/*
 * Static front for the active InputModule, which is looked up again on every call, so no pointer
 * is kept here that could outlive a module. The answers come from the state the module built for
 * the frame; without a module they are zero, false or a default value.
 */
#include "engine/input/Input.h"
#include "engine/core/FirstTime.h"

#include <cassert>

#include "engine/core/Debug.h"
#include "engine/input/InputModule.h"

namespace engine {
namespace {

// The null test comes first, so FirstTime is asked only when the module is missing.
const InputModule* Module() {
    const InputModule* m = InputModule::active();
    if (!m && FirstTime([] {})) {
        Debug::LogWarning("Input: no InputModule installed; input reads as idle");
    }
    return m;
}

}  // namespace

int Input::touchCount() {
    const InputModule* m = Module();
    return m ? int(m->touches().size()) : 0;
}

Touch Input::GetTouch(int i) {
    const InputModule* m = Module();
    const bool valid = m && i >= 0 && i < int(m->touches().size());
    assert(valid && "GetTouch index out of range");
    // Reached with a bad index only where assert is compiled out. The default Touch has phase
    // Began and finger 0, just like a real press, so callers must check touchCount() first.
    if (!valid) return {};
    return m->touches()[size_t(i)];
}

bool Input::touchSupported() {
    const InputModule* m = Module();
    return m && m->touchSupported();
}

Vector3 Input::mousePosition() {
    const InputModule* m = Module();
    return m ? Vector3(m->mousePosition()) : Vector3{};
}

bool Input::GetMouseButton(int button) {
    const InputModule* m = Module();
    return m && m->mouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    const InputModule* m = Module();
    return m && m->mouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    const InputModule* m = Module();
    return m && m->mouseButtonUp(button);
}

bool Input::GetKey(KeyCode key) {
    const InputModule* m = Module();
    return m && m->key(key);
}

bool Input::GetKeyDown(KeyCode key) {
    const InputModule* m = Module();
    return m && m->keyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputModule* m = Module();
    return m && m->keyUp(key);
}

bool Input::anyKeyDown() {
    const InputModule* m = Module();
    return m && m->anyKeyDown();
}

}  // namespace engine
