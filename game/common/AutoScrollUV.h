#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace game {

// Scrolls a texture of its renderer's material at a steady rate (conveyors, water).
class AutoScrollUV : public engine::Component {
public:
    int targetMaterialSlot = 0;
    std::string propertyName = "_MainTex";
    engine::Vector2 scrollSpeed;  // texture units per second

    void Start() override;
    void Update() override;

private:
    engine::Vector2 offset_;
};

}  // namespace game
