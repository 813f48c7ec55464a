#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis (direction 0 = x, 1 = y, 2 = z). The height includes both caps;
// a height under two radii is a sphere. Scale: the axis component scales the height, the larger
// of the other two the radius.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.f, int direction = 1,
                             Vector3 center = Vector3::zero());

    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);
    int direction() const { return direction_; }
    void SetDirection(int axis);

protected:
    std::unique_ptr<btConvexShape> BuildShape(Vector3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

}  // namespace engine
