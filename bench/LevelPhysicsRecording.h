#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/PhysicsStepListener.h"

namespace bench {

// What the game handed to Bullet over a level, step by step, as a bare Bullet world can replay it:
// the objects that joined and left, the poses (and the velocities of dynamic bodies) they had right
// before each step, and the sweeps run after it. Shapes are copied, so the recording outlives the game.
struct LevelPhysicsRecording {
    enum class Kind : uint8_t { Static, Kinematic, Dynamic };
    struct Object {
        int shape;  // into shapes
        Kind kind;
        int collisionFlags, group, mask;
        btTransform joinedAt;
        std::vector<int> ignored;  // objects it never collides with (a body's own followers)
        // Dynamic bodies only.
        float mass = 0.f;
        btVector3 inertia{0, 0, 0};
        float ccdThreshold = 0.f, ccdRadius = 0.f;
    };
    struct Pose {
        int object;
        btTransform transform;
        int activation;
        // Dynamic bodies: the motion and settings Bullet steps them with.
        btVector3 linearVelocity{0, 0, 0}, angularVelocity{0, 0, 0}, gravity{0, 0, 0};
        btVector3 linearFactor{1, 1, 1}, angularFactor{1, 1, 1};
        float linearDamping = 0.f, angularDamping = 0.f;
        int bodyFlags = 0;
    };
    struct Sweep {
        int object, shape;
        btTransform from, to;
        bool selfIsTrigger;
    };
    struct Step {
        std::vector<int> left;    // in the order Bullet lost them
        std::vector<int> joined;  // in the order Bullet got them
        std::vector<Pose> poses;  // only what changed since the step before
        std::vector<Sweep> sweeps;
        int pairs = 0;  // the game's broadphase pairs before the step, to check the replay by
    };

    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<Object> objects;
    std::vector<Step> steps;
    btVector3 gravity{0, -9.81f, 0};
    int splitImpulse = 1;
    float splitImpulsePenetrationThreshold = 0.f;

    size_t MostObjects() const;
};

// Records a level while the game plays it: install it on the game's PhysicsWorld.
class LevelPhysicsRecorder : public engine::PhysicsStepListener {
public:
    explicit LevelPhysicsRecorder(LevelPhysicsRecording& into) : out_(into) {}

    void OnBulletStep(const btDiscreteDynamicsWorld& world) override;
    void OnSweep(const btCollisionObject& self, const btConvexShape& shape, const btTransform& from,
                 const btTransform& to, bool selfIsTrigger) override;

private:
    struct Known {
        int id;
        const btCollisionShape* shape;
        const btBroadphaseProxy* proxy;
        btTransform transform;
        int activation;
        bool seen;
    };
    int ShapeOf(const btCollisionShape& shape);
    int Join(const btCollisionObject& o);

    LevelPhysicsRecording& out_;
    std::unordered_map<const btCollisionObject*, Known> known_;
    std::map<std::vector<float>, int> convexIds_;  // by type, size and margin: the game's are freed
};

}  // namespace bench
