#pragma once

#include "engine/core/Vector.h"

namespace game {

// One finger on the screen, as the autopilot uses it. Positions are screen pixels, origin
// bottom-left. Events take effect at the next frame's input step, as a player's touches do; the
// application hands the pilot an implementation that feeds its input back end.
class PilotFinger {
public:
    virtual ~PilotFinger() = default;
    virtual void Press(int fingerId, engine::Vector2 position) = 0;
    virtual void MoveTo(int fingerId, engine::Vector2 position) = 0;
    virtual void Release(int fingerId) = 0;
};

}  // namespace game
