#include "engine/physics/BulletWorld.h"

namespace engine {

namespace {
// Bullet leaves both user indices to us (-1 when made). Index 2 holds the update revision of the
// kinematic state last saved, times two, plus one once that save found the body standing still;
// index 3 holds the update revision the broadphase bounds were computed at.
constexpr int kNothingKept = -1;

bool StandsStillSaved(const btCollisionObject& o) {
    return o.getUserIndex2() == 2 * o.getUpdateRevisionInternal() + 1;
}
}  // namespace

void BulletWorld::addCollisionObject(btCollisionObject* o, int group, int mask) {
    // A new broadphase entry starts without the contact margin: compute its bounds afresh.
    o->setUserIndex2(kNothingKept);
    o->setUserIndex3(kNothingKept);
    btDiscreteDynamicsWorld::addCollisionObject(o, group, mask);
}

void BulletWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* o = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !o->isActive()) continue;
        const int revision = o->getUpdateRevisionInternal();
        if (o->isStaticOrKinematicObject() && o->getUserIndex3() == revision) {
            // The same bounds as before: handing them over again keeps the broadphase's own
            // bookkeeping (which objects count as moving, and in what order) as it was.
            btBroadphaseProxy* proxy = o->getBroadphaseHandle();
            m_broadphasePairCache->setAabb(proxy, proxy->m_aabbMin, proxy->m_aabbMax, m_dispatcher1);
            continue;
        }
        updateSingleAabb(o);
        if (o->isStaticOrKinematicObject() && o->isActive()) o->setUserIndex3(revision);
    }
}

void BulletWorld::saveKinematicState(btScalar timeStep) {
    if (timeStep == btScalar(0)) return;  // a body saves nothing then
    // A new step length changes what standing still saves.
    const bool sameStep = timeStep == savedStep_;
    savedStep_ = timeStep;
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]);
        if (!body || !body->isKinematicObject() || body->getActivationState() == ISLAND_SLEEPING) continue;
        if (sameStep && StandsStillSaved(*body)) continue;
        const int revision = body->getUpdateRevisionInternal();
        // Saved twice at one revision: the second save was from where it already stood.
        const bool still = sameStep && body->getUserIndex2() == 2 * revision;
        body->saveKinematicState(timeStep);
        body->setUserIndex2(2 * revision + (still ? 1 : 0));
    }
}

}  // namespace engine
