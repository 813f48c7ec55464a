#pragma once

#include "engine/ui/Shadow.h"

namespace engine {

// A shadow on all four diagonals: an outline around text and icons.
class Outline : public Shadow {
public:
    Outline() { effectDistance = {1.f, 1.f}; }
    int copyCount() const override { return 4; }
    Vector2 copyOffset(int i) const override {
        float sx = (i & 1) ? -1.f : 1.f, sy = (i & 2) ? -1.f : 1.f;
        return {effectDistance.x * sx, effectDistance.y * sy};
    }
};

}  // namespace engine
