#pragma once

#include "game/flow/GameServices.h"

namespace engine {
class Scene;
}

namespace game {

struct DataLevelScene;

// A level scene: its controller with the section templates and the tuning record, the start of
// the track with its limits, the runner (and on two-player levels the bot) and the finish. The
// controller lays out the sections when it starts.
void BuildLevelScene(engine::Scene& scene, const DataLevelScene& level, const ServicesRef& services);

}  // namespace game
