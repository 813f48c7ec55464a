#pragma once

#include "engine/core/GameObject.h"

namespace game {

// The global popup T (a Singleton with isShow()) when it is up, else nullptr. Only an instance
// already found counts: looking one up each frame would walk the whole scene.
template <typename T>
T* ShownSingleton() {
    if (!T::Instantiated()) return nullptr;
    T* instance = T::Instance();
    return instance && instance->isShow() && instance->gameObject()->activeInHierarchy() ? instance : nullptr;
}

}  // namespace game
