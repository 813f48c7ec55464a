#pragma once

class btCollisionObject;
class btConvexShape;
class btDiscreteDynamicsWorld;
class btTransform;

namespace engine {

// Hears what one physics step hands to Bullet, for tools that time the step or replay a level's
// physics in a bare Bullet world (the benchmarks). The game installs none.
class PhysicsStepListener {
public:
    virtual ~PhysicsStepListener() = default;
    virtual void OnStepBegin() {}
    // Right before Bullet steps: every object as Bullet is given it.
    virtual void OnBulletStep(const btDiscreteDynamicsWorld& /*world*/) {}
    // A sweep of a fast mover after the step, collecting every hit it may report.
    virtual void OnSweep(const btCollisionObject& /*self*/, const btConvexShape& /*shape*/,
                         const btTransform& /*from*/, const btTransform& /*to*/, bool /*selfIsTrigger*/) {}
    // Contacts and sweeps are diffed with the last step; trigger callbacks come after this.
    virtual void OnStepEnd() {}
};

}  // namespace engine
