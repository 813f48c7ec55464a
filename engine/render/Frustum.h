#pragma once

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector.h"

namespace engine {

// The six planes of a view-projection volume (clip depth in [-1, 1]), normals pointing in.
struct Frustum {
    struct Plane {
        Vector3 normal;
        float distance = 0.f;
    };
    Plane planes[6];

    static Frustum FromViewProjection(const Matrix4x4& viewProjection);
    // False only when the sphere lies wholly outside one plane.
    bool Intersects(Vector3 center, float radius) const;
};

}  // namespace engine
