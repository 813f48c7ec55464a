/*
 * Forwards ray queries and gravity to whichever PhysicsWorld is found at each call, so nothing
 * here holds state.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                      bool hitTriggers) {
    // Cleared before the lookup, so a caller that reuses its hit sees no old data when there is no
    // world.
    hit = RaycastHit{};
    PhysicsWorld* w = PhysicsWorld::Find();
    return w && w->Raycast(origin, direction, maxDistance, hit, hitTriggers);
}

Vector3 Physics::gravity() {
    PhysicsWorld* w = PhysicsWorld::Find();
    return w ? w->gravity() : Vector3{0.f, -9.81f, 0.f};
}

void Physics::SetGravity(Vector3 value) {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->SetGravity(value);
}

}  // namespace engine
