/*
 * Gives the drawable surface its starting size and density.
 */
#include "engine/core/Screen.h"

namespace engine {
int Screen::width = 1080;
int Screen::height = 1920;
float Screen::dpi = 160.f;
}  // namespace engine
