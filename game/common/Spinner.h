#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace game {

// Turns its object at a steady rate, in degrees per second about each axis.
class Spinner : public engine::Component {
public:
    engine::Vector3 rotationSpeed{0.f, 120.f, 0.f};

    void OnEnable() override;
    void Update() override;

private:
    engine::Vector3 angles_;
};

}  // namespace game
