#pragma once

#include <memory>

#include "engine/core/Vector.h"

namespace engine {
class Transform;
}

namespace game {

struct GameConfig;
class MorphletController;

// The runner: its thirteen form models (only the Egg showing), mover, looter, trigger collider,
// kinematic body, punching collider and effects, steering between the two limits.
MorphletController* BuildRunner(engine::Transform* parent, engine::Vector3 position,
                                const std::shared_ptr<GameConfig>& config, engine::Transform* blockL,
                                engine::Transform* blockR);

}  // namespace game
