#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"

namespace game {

// Bobs its object up and down for ever, squashing an optional shadow in time with it.
class Jumper : public engine::Component {
public:
    engine::Handle<engine::GameObject> shadow;
    float jumpHeight = 2.f;
    float time = 1.f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence jump_;
    engine::Sequence shadowSequence_;
};

}  // namespace game
