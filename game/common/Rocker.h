#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace game {

// Rocks its object to and fro about the pose it is first enabled in: `amplitude` degrees each way about
// each axis, one swing there and back every `period` seconds.
class Rocker : public engine::Component {
public:
    engine::Vector3 amplitude{0.f, 20.f, 0.f};
    float period = 4.f;

    void OnEnable() override;
    void Update() override;

private:
    engine::Vector3 rest_;
    float time_ = 0.f;
    bool hasRest_ = false;
};

}  // namespace game
