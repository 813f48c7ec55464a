#pragma once

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace game {

// The own material of the component's renderer at `slot`; the engine's renderers have one slot.
// Null (logged once per component) without a renderer or for another slot.
inline engine::Material* MaterialSlot(const engine::Component& owner, int slot) {
    engine::Renderer* renderer = owner.GetComponent<engine::Renderer>();
    if (!renderer || slot != 0) {
        // A handle, so a later component at the same address is told again.
        static thread_local engine::Handle<engine::Component> warned;
        if (warned.Get() != &owner) {
            warned = const_cast<engine::Component*>(&owner);
            engine::Debug::LogWarning(
                fmt::format("{}: no material in slot {} of its renderer", owner.name(), slot));
        }
        return nullptr;
    }
    return renderer->material().get();
}

}  // namespace game
