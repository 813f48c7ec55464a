/*
 * SetPosition captures a pose into the public fields and ResetPosition applies it, so `isLocally`
 * must be the same for both or local and world values mix.
 */
#include "game/common/PresetPositioner.h"

#include "engine/core/Transform.h"

namespace game {

void PresetPositioner::SetPosition() {
    engine::Transform* t = transform();
    presetPosition = isLocally ? t->localPosition() : t->position();
    presetRotation = isLocally ? t->localRotation() : t->rotation();
    // Scale is local in either mode.
    presetScale = t->localScale();
}

void PresetPositioner::ResetPosition() {
    engine::Transform* t = transform();
    if (isLocally) {
        t->SetLocalPosition(presetPosition);
        t->SetLocalRotation(presetRotation);
    } else {
        t->SetPositionAndRotation(presetPosition, presetRotation);
    }
    t->SetLocalScale(presetScale);
}

void PresetPositioner::OnEnable() {
    if (canSet) ResetPosition();
}

}  // namespace game
