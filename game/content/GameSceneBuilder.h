#pragma once

namespace engine {
class Scene;
}

namespace game {

// Build index 0: the global components that outlive every level scene.
void BuildGameScene(engine::Scene& scene);

}  // namespace game
