#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace game {

// Tints its renderer through the property block when it wakes: a random hue with the strength
// of `mainColor`, or `mainColor` itself.
class MaterialModifier : public engine::Component {
public:
    bool isRandom = true;
    engine::Color mainColor = engine::Color::white();

    void Awake() override;

    // The colour of uniformly random hue with the saturation and brightness of `color`.
    static engine::Color RandomHueOf(engine::Color color);
};

}  // namespace game
