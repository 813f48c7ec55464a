#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/physics/TriggerTracker.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btConvexShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
class btSphereShape;
class btTransform;

namespace engine {

class Collider;
class PhysicsStepListener;
class Rigidbody;
class Transform;
struct RaycastHit;

// The physics scene: one Bullet world, stepped once per fixed step of Time::fixedDeltaTime.
// Install with engine.AddModule<PhysicsWorld>(); colliders and bodies join it while enabled and
// active. Each step: static and kinematic colliders whose transform moved are moved, the world steps,
// dynamic bodies write their pose back, and trigger overlaps found in the contact manifolds (plus
// sweeps of fast movers) are diffed with the previous step and reported.
class PhysicsWorld : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current engine's world; null (logged once) when none is installed.
    static PhysicsWorld* Find();

    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 value);

    void OnFixedStep() override;
    void OnShutdown() override;

    // Moves longer than this in one step are jumps, not swept. By default every move is swept, however
    // fast: a jump is said with Rigidbody::Teleport.
    float maxSweepDistance() const { return maxSweepDistance_; }
    void SetMaxSweepDistance(float value);

    // Closest hit along the ray within maxDistance; sees colliders where their transforms are now.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                 bool hitTriggers = true);

    // Whether anything reads where cosmetic bodies are (renderers do). A cosmetic body flies free (no
    // collider of its own, as burst fragments) with nothing hanging from it: no child objects, no
    // trigger following it. When nothing reads them (headless), their poses stay in the bodies and
    // reach their transforms only when they stop flying free (disabled, destroyed, made kinematic,
    // given a collider); Rigidbody::position() is always current.
    bool cosmeticPosesRead() const { return cosmeticPosesRead_; }
    void SetCosmeticPosesRead(bool value) { cosmeticPosesRead_ = value; }

    // Null for none; the listener must outlive the world or be taken off first.
    void SetStepListener(PhysicsStepListener* listener) { listener_ = listener; }

private:
    friend class Collider;
    friend class Rigidbody;

    // Entries reach their transform through their component each time, never through a pointer
    // kept from when they joined: an object may be given a new transform (a RectTransform) later.
    struct StaticEntry {
        Collider* collider;
        uint64_t stamp;
        Transform* transform() const;
    };
    // A collider that moves with a kinematic body or follows a dynamic body's transform.
    struct FollowerEntry {
        Collider* collider;
        uint64_t stamp;
        Vector3 lastPosition;  // pose at the previous step, where fast moves are swept from
        Quaternion lastRotation;
        int sweptRevision = -1;  // of its Bullet object, when the last pose was kept
        Transform* transform() const;
    };
    struct BodyEntry {
        Rigidbody* body;
        uint64_t stamp;  // the transform's stamp after the last write-back
        Vector3 lastPosition;
        Quaternion lastRotation;
        Transform* transform() const;
    };
    // A dynamic body with no solid collider: nothing to collide, so no broadphase or sweeps.
    struct BallisticEntry {
        Rigidbody* body;
        uint64_t stamp;
        Transform* transform() const;
    };
    // Where a mover's next sweep starts: its pose after the previous step.
    struct SweepFrom {
        Vector3 position;
        Quaternion rotation;
    };
    struct SweepJob {
        Collider* collider;
        const btCollisionObject* object;
        Vector3 fromPosition, toPosition;
        Quaternion fromRotation, toRotation;
    };

    // Membership, called by colliders and bodies.
    void Join(Collider* c);
    void Leave(Collider* c);
    void MarkDirty(Collider* c);
    void JoinBody(Rigidbody* rb);
    void LeaveBody(Rigidbody* rb);
    void MarkBodyDirty(Rigidbody* rb);
    void BodyModeChanged(Rigidbody* rb);
    void ApplyBodySettings(Rigidbody* rb);
    void MarkTeleported(Rigidbody* rb);

    // Building.
    void Flush();
    void Rebuild(Collider* c);
    void RebuildBody(Rigidbody* rb);
    void DropCollider(Collider* c);
    void DetachBody(Rigidbody* rb);
    void ReattachColliders(Rigidbody* rb);
    void AdoptExisting();

    // The step.
    void SyncTransforms();
    void PrepareSweeps();
    static void ApplyPendingForce(Rigidbody* rb);
    void ApplyPendingForces();
    void StepBallistic(float dt);
    void WriteBackBodies();
    void ScanManifolds();
    void RunSweeps();
    void QueueSweepIfFast(Collider* c, const btCollisionObject* object, const btTransform& from,
                          const btTransform& to);

    Collider* ColliderOf(const btCollisionObject* o, int childIndex) const;
    static bool Reports(const Collider* a, const Collider* b);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btSphereShape> placeholderShape_;  // for bodies without a solid collider
    Vector3 gravity_{0.f, -9.81f, 0.f};
    float maxSweepDistance_ = std::numeric_limits<float>::infinity();

    std::vector<Collider*> joined_;
    std::vector<Rigidbody*> joinedBodies_;
    std::vector<StaticEntry> statics_;
    std::vector<FollowerEntry> followers_;
    std::vector<BodyEntry> bodies_;          // dynamic bodies in the Bullet world
    std::vector<BallisticEntry> ballistic_;  // dynamic bodies stepped outside it
    std::vector<Handle<Collider>> dirtyColliders_;
    std::vector<Handle<Rigidbody>> dirtyBodies_;
    std::vector<btCollisionObject*> wokenStatics_;  // moved statics, active for one step
    std::vector<SweepJob> sweepJobs_;
    std::vector<Handle<Rigidbody>> teleported_;
    TriggerTracker triggers_;
    PhysicsStepListener* listener_ = nullptr;
    bool cosmeticPosesRead_ = true;
    uint32_t nextSerial_ = 1;
    bool stepping_ = false;
};

}  // namespace engine
