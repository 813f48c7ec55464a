#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/physics/ForceMode.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;

// Axes a body may not move or turn along (world axes).
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(int(a) | int(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (int(set) & int(flag)) != 0;
}

// Makes its object a moving body. Dynamic bodies are moved by the simulation and write their
// object's pose after every step; kinematic bodies follow their transform (moved by game code) and
// push dynamic ones. The body's shape is made of the solid colliders on its own object; colliders
// on child objects and triggers follow the transform and report as this body's, but add no mass.
// A dynamic body with no solid collider of its own touches nothing: it flies under gravity, drag and
// its own velocity, stepped by the engine without collision detection.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float value);
    // Linear and angular drag: the velocity shrinks by 1 / (1 + drag * dt) every step.
    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints value);

    Vector3 velocity() const;
    void SetVelocity(Vector3 value);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(Vector3 value);

    // The body's pose: the simulated one for a dynamic body in the world, else the transform's.
    Vector3 position() const;
    Quaternion rotation() const;
    // Moves the object; the body follows at the next step (a kinematic body sweeps the way there,
    // reporting the triggers it passes).
    void MovePosition(Vector3 position);
    void MoveRotation(const Quaternion& rotation);
    // Puts the object there without passing the way between (a revive, a respawn).
    void Teleport(Vector3 position);
    void Teleport(Vector3 position, const Quaternion& rotation);

    // Queued for the next step; ignored on a kinematic body or one out of the world.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // A push along the line from `explosionPosition` to the body's position, full at the centre and
    // falling linearly to nothing at `explosionRadius` (a radius of 0 reaches everywhere at full
    // strength). A positive `upwardsModifier` aims from that far below the centre, lifting the body.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.f, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    float mass_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Vector3 velocity_;  // kept while the body is out of the world
    Vector3 angularVelocity_;
    Vector3 pendingDeltaV_;  // forces queued for the next step

    // Physics state, kept by the world while the body is in it.
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Collider*> parts_;  // solid colliders on this object, in shape child order
    bool simulated_ = false;        // body_ holds the pose and velocities: dynamic and in the world
    bool ballistic_ = false;        // simulated without a solid collider: stepped outside Bullet's world
    bool dirty_ = false;
    bool teleported_ = false;  // until the next step: its colliders are not swept
    int followers_ = 0;        // colliders following it in the world
    bool poseInBody_ = false;  // cosmetic and moved since its transform was last written
    // Kept while the body is taken out to be rebuilt (a new shape): the step's move is still swept.
    bool hasSweepFrom_ = false;
    Vector3 sweepFromPosition_, detachedAt_;
    Quaternion sweepFromRotation_;
    size_t slot_ = SIZE_MAX;
    size_t joinSlot_ = SIZE_MAX;
};

}  // namespace engine
