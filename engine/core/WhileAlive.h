#pragma once

#include <memory>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

// The one way an asynchronous callback (a web answer, a timer, a tween's callback, an SDK
// listener) refers to its owner: bound to the owner's weak reference, which is checked before
// every call. Once the owner is destroyed a call does nothing, so the callback may use `this`
// freely. Cancelling is still how one stops work no longer wanted; it is not what keeps a
// callback safe. See docs/ASYNC_CALLBACKS.md.
template <typename Owner, typename F>
auto WhileAlive(Owner* owner, F fn) {
    return [owner = Handle<Owner>(owner), fn = std::move(fn)](auto&&... args) {
        if (owner.Get()) fn(std::forward<decltype(args)>(args)...);
    };
}

// The same for an owner that is not an engine object but lives in a shared_ptr (the platform
// SDK stand-ins and the game's plain services).
template <typename Owner, typename F>
auto WhileAlive(const std::shared_ptr<Owner>& owner, F fn) {
    return [owner = std::weak_ptr<Owner>(owner), fn = std::move(fn)](auto&&... args) {
        if (const auto alive = owner.lock()) fn(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
