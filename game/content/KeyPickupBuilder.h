#pragma once

#include "engine/core/Vector.h"
#include "game/flow/GameServices.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::content {

// The level's key: a golden key over the runner's start lane, a trigger the runner takes it through.
engine::GameObject* BuildKeyPickup(engine::Transform* parent, engine::Vector3 localPosition,
                                   const ServicesRef& services);

}  // namespace game::content
