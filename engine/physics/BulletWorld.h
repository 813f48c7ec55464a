#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {

// Bullet's dynamics world, minus the work it repeats for static and kinematic objects that stayed
// put: their bounds go to the broadphase as they were last computed, and a kinematic body whose
// velocity is already that of standing still is not saved again. Both give Bullet exactly what its
// own pass would, in the same order, so the simulation does not change by a bit. An object counts as
// moved when its world transform or shape was set (Bullet's update revision).
class BulletWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void addCollisionObject(btCollisionObject* o, int group = btBroadphaseProxy::StaticFilter,
                            int mask = btBroadphaseProxy::AllFilter ^
                                       btBroadphaseProxy::StaticFilter) override;
    void updateAabbs() override;

protected:
    void saveKinematicState(btScalar timeStep) override;

private:
    btScalar savedStep_ = 0;
};

}  // namespace engine
