#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

// The per-frame hooks a component class overrides; the engine walks each hook over a list of only
// the components whose class overrides it.
namespace frame_hooks {
constexpr uint8_t kUpdate = 1 << 0;
constexpr uint8_t kLateUpdate = 1 << 1;
constexpr uint8_t kFixedUpdate = 1 << 2;
constexpr uint8_t kAll = kUpdate | kLateUpdate | kFixedUpdate;
}  // namespace frame_hooks

// Read from the concrete type when it is added. A hook counts as overridden unless T's is plainly the
// base's empty one: one that T hides or makes unreachable from here (an overload, a private override)
// counts too, since walking it is only slower, never wrong.
template <typename T>
constexpr uint8_t FrameHooksOf() {
    using BaseHook = void (Component::*)();
    uint8_t hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), BaseHook>; })
        hooks |= frame_hooks::kUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), BaseHook>; })
        hooks |= frame_hooks::kLateUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), BaseHook>; })
        hooks |= frame_hooks::kFixedUpdate;
    return hooks;
}

}  // namespace engine
