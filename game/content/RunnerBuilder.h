#pragma once

#include <memory>

#include "engine/core/Vector.h"
#include "game/flow/GameServices.h"

namespace engine {
class Transform;
}

namespace game {

struct DataGame;
struct GameConfig;
class BotMorphletController;
class MorphletController;
class SkinCharacterController;

// The skin of a model set: the body parts of every form under `models` (one child per form, in
// TypeMorphlet order) take the skin texture.
SkinCharacterController* AddSkin(engine::Transform* models, const ServicesRef& services);

// The runner: its thirteen form models (only the Egg showing), mover, looter, trigger collider,
// kinematic body, punching collider and effects, steering between the two limits.
MorphletController* BuildRunner(engine::Transform* parent, engine::Vector3 position,
                                const std::shared_ptr<GameConfig>& config, engine::Transform* blockL,
                                engine::Transform* blockR, const ServicesRef& services);

// The bot of two-player levels: the same parts, with the bot's controller and lane mover, which
// reads its sideways speed from `dataGame`.
BotMorphletController* BuildBot(engine::Transform* parent, engine::Vector3 position,
                                const std::shared_ptr<GameConfig>& config,
                                const std::shared_ptr<DataGame>& dataGame, engine::Transform* blockL,
                                engine::Transform* blockR, const ServicesRef& services);

}  // namespace game
