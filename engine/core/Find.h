/*
 * Searches the current engine's scenes for components by dynamic type, so a search for a base
 * class also finds its derived classes.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// Components of type T over every loaded scene, in hierarchy order.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    Engine::Current().ForEachGameObject(
        [&](GameObject* g) {
            for (const auto& c : g->components())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        },
        includeInactive);
    return out;
}

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    // Gathers every match before taking the first, so it costs a full walk even when a match comes
    // early.
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
