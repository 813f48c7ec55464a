#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

// Draws a tinted copy of the object's graphics behind them, offset by effectDistance
// (canvas units).
class Shadow : public Component {
public:
    Color effectColor{0.f, 0.f, 0.f, 0.5f};
    Vector2 effectDistance{1.f, -1.f};
    // Multiply the copy's alpha by the graphic's effective alpha (fades with it).
    bool useGraphicAlpha = true;

    // Offsets of the copies, in canvas units.
    virtual int copyCount() const { return 1; }
    virtual Vector2 copyOffset(int /*i*/) const { return effectDistance; }
};

}  // namespace engine
