#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An axis-aligned box in the object's local space.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vector3 size = Vector3::one(), Vector3 center = Vector3::zero());

    Vector3 size() const { return size_; }
    void SetSize(Vector3 value);

protected:
    std::unique_ptr<btConvexShape> BuildShape(Vector3 scale) const override;

private:
    Vector3 size_;
};

}  // namespace engine
