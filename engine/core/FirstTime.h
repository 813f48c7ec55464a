#pragma once

#include <utility>

#include "engine/core/Engine.h"

namespace engine {

// True the first time a call site asks under the current engine, false after: a warning logged
// once per run, which a second engine in the same process (the next test) logs again. Each call
// site passes its own lambda, `FirstTime([] {})`, whose type names the site. Without an engine
// every call is a first.
template <typename Site>
bool FirstTime(Site) {
    struct Seen {
        bool value = false;
    };
    if (!Engine::HasCurrent()) return true;
    return !std::exchange(Engine::Current().Owned<Seen>().value, true);
}

}  // namespace engine
