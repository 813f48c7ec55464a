/*
 * Keeps a capsule's radius, height and axis and builds the Bullet shape from them. The setters
 * refuse or correct bad input, ignore unchanged values and report real changes through
 * ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/physics/BulletConvert.h"

namespace engine {

CapsuleCollider::CapsuleCollider(float radius, float height, int direction, Vector3 center)
    : Collider(center) {
    SetRadius(radius);
    SetHeight(height);
    SetDirection(direction);
}

void CapsuleCollider::SetRadius(float value) {
    if (!CheckLength(value, "radius") || radius_ == value) return;
    radius_ = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    if (!CheckLength(value, "height") || height_ == value) return;
    height_ = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Debug::LogWarning(
            fmt::format("CapsuleCollider direction {} is not 0, 1 or 2; kept {}", axis, direction_));
        return;
    }
    if (direction_ == axis) return;
    direction_ = axis;
    ShapeChanged();
}

std::unique_ptr<btConvexShape> CapsuleCollider::BuildShape(Vector3 scale) const {
    const int a = direction_, b = (a + 1) % 3, c = (a + 2) % 3;
    float r = std::max(radius_ * std::max(scale[b], scale[c]), 1e-4f);
    // Bullet's capsule height leaves out the caps, so two radii come off. Radius 0.5 and height 2
    // along y at scale (1, 3, 1) give r 0.5 and a cylinder of 2 * 3 - 1 = 5; a negative result
    // becomes 0, a sphere.
    float cylinder = std::max(height_ * scale[a] - 2.f * r, 0.f);
    switch (a) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

}  // namespace engine
