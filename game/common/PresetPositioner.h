#pragma once

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace game {

// Remembers a pose of its object and puts it back, each time it is enabled when `canSet`.
class PresetPositioner : public engine::Component {
public:
    engine::Vector3 presetPosition;
    engine::Quaternion presetRotation = engine::Quaternion::identity();
    engine::Vector3 presetScale = engine::Vector3::one();
    bool canSet = false;
    bool isLocally = true;

    void SetPosition();
    void ResetPosition();
    void OnEnable() override;
};

}  // namespace game
