#pragma once

#include "engine/core/Color.h"

namespace engine {

// Scene-wide lighting and fog (linear fog between the two distances from the camera).
class RenderSettings {
public:
    static Color ambientLight;
    static bool fog;
    static Color fogColor;
    static float fogStartDistance;
    static float fogEndDistance;

    static void Reset();
};

}  // namespace engine
