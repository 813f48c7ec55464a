/*
 * Keeps a body's settings and motion and sends each request to whichever copy is in charge. While
 * simulated_ is set, pose and velocities are read from the Bullet body; otherwise they come from
 * the object's transform and the fields here. Most setters turn down bad numbers with a warning
 * and keep the old value, then pass the change to the world. Moves are written to the transform,
 * and forces add up in pendingDeltaV_ until a step uses them.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    poseInBody_ = false;  // the object's transform may be gone already
    // The world lists bodies by raw pointer, so one that is still joined has to leave before its
    // memory goes.
    if (world_) world_->LeaveBody(this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->JoinBody(this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->LeaveBody(this);
}

void Rigidbody::OnDestroy() {
    if (world_) world_->LeaveBody(this);
}

void Rigidbody::SetMass(float value) {
    // NaN fails every comparison, so the finite test is needed besides the range test; AddForce
    // divides by mass_.
    if (!std::isfinite(value) || value <= 0.f) {
        Debug::LogWarning(
            fmt::format("Rigidbody on '{}': mass {} must be positive; kept {}", name(), value, mass_));
        return;
    }
    if (mass_ == value) return;
    mass_ = value;
    // Mass goes through the dirty mark, unlike drag, which is applied at once.
    if (world_) world_->MarkBodyDirty(this);
}

void Rigidbody::SetDrag(float value) {
    if (!std::isfinite(value) || value < 0.f) {
        Debug::LogWarning(
            fmt::format("Rigidbody on '{}': drag {} must be 0 or more; kept {}", name(), value, drag_));
        return;
    }
    drag_ = value;
    // simulated_ implies a world, so world_ needs no null test of its own here.
    if (simulated_) world_->ApplyBodySettings(this);
}

void Rigidbody::SetAngularDrag(float value) {
    if (!std::isfinite(value) || value < 0.f) {
        Debug::LogWarning(fmt::format("Rigidbody on '{}': angular drag {} must be 0 or more; kept {}", name(),
                                      value, angularDrag_));
        return;
    }
    angularDrag_ = value;
    if (simulated_) world_->ApplyBodySettings(this);
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity_ = value;
    if (simulated_) world_->ApplyBodySettings(this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints_ = value;
    if (simulated_) world_->ApplyBodySettings(this);
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    if (value) {
        // A kinematic body keeps no motion of its own.
        velocity_ = angularVelocity_ = pendingDeltaV_ = Vector3::zero();
        if (simulated_) {
            body_->setLinearVelocity(btVector3(0, 0, 0));
            body_->setAngularVelocity(btVector3(0, 0, 0));
        }
    }
    if (world_) world_->BodyModeChanged(this);
}

Vector3 Rigidbody::velocity() const {
    return simulated_ ? bullet::FromBt(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 value) {
    if (!Finite(value)) {
        Debug::LogWarning(fmt::format("Rigidbody on '{}': velocity must be finite; kept", name()));
        return;
    }
    // The field is set even while simulated, though velocity() then reads the Bullet body.
    velocity_ = value;
    if (simulated_) {
        body_->setLinearVelocity(bullet::ToBt(value));
        // Bullet does not move a sleeping body, so a new velocity must also wake it.
        body_->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return simulated_ ? bullet::FromBt(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    if (!Finite(value)) {
        Debug::LogWarning(fmt::format("Rigidbody on '{}': angular velocity must be finite; kept", name()));
        return;
    }
    angularVelocity_ = value;
    if (simulated_) {
        body_->setAngularVelocity(bullet::ToBt(value));
        body_->activate(true);
    }
}

Vector3 Rigidbody::position() const {
    // The transform can lag behind a simulated body whose pose is not written back, so the body is
    // asked first.
    return simulated_ ? bullet::FromBt(body_->getWorldTransform().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    return simulated_ ? bullet::FromBt(body_->getWorldTransform().getRotation()) : transform()->rotation();
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!Finite(position)) {
        Debug::LogWarning(fmt::format("Rigidbody on '{}': MovePosition needs a finite position", name()));
        return;
    }
    // Only the transform changes here: on a simulated body, position() returns the old place until
    // the world syncs.
    transform()->SetPosition(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    transform()->SetRotation(rotation);
}

void Rigidbody::Teleport(Vector3 position) {
    Teleport(position, transform()->rotation());
}

void Rigidbody::Teleport(Vector3 position, const Quaternion& rotation) {
    if (!Finite(position)) {
        Debug::LogWarning(fmt::format("Rigidbody on '{}': Teleport needs a finite position", name()));
        return;
    }
    transform()->SetPositionAndRotation(position, rotation);
    // The mark keeps the next step from sweeping the jump and reporting triggers along the way.
    if (world_) world_->MarkTeleported(this);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!Finite(force)) {
        Debug::LogWarning(fmt::format("Rigidbody on '{}': AddForce needs a finite force; ignored", name()));
        return;
    }
    if (isKinematic_ || !world_) return;  // kinematic, disabled or no world: nothing to push
    const float dt = Time::fixedDeltaTime;
    // Each mode is turned into a velocity change, so calls within one step simply add up. With dt
    // 0.02 and mass 2, a Force of 10 adds 0.1, an Acceleration 0.2, an Impulse 5 and a
    // VelocityChange 10.
    switch (mode) {
        case ForceMode::Force:
            pendingDeltaV_ += force * (dt / mass_);
            break;
        case ForceMode::Acceleration:
            pendingDeltaV_ += force * dt;
            break;
        case ForceMode::Impulse:
            pendingDeltaV_ += force / mass_;
            break;
        case ForceMode::VelocityChange:
            pendingDeltaV_ += force;
            break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (!std::isfinite(explosionForce) || !std::isfinite(explosionRadius) ||
        !std::isfinite(upwardsModifier) || !Finite(explosionPosition)) {
        Debug::LogWarning(
            fmt::format("Rigidbody on '{}': AddExplosionForce needs finite values; ignored", name()));
        return;
    }
    const Vector3 at = position();
    const float distance = Vector3::Distance(at, explosionPosition);
    float falloff = 1.f;
    if (explosionRadius > 0.f) {
        if (distance >= explosionRadius) return;
        // At distance 4 with radius 10 the push is 0.6 of full. Distance is measured from the real
        // centre, so upwardsModifier changes the direction only.
        falloff = 1.f - distance / explosionRadius;
    }
    // A body at (3, 0, 0), a blast at the origin and a modifier of 4 give (3, 4, 0), normalized to
    // (0.6, 0.8, 0).
    Vector3 direction = (at - (explosionPosition - Vector3::up() * upwardsModifier)).normalized();
    // A body exactly at the aiming point has no direction away from it, so it goes straight up.
    if (direction == Vector3::zero()) direction = Vector3::up();
    AddForce(direction * (explosionForce * falloff), mode);
}

void Rigidbody::Sleep() {
    if (simulated_) body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (simulated_) body_->activate(true);
}

bool Rigidbody::IsSleeping() const {
    // A body that is kinematic or out of the world never counts as sleeping.
    return simulated_ && !body_->isActive();
}

}  // namespace engine
