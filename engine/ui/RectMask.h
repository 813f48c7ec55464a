#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the object's graphics and everything below to its rectangle (axis-aligned on
// screen): clipped parts are neither drawn nor hit, e.g. a scroll view's viewport.
class RectMask : public Component {};

}  // namespace engine
