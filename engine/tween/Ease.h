#pragma once

#include <functional>

namespace engine {

// Shapes of a tween's progress over time. Every ease maps 0 to 0 and 1 to 1 exactly, so tweens
// start and land on their exact values whatever the ease.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,  // the default for tweens that name none
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

// A custom curve: progress in [0, 1] to eased progress (may overshoot in between).
using EaseFunction = std::function<float(float)>;

// Eased progress of `t` (clamped to [0, 1]).
float EvaluateEase(Ease ease, float t);

}  // namespace engine
