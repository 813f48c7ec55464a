#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// A puddle: shows its splash where the runner stepped in.
class PuddleControll : public engine::Component {
public:
    engine::Handle<engine::ParticleSystem> Water;

    void Start() override;
    void SetFx(engine::Vector3 position);
};

}  // namespace game
