#include "RawBulletReplay.h"

#include <algorithm>
#include <iterator>

namespace bench {

namespace {

using Recording = LevelPhysicsRecording;

// Every hit along the way, filtered as the game filters its sweeps.
class CollectAll : public btCollisionWorld::ConvexResultCallback {
public:
    CollectAll(const btCollisionObject* self, bool selfIsTrigger, size_t& hits)
        : self_(self), selfIsTrigger_(selfIsTrigger), hits_(hits) {
        m_collisionFilterGroup = self->getBroadphaseHandle()->m_collisionFilterGroup;
        m_collisionFilterMask = self->getBroadphaseHandle()->m_collisionFilterMask;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ConvexResultCallback::needsCollision(proxy)) return false;
        auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return other != self_ && (selfIsTrigger_ || !other->hasContactResponse());
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult&, bool) override {
        ++hits_;
        return m_closestHitFraction;
    }

private:
    const btCollisionObject* self_;
    bool selfIsTrigger_;
    size_t& hits_;
};

}  // namespace

RawBulletReplay::RawBulletReplay(const LevelPhysicsRecording& recording, float dt)
    : recording_(recording),
      dt_(dt),
      dispatcher_(&config_),
      world_(&dispatcher_, &broadphase_, &solver_, &config_),
      objects_(recording.objects.size()) {
    world_.setGravity(recording.gravity);
    world_.getSolverInfo().m_splitImpulse = recording.splitImpulse;
    world_.getSolverInfo().m_splitImpulsePenetrationThreshold = recording.splitImpulsePenetrationThreshold;
    world_.setForceUpdateAllAabbs(false);
}

RawBulletReplay::~RawBulletReplay() {
    for (auto& o : objects_)
        if (o) world_.removeCollisionObject(o.get());
}

void RawBulletReplay::Join(int id) {
    const Recording::Object& spec = recording_.objects[size_t(id)];
    btCollisionShape* shape = recording_.shapes[size_t(spec.shape)].get();
    std::unique_ptr<btCollisionObject> o;
    if (spec.kind == Recording::Kind::Static) {
        o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape);
        o->setCollisionFlags(spec.collisionFlags);
        o->setWorldTransform(spec.joinedAt);
        world_.addCollisionObject(o.get(), spec.group, spec.mask);
    } else {
        auto body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(spec.mass, nullptr, shape, spec.inertia));
        body->setWorldTransform(spec.joinedAt);
        body->setInterpolationWorldTransform(spec.joinedAt);
        body->setCollisionFlags(spec.collisionFlags);
        if (spec.kind == Recording::Kind::Dynamic) {
            body->setCcdMotionThreshold(spec.ccdThreshold);
            body->setCcdSweptSphereRadius(spec.ccdRadius);
        }
        world_.addRigidBody(body.get(), spec.group, spec.mask);
        o = std::move(body);
    }
    objects_[size_t(id)] = std::move(o);
}

void RawBulletReplay::Leave(int id) {
    std::unique_ptr<btCollisionObject>& o = objects_[size_t(id)];
    if (!o) return;
    world_.removeCollisionObject(o.get());
    o.reset();
}

void RawBulletReplay::Step(size_t index) {
    if (index >= recording_.steps.size()) return;
    const Recording::Step& step = recording_.steps[index];
    for (int id : step.left)
        Leave(id);
    for (int id : step.joined)
        Join(id);
    for (int id : step.joined)
        for (int other : recording_.objects[size_t(id)].ignored)
            if (objects_[size_t(other)])
                objects_[size_t(id)]->setIgnoreCollisionCheck(objects_[size_t(other)].get(), true);
    for (const Recording::Pose& pose : step.poses) {
        btCollisionObject* o = objects_[size_t(pose.object)].get();
        const Recording::Kind kind = recording_.objects[size_t(pose.object)].kind;
        if (kind == Recording::Kind::Dynamic) {
            auto* body = static_cast<btRigidBody*>(o);
            body->setFlags(pose.bodyFlags);
            body->setGravity(pose.gravity);
            body->setDamping(pose.linearDamping, pose.angularDamping);
            body->setLinearFactor(pose.linearFactor);
            body->setAngularFactor(pose.angularFactor);
            body->setCenterOfMassTransform(pose.transform);
            body->setLinearVelocity(pose.linearVelocity);
            body->setAngularVelocity(pose.angularVelocity);
        } else {
            o->setWorldTransform(pose.transform);
            if (kind == Recording::Kind::Kinematic) o->setInterpolationWorldTransform(pose.transform);
            world_.updateSingleAabb(o);
        }
        o->forceActivationState(pose.activation);
    }

    if (world_.getPairCache()->getNumOverlappingPairs() != step.pairs) ++mismatches_;
    world_.stepSimulation(dt_, 0);

    current_.clear();
    for (int i = 0, n = dispatcher_.getNumManifolds(); i < n; ++i) {
        const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
        if (m->getBody0()->hasContactResponse() && m->getBody1()->hasContactResponse()) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            if (m->getContactPoint(j).getDistance() >= 0) continue;
            current_.emplace_back(std::min(m->getBody0(), m->getBody1()),
                                  std::max(m->getBody0(), m->getBody1()));
            break;
        }
    }
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
    changed_.clear();
    std::set_symmetric_difference(previous_.begin(), previous_.end(), current_.begin(), current_.end(),
                                  std::back_inserter(changed_));
    changes_ += changed_.size();
    previous_.swap(current_);

    for (const Recording::Sweep& sweep : step.sweeps) {
        const btCollisionObject* self = objects_[size_t(sweep.object)].get();
        if (!self) continue;
        CollectAll callback(self, sweep.selfIsTrigger, sweepHits_);
        world_.convexSweepTest(
            static_cast<const btConvexShape*>(recording_.shapes[size_t(sweep.shape)].get()), sweep.from,
            sweep.to, callback);
    }
}

}  // namespace bench
