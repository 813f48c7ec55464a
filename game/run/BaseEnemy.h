#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// One kind of enemy of the enemy trap.
class BaseEnemy : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;
};

}  // namespace game
