#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace game {

class MorphletController;

// On the runner's trigger collider: routes every contact, by the other collider's tag, to the
// runner controller or its looter.
class MorphletCollider : public engine::Component {
public:
    engine::Handle<game::MorphletController> morphletController;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
