#pragma once

#include <vector>

#include "game/common/Prefab.h"

namespace game {

// The hat templates by hat id (as many as the hat icons): each a few primitives that sit on the
// runner's head, about one unit wide, standing on y = 0.
std::vector<PrefabRef> BuildHatTemplates();

}  // namespace game
