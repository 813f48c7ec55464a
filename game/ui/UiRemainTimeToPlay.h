#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

// A countdown label "mm:ss" that turns red, pulses and ticks once per change in its last 5 seconds.
class UiRemainTimeToPlay : public engine::Component {
public:
    static constexpr float kOverTime = 5.f;

    engine::Handle<engine::Text> txtTime;
    float timeRemain = 0.f;

    void ActiveUI(bool isActive);
    void SetLayout(float time);
    int overTimeEffects() const { return overTimeEffects_; }

private:
    void PlayOverTime();
    int overTimeEffects_ = 0;
};

}  // namespace game
