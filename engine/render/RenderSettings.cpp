/*
 * Defines the scene-wide light and fog values with their defaults. Reset repeats the same numbers,
 * so a changed default must be edited in both places.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

Color RenderSettings::ambientLight{0.4f, 0.4f, 0.45f, 1.f};
bool RenderSettings::fog = false;
Color RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1.f};
float RenderSettings::fogStartDistance = 0.f;
float RenderSettings::fogEndDistance = 300.f;

void RenderSettings::Reset() {
    ambientLight = {0.4f, 0.4f, 0.45f, 1.f};
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1.f};
    fogStartDistance = 0.f;
    fogEndDistance = 300.f;
}

}  // namespace engine
