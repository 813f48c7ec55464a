#pragma once

#include "engine/core/Vector.h"

namespace game {

class MapControll;

// Where the pilot steers so as not to run over a hazard or a slow-down lying just ahead: the lane it
// wants when nothing on the way blocks it, else beside the nearest item in the way, on the side nearer
// the runner that stays within `limit` of the track's middle.
float HazardDodgeX(const MapControll& section, engine::Vector3 runner, float wantedX, float limit);

}  // namespace game
