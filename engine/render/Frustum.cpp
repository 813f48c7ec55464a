/*
 * Turns a combined view-projection matrix into six inward-facing planes, then tests bounding
 * spheres against them.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum Frustum::FromViewProjection(const Matrix4x4& m) {
    // Row 3 plus or minus rows 0..2 bound x, y and z in clip space.
    auto row = [&](int r) { return Vector4{m(r, 0), m(r, 1), m(r, 2), m(r, 3)}; };
    Vector4 r3 = row(3);
    Frustum f;
    for (int axis = 0; axis < 3; ++axis) {
        Vector4 r = row(axis);
        Vector4 sums[2] = {{r3.x + r.x, r3.y + r.y, r3.z + r.z, r3.w + r.w},
                           {r3.x - r.x, r3.y - r.y, r3.z - r.z, r3.w - r.w}};
        for (int side = 0; side < 2; ++side) {
            Vector4 p = sums[side];
            Vector3 n{p.x, p.y, p.z};
            float len = n.magnitude();
            if (len < 1e-12f) len = 1.f;
            // Dividing by the normal's length makes distances world units, comparable with a
            // radius. Slots run lower then upper bound per axis: x in 0 and 1, z in 4 and 5.
            f.planes[axis * 2 + side] = {n / len, p.w / len};
        }
    }
    return f;
}

bool Frustum::Intersects(Vector3 center, float radius) const {
    // With radius 2, a signed distance of -1.5 passes and -2.5 fails.
    for (const Plane& p : planes)
        if (Vector3::Dot(p.normal, center) + p.distance < -radius) return false;
    return true;
}

}  // namespace engine
