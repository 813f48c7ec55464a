/*
 * Start reads the property's current value, then Update steps it and reverses `speed` at either
 * bound.
 */
#include "game/common/MaterialValueModifier.h"

#include "game/common/MaterialSlot.h"

namespace game {

void MaterialValueModifier::Start() {
    if (engine::Material* m = MaterialSlot(*this, targetMaterialSlot)) value_ = m->GetFloat(propertyName);
}

void MaterialValueModifier::Update() {
    engine::Material* m = MaterialSlot(*this, targetMaterialSlot);
    if (!m) return;
    value_ += speed;
    if (value_ < valueMin) {
        value_ = valueMin;
        speed = -speed;
    } else if (value_ > valueMax) {
        // Clamped before turning: with the default bounds 0.95 + 0.1 becomes 1, and the next frame
        // gives 0.9.
        value_ = valueMax;
        speed = -speed;
    }
    m->SetFloat(propertyName, value_);
}

}  // namespace game
