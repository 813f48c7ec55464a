/*
 * Turns a marker position into a force and a force into a colour, blending over two halves that
 * meet at 0.5.
 */
#include "game/duel/ForceColour.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr engine::Color kWeak{0.9f, 0.16f, 0.12f, 1.f};
constexpr engine::Color kMiddle{1.f, 0.8f, 0.1f, 1.f};
constexpr engine::Color kStrong{0.18f, 0.85f, 0.22f, 1.f};

}  // namespace

engine::Color ForceColour::Of(float force) {
    // std::clamp would let NaN through, so it is read as 0 first. A force of 0.25 then lands
    // halfway between kWeak and kMiddle.
    const float f = std::clamp(std::isnan(force) ? 0.f : force, 0.f, 1.f);
    if (f < 0.5f) return engine::Color::Lerp(kWeak, kMiddle, f / 0.5f);
    return engine::Color::Lerp(kMiddle, kStrong, (f - 0.5f) / 0.5f);
}

float ForceColour::AtPosition(float localX, float maxPosition) {
    if (maxPosition == 0.f) return 0.f;
    return std::clamp(1.f - std::fabs(localX) / std::fabs(maxPosition), 0.f, 1.f);
}

}  // namespace game
