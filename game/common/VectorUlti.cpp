/*
 * Converts between angles and directions on the ground plane and replaces single components of a
 * vector. Angle 0 points along +x and 90 along +z.
 */
#include "game/common/VectorUlti.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace game {

engine::Vector3 VectorUlti::GetVectorFromAngle(float angle) {
    const float rad = angle * engine::Mathf::Deg2Rad;
    return {std::cos(rad), 0.f, std::sin(rad)};
}

float VectorUlti::GetAngleFromVector(engine::Vector3 dir) {
    dir = dir.normalized();
    float angle = std::atan2(dir.z, dir.x) * engine::Mathf::Rad2Deg;
    // atan2 answers in -180 to 180, so the lower half is moved up a turn: direction (0, 0, -1)
    // gives -90 and becomes 270.
    if (angle < 0.f) angle += 360.f;
    return angle;
}

// An omitted component keeps its old value, while an explicit 0 is a real value and overwrites it.
engine::Vector3 VectorUlti::Set(engine::Vector3 v, std::optional<float> x, std::optional<float> y,
                                std::optional<float> z) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}

engine::Vector2 VectorUlti::Set(engine::Vector2 v, std::optional<float> x, std::optional<float> y) {
    return {x.value_or(v.x), y.value_or(v.y)};
}

}  // namespace game
