#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Pulses a float property of its material between two bounds, a fixed step every frame.
class MaterialValueModifier : public engine::Component {
public:
    int targetMaterialSlot = 0;
    std::string propertyName = "_MainTex";
    float valueMin = 0.f;
    float valueMax = 1.f;
    float speed = 0.1f;  // per frame, not scaled by time

    void Start() override;
    void Update() override;
    float value() const { return value_; }

private:
    float value_ = 0.f;
};

}  // namespace game
