#pragma once

#include "engine/core/Color.h"

namespace game {

// The force meter's colour for a force value: red for a weak blow (0, either end of the bar),
// through orange and yellow to green for the strongest (1, the centre), so the best spot looks best.
class ForceColour {
public:
    static engine::Color Of(float force);
    // The force at a marker position, the same rule as the bar's GetForce.
    static float AtPosition(float localX, float maxPosition);
};

}  // namespace game
