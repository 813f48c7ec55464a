#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenControl.h"

namespace engine {

// Weak handle to one tween owned by the TweenManager. Made by the factories in Tweens.h; an
// empty handle (the default) ignores every call.
class Tween : public TweenControl<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenControl(id) {}

    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseFunction curve);
    // The duration given at creation is a speed in units per second (degrees for rotations);
    // the duration then follows from the distance when the tween starts.
    Tween& SetSpeedBased(bool speedBased = true);
    // Starts from `start` instead of the value found when the tween starts.
    Tween& From(const TweenValue& start);

    // Reuse of a kept tween: both rewind it to the start of its first loop (it plays again
    // unless paused). snapStartToCurrent: the new start is the target's current value.
    Tween& ChangeStartValue(const TweenValue& start);
    Tween& ChangeEndValue(const TweenValue& end, bool snapStartToCurrent = false);
};

}  // namespace engine
