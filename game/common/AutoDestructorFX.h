#pragma once

#include "engine/core/Component.h"

namespace game {

// Returns its effect object to the pool once the object's particle system has stopped.
class AutoDestructorFX : public engine::Component {
public:
    void Awake() override;
};

}  // namespace game
