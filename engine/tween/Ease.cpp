/*
 * Turns linear progress into eased progress with closed-form curves, one per enumerator. Values at
 * or beyond the ends are answered first, so the formulas only see t strictly between 0 and 1.
 * Nothing is stored between calls, and some curves leave the 0 to 1 range on the way.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

constexpr float kBack = 1.70158f;  // about 10 % overshoot

// Four parabolas of equal steepness, each shifted to its own centre; neighbours meet at 1, where
// the bounce hits. For t = 0.5 the second applies: t becomes about -0.045 and the result about
// 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

// The negated comparison also catches NaN, which yields 0.
float EvaluateEase(Ease ease, float t) {
    // Exact ends, so an eased tween lands on its end value bit for bit.
    if (!(t > 0.f)) return 0.f;
    if (t >= 1.f) return 1.f;
    constexpr float pi = Mathf::PI;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1.f - t;
            return 1.f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.f * t * t * t;
            float u = 1.f - t;
            return 1.f - 4.f * u * u * u;
        }
        case Ease::InSine:
            return 1.f - std::cos(t * pi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * pi * 0.5f);
        case Ease::InOutSine:
            return 0.5f * (1.f - std::cos(t * pi));
        case Ease::InBack:
            // Dips to about -0.1 near t = 0.42 before rising.
            return t * t * ((kBack + 1.f) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1.f;
            return 1.f + u * u * ((kBack + 1.f) * u + kBack);
        }
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::OutElastic: {
            constexpr float period = 0.3f;
            // At t = 1 this formula would give about 1.0005, so landing exactly depends on the
            // early return above.
            return std::pow(2.f, -10.f * t) * std::sin((t - period / 4.f) * (2.f * pi) / period) + 1.f;
        }
    }
    return t;
}

}  // namespace engine
