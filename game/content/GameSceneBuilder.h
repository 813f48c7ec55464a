#pragma once

#include <memory>

namespace engine {
class Scene;
}

namespace game {

struct GameServices;

// Build index 0: the global components that outlive every level scene. Fills services, which
// the level scenes pass on, and hands it to the components made here.
void BuildGameScene(engine::Scene& scene, const std::shared_ptr<GameServices>& services);

}  // namespace game
