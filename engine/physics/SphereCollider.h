#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere; a non-uniform scale uses its largest component.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vector3 center = Vector3::zero());

    float radius() const { return radius_; }
    void SetRadius(float value);

protected:
    std::unique_ptr<btConvexShape> BuildShape(Vector3 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
