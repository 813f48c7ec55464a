/*
 * Keeps a sphere's radius and builds its Bullet shape, reporting a change only when the radius
 * really differs.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/physics/BulletConvert.h"

namespace engine {

SphereCollider::SphereCollider(float radius, Vector3 center) : Collider(center) {
    SetRadius(radius);
}

void SphereCollider::SetRadius(float value) {
    if (!CheckLength(value, "radius") || radius_ == value) return;
    radius_ = value;
    ShapeChanged();
}

std::unique_ptr<btConvexShape> SphereCollider::BuildShape(Vector3 scale) const {
    float r = radius_ * std::max({scale.x, scale.y, scale.z});
    // The floor keeps a zero scale from giving a sphere of no size.
    return std::make_unique<btSphereShape>(std::max(r, 1e-4f));
}

}  // namespace engine
