#pragma once

#include <optional>

#include "engine/core/Vector.h"

namespace game {

// Vector helpers of the ground plane (x, z), in degrees.
struct VectorUlti {
    // (cos a, 0, sin a).
    static engine::Vector3 GetVectorFromAngle(float angle);
    // atan2(z, x) of the normalised direction, in 0 … 360.
    static float GetAngleFromVector(engine::Vector3 dir);
    static engine::Vector3 Set(engine::Vector3 v, std::optional<float> x = {}, std::optional<float> y = {},
                               std::optional<float> z = {});
    static engine::Vector2 Set(engine::Vector2 v, std::optional<float> x = {}, std::optional<float> y = {});
    static engine::Vector3 Move(engine::Vector3 v, engine::Vector3 direction) { return v + direction; }
    static engine::Vector2 ToVectorXZ(engine::Vector3 v) { return {v.x, v.z}; }
};

}  // namespace game
