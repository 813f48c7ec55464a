#pragma once

#include "engine/core/Vector.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.f;
    Collider* collider = nullptr;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

// Scene queries and settings of the installed PhysicsWorld (no world: nothing is hit).
class Physics {
public:
    // The closest collider along the ray within maxDistance (capped at 100 000 units).
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                        bool hitTriggers = true);
    static Vector3 gravity();
    static void SetGravity(Vector3 value);
};

}  // namespace engine
