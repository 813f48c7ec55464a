/*
 * Keeps a Bullet world in step with the engine's transforms and turns contacts and sweeps into
 * trigger events. A change of shape or role marks a collider or body dirty, and Flush rebuilds it:
 * as a static object, a kinematic follower or a part of a dynamic body's shape. A fixed step polls
 * transforms, flushes, queues sweeps, steps Bullet, writes poses back, gathers overlaps and
 * delivers events last. Entries sit in one list per role, and their owners remember the index, so
 * the two must change together. Bodies without parts are stepped outside Bullet's world.
 */
#include "engine/physics/PhysicsWorld.h"
#include "engine/core/Check.h"
#include "engine/core/FirstTime.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsStepListener.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

namespace {

// Every object gets an explicit group and mask (Bullet's defaults never pair kinematic with static).
// Only pairs that can push something or report a trigger are tested at all.
enum Group : int {
    kStaticSolid = 1 << 0,
    kStaticTrigger = 1 << 1,
    kKinematicSolid = 1 << 2,
    kKinematicTrigger = 1 << 3,
    kDynamic = 1 << 4,
};
constexpr int kAllGroups = kStaticSolid | kStaticTrigger | kKinematicSolid | kKinematicTrigger | kDynamic;

// Bullet pairs two objects only if each one's mask holds the other's group, so this table must
// stay symmetric. A static solid leaves out kinematic solids and a kinematic solid leaves out
// static ones, as neither can push the other. Kinematic triggers and dynamic bodies take the
// default and pair with everything.
int MaskOf(int group) {
    switch (group) {
        case kStaticSolid:
            return kKinematicTrigger | kDynamic;
        case kStaticTrigger:
            return kKinematicSolid | kKinematicTrigger | kDynamic;
        case kKinematicSolid:
            return kStaticTrigger | kKinematicTrigger | kDynamic;
        default:
            return kAllGroups;
    }
}

// What a Bullet object's user pointer holds.
enum UserTag : int { kNoTag = 0, kColliderTag = 1, kBodyTag = 2 };

constexpr float kMaxRayLength = 1e5f;

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Drag shrinks velocity by 1 / (1 + drag * dt) per step; Bullet damps by (1 - d)^dt.
float DragToDamping(float drag, float dt) {
    // The test on dt also keeps the division below from dividing by zero.
    if (drag <= 0.f || dt <= 0.f) return 0.f;
    // Solves (1 - d)^dt = 1 / (1 + drag * dt) for d. Drag 1 at dt 0.02 gives 1 - 1.02^-50, about
    // 0.63, and 0.37^0.02 is 1 / 1.02 again.
    return std::clamp(1.f - std::pow(1.f + drag * dt, -1.f / dt), 0.f, 1.f);
}

// Removes in constant time: the last entry moves into the gap and is told its new slot through
// slotOf, so list order is not kept. Removing slot 1 of four puts entry 3 at slot 1. The slot
// argument refers to the owner's own field, which ends as SIZE_MAX, meaning not listed.
template <typename T, typename SlotOf>
void SwapRemove(std::vector<T>& list, size_t& slot, SlotOf slotOf) {
    ENGINE_CHECK(slot < list.size(), "a listed entry knows its own slot");
    if (slot + 1 != list.size()) {
        list[slot] = std::move(list.back());
        slotOf(list[slot]) = slot;
    }
    list.pop_back();
    slot = SIZE_MAX;
}

// Every hit of a swept shape, not just the closest.
struct SweepHit {
    const btCollisionObject* object;
    // Index of the child in a compound shape, or -1 when Bullet gives no shape info.
    int child;
    float fraction;
};
// Borrows the mover's own group and mask, so a sweep meets only what the broadphase would pair the
// mover with. The mover must already be in Bullet's world, because its broadphase proxy is read in
// the constructor.
class SweepCallback : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(const btCollisionObject* self, bool selfIsTrigger, std::vector<SweepHit>& hits)
        : self_(self), selfIsTrigger_(selfIsTrigger), hits_(hits) {
        const btBroadphaseProxy* proxy = self->getBroadphaseHandle();
        m_collisionFilterGroup = proxy->m_collisionFilterGroup;
        m_collisionFilterMask = proxy->m_collisionFilterMask;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ConvexResultCallback::needsCollision(proxy)) return false;
        auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == self_) return false;
        // A solid mover can only report triggers; a trigger reports anything it pairs with.
        return selfIsTrigger_ || !other->hasContactResponse();
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        hits_.push_back({r.m_hitCollisionObject,
                         r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1,
                         float(r.m_hitFraction)});
        return m_closestHitFraction;  // unchanged: keep collecting
    }

private:
    const btCollisionObject* self_;
    bool selfIsTrigger_;
    std::vector<SweepHit>& hits_;
};

// Finds the closest hit as its base class does, and also keeps which child shape was struck so
// that ColliderOf can name the part. needsCollision replaces the base test of groups, so the tag,
// the mask and the trigger flag alone decide what the ray can meet.
class RayCallback : public btCollisionWorld::ClosestRayResultCallback {
public:
    RayCallback(const btVector3& from, const btVector3& to, bool hitTriggers)
        : ClosestRayResultCallback(from, to), hitTriggers_(hitTriggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Bodies without a solid collider have no mask and nothing to hit.
        if (o->getUserIndex() == kNoTag || proxy->m_collisionFilterMask == 0) return false;
        return hitTriggers_ || o->hasContactResponse();
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Each hit reported is at least as near as the one before, which the base class relies on
        // too, so the child stored last belongs to the final hit.
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    int child = -1;

private:
    bool hitTriggers_;
};

// The offset is scaled, then turned, then added to the position: at (10, 0, 0) with scale 2 and no
// rotation, a center of (1, 0, 0) lands at (12, 0, 0). The signed scale is used, so a negative
// axis mirrors the offset. The pose itself carries no scale, as that is built into the shape.
btTransform ColliderPose(const Collider& c) {
    const Transform* t = c.transform();
    const Quaternion r = t->rotation();
    return ToBt(t->position() + r * Vector3::Scale(t->lossyScale(), c.center()), r);
}

}  // namespace

// ---------------------------------------------------------------- setup

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(
          std::make_unique<BulletWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get())),
      placeholderShape_(std::make_unique<btSphereShape>(0.05f)) {
    world_->setGravity(ToBt(gravity_));
    // Push penetrations apart by position only: Bullet's default turns shallow ones into velocity, and a
    // body thrown into a wall would drift back off it.
    world_->getSolverInfo().m_splitImpulse = 1;
    // Bullet counts penetration as a negative distance, so a threshold of 0 sends each overlapping
    // contact through the split impulse, however shallow.
    world_->getSolverInfo().m_splitImpulsePenetrationThreshold = 0.f;
    // Statics sleep, so only objects that moved get their bounds refreshed each step.
    world_->setForceUpdateAllAabbs(false);
    // Comes last because JoinBody needs the placeholder shape.
    AdoptExisting();
}

// Both loops walk copies, since leaving edits the lists. It takes the Bullet objects out while
// world_ still exists, and clears the pointers that colliders and bodies hold to this world.
PhysicsWorld::~PhysicsWorld() {
    // Normally empty: the engine tears the scenes down before its modules.
    for (auto colliders = joined_; Collider * c : colliders)
        Leave(c);
    for (auto bodies = joinedBodies_; Rigidbody * rb : bodies)
        LeaveBody(rb);
}

// Callers must be ready for null, both without a current engine and without the module; only the
// second case is logged.
PhysicsWorld* PhysicsWorld::Find() {
    if (!Engine::HasCurrent()) return nullptr;
    PhysicsWorld* w = Engine::Current().Module<PhysicsWorld>();
    if (!w && FirstTime([] {})) {
        Debug::LogWarning("No PhysicsWorld module is installed: colliders and rigidbodies do nothing");
    }
    return w;
}

void PhysicsWorld::AdoptExisting() {
    // Objects made before the module was installed join now.
    if (!Engine::HasCurrent()) return;
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    Engine::Current().ForEachGameObject(
        [&](GameObject* g) {
            for (const auto& comp : g->components()) {
                if (!comp->awoken() || !comp->isActiveAndEnabled()) continue;
                if (auto* c = dynamic_cast<Collider*>(comp.get())) colliders.push_back(c);
                if (auto* rb = dynamic_cast<Rigidbody*>(comp.get())) bodies.push_back(rb);
            }
        },
        false);
    // Bodies join first: no collider is in the world yet, so ReattachColliders marks none, and
    // each collider then queues itself once as it joins.
    for (Rigidbody* rb : bodies)
        JoinBody(rb);
    for (Collider* c : colliders)
        Join(c);
}

void PhysicsWorld::SetGravity(Vector3 value) {
    if (!Finite(value)) {
        Debug::LogWarning("PhysicsWorld: gravity must be finite; kept");
        return;
    }
    gravity_ = value;
    // Bullet passes a new world gravity on to awake bodies in its world only. The loops below
    // therefore set it on each simulated body, the ballistic ones included, and ApplyBodySettings
    // wakes them so that a resting body starts to fall the new way.
    world_->setGravity(ToBt(value));
    for (const BodyEntry& e : bodies_)
        ApplyBodySettings(e.body);  // sleeping bodies too
    for (const BallisticEntry& e : ballistic_)
        ApplyBodySettings(e.body);
}

void PhysicsWorld::SetMaxSweepDistance(float value) {
    // Negated so that NaN is refused as well. Infinity passes and lifts the cap.
    if (!(value >= 0.f)) {
        Debug::LogWarning(fmt::format("PhysicsWorld: max sweep distance {} must be 0 or more; kept", value));
        return;
    }
    maxSweepDistance_ = value;
}

void PhysicsWorld::OnShutdown() {
    triggers_.Clear();
}

// ---------------------------------------------------------------- membership

void PhysicsWorld::Join(Collider* c) {
    // Joining only lists the collider. Its shape and Bullet object are made by the next Flush, in
    // a step or a ray cast.
    if (c->world_) return;
    c->world_ = this;
    c->serial_ = nextSerial_++;
    // On wrap-around zero is skipped: 4294967295 is followed by 1, and 0 stays the value of a
    // collider that has not joined.
    if (nextSerial_ == 0) nextSerial_ = 1;
    c->joinSlot_ = joined_.size();
    joined_.push_back(c);
    MarkDirty(c);
}

// The collider is dropped while shape_ still exists, because the Bullet object or the body's shape
// points at it. A handle left in the dirty queue is passed over by Flush, which checks world_ and
// dirty_.
void PhysicsWorld::Leave(Collider* c) {
    if (c->world_ != this) return;
    DropCollider(c);
    triggers_.Forget(c);
    SwapRemove(joined_, c->joinSlot_, [](Collider* x) -> size_t& { return x->joinSlot_; });
    c->world_ = nullptr;
    c->dirty_ = false;
    c->shape_.reset();
}

// The flag keeps repeated changes from queueing a collider again. One that leaves and rejoins
// before the flush is queued twice, but the first entry rebuilds it and clears the flag, so the
// second does nothing.
void PhysicsWorld::MarkDirty(Collider* c) {
    if (c->world_ != this || c->dirty_) return;
    c->dirty_ = true;
    dirtyColliders_.emplace_back(c);
}

void PhysicsWorld::JoinBody(Rigidbody* rb) {
    if (rb->world_) return;
    rb->world_ = this;
    rb->joinSlot_ = joinedBodies_.size();
    joinedBodies_.push_back(rb);
    if (!rb->body_) {
        // Made on the first join and kept through later leaves. The placeholder fills in until
        // RebuildBody sets the real shape, mass and pose.
        btRigidBody::btRigidBodyConstructionInfo info(rb->mass_, nullptr, placeholderShape_.get());
        rb->body_ = std::make_unique<btRigidBody>(info);
        rb->body_->setUserPointer(rb);
        rb->body_->setUserIndex(kBodyTag);
    }
    MarkBodyDirty(rb);
    ReattachColliders(rb);
}

// Detaching comes first: it saves the velocities for a later join and takes the body out of
// Bullet's world before the compound shape is freed.
void PhysicsWorld::LeaveBody(Rigidbody* rb) {
    if (rb->world_ != this) return;
    DetachBody(rb);
    rb->hasSweepFrom_ = false;  // back in the world later, it comes back from wherever it is then
    // Its colliders stay in the world and turn static (or join a body further up) at the next step.
    for (Collider* c : rb->parts_) {
        // With no role left, the coming rebuild's DropCollider skips its body part case, which
        // would reach through the body_ cleared here.
        c->role_ = Collider::Role::None;
        c->body_ = nullptr;
        c->childIndex_ = -1;
        MarkDirty(c);
    }
    rb->parts_.clear();
    rb->compound_.reset();
    // Followers keep their role and Bullet object until the flush and lose only the link to this
    // body. The count is lowered here because DropCollider lowers it only while body_ is set.
    for (FollowerEntry& e : followers_) {
        Collider* c = e.collider;
        if (c->body_ != rb) continue;
        c->object_->setIgnoreCollisionCheck(rb->body_.get(), false);
        c->body_ = nullptr;
        --rb->followers_;
        MarkDirty(c);
    }
    SwapRemove(joinedBodies_, rb->joinSlot_, [](Rigidbody* x) -> size_t& { return x->joinSlot_; });
    rb->world_ = nullptr;
    rb->dirty_ = false;
}

void PhysicsWorld::MarkBodyDirty(Rigidbody* rb) {
    if (rb->world_ != this || rb->dirty_) return;
    rb->dirty_ = true;
    dirtyBodies_.emplace_back(rb);
}

// The mark lasts until the next PrepareSweeps, which then leaves this body's followers unswept for
// that move. The flag keeps a body from being queued twice.
void PhysicsWorld::MarkTeleported(Rigidbody* rb) {
    if (rb->world_ != this || rb->teleported_) return;
    rb->teleported_ = true;
    teleported_.emplace_back(rb);
}

// Both are needed: the body enters or leaves the simulation, and solid colliders on its own object
// switch between body part and follower.
void PhysicsWorld::BodyModeChanged(Rigidbody* rb) {
    MarkBodyDirty(rb);
    ReattachColliders(rb);
}

// Marks each collider found below the body, even one under a nearer Rigidbody; the rebuild looks
// up the attached body afresh. Colliders outside this world are ignored by MarkDirty.
void PhysicsWorld::ReattachColliders(Rigidbody* rb) {
    for (Collider* c : rb->gameObject()->GetComponentsInChildren<Collider>(false))
        MarkDirty(c);
}

// ---------------------------------------------------------------- building

void PhysicsWorld::Flush() {
    // Colliders first: their roles decide which bodies need a new shape.
    while (!dirtyColliders_.empty()) {
        // The queue is moved out before it is walked, so anything marked during a rebuild lands in
        // the emptied queue and is taken by the next turn of the loop.
        auto batch = std::move(dirtyColliders_);
        dirtyColliders_.clear();
        for (const Handle<Collider>& h : batch)
            if (Collider* c = h.Get(); c && c->world_ == this && c->dirty_) Rebuild(c);
    }
    while (!dirtyBodies_.empty()) {
        auto batch = std::move(dirtyBodies_);
        dirtyBodies_.clear();
        for (const Handle<Rigidbody>& h : batch)
            if (Rigidbody* rb = h.Get(); rb && rb->world_ == this && rb->dirty_) RebuildBody(rb);
    }
}

// Chooses the role afresh. Without a body in this world the collider is static. A solid one on the
// same object as a dynamic body becomes part of that body's shape. The rest follow their
// transform: triggers, colliders of a kinematic body, and colliders on child objects of a dynamic
// one.
void PhysicsWorld::Rebuild(Collider* c) {
    c->dirty_ = false;
    // A mover rebuilt in place (a new scale, say, while it grows) still sweeps this step's move from
    // where the last step left it; without that a fast, changing shape would skip thin triggers.
    std::optional<SweepFrom> sweepFrom;
    if (c->role_ == Collider::Role::Follower)
        sweepFrom = SweepFrom{followers_[c->slot_].lastPosition, followers_[c->slot_].lastRotation};
    // The old Bullet object or the body must leave Bullet's world before shape_ is replaced, since
    // both point at the old shape.
    DropCollider(c);
    Transform* t = c->transform();
    // The signed scale is kept for SyncTransforms to compare with, while the shape is built from
    // sizes: (-2, 1, 1) is built as (2, 1, 1).
    c->shapeScale_ = t->lossyScale();
    c->shape_ = c->BuildShape(Abs(c->shapeScale_));

    Rigidbody* rb = c->attachedRigidbody();
    // A body that has not joined counts as none, so the collider is static until JoinBody marks it
    // dirty again.
    if (rb && rb->world_ != this) rb = nullptr;
    c->body_ = rb;
    if (rb && !rb->isKinematic_ && !c->isTrigger_ && rb->gameObject() == c->gameObject()) {
        // A part gets no Bullet object of its own. RebuildBody, later in the same Flush, puts its
        // shape into the body's.
        c->role_ = Collider::Role::BodyPart;
        rb->parts_.push_back(c);
        MarkBodyDirty(rb);
        return;
    }

    const btTransform pose = ColliderPose(*c);
    const int noResponse = c->isTrigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (!rb) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(c->shape_.get());
        o->setWorldTransform(pose);
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | noResponse);
        o->setUserPointer(c);
        o->setUserIndex(kColliderTag);
        const int group = c->isTrigger_ ? kStaticTrigger : kStaticSolid;
        world_->addCollisionObject(o.get(), group, MaskOf(group));
        // Asleep from the start, so Bullet's refresh of bounds passes it over each step.
        // SyncTransforms refreshes them when the object is moved.
        o->setActivationState(ISLAND_SLEEPING);
        c->object_ = std::move(o);
        c->role_ = Collider::Role::Static;
        c->slot_ = statics_.size();
        statics_.push_back({c, t->changeStamp()});
        return;
    }

    // Follows its transform: a kinematic Bullet body, so Bullet knows its velocity when it pushes.
    btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, c->shape_.get());
    auto k = std::make_unique<btRigidBody>(info);
    // A mass of 0 makes Bullet flag the body as static, so that flag is swapped for the kinematic
    // one.
    k->setCollisionFlags((k->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                         btCollisionObject::CF_KINEMATIC_OBJECT | noResponse);
    k->setActivationState(DISABLE_DEACTIVATION);
    k->setWorldTransform(pose);
    // Bullet takes a kinematic body's velocity from the change between its interpolation pose and
    // its world pose. Starting them equal gives zero; left at identity, the first step would see a
    // leap from the origin.
    k->setInterpolationWorldTransform(pose);
    k->setUserPointer(c);
    k->setUserIndex(kColliderTag);
    // The collider rides on this body, so without this a solid child collider would push the very
    // body that carries it.
    if (!rb->isKinematic_) k->setIgnoreCollisionCheck(rb->body_.get(), true);
    const int group = c->isTrigger_ ? kKinematicTrigger : kKinematicSolid;
    world_->addRigidBody(k.get(), group, MaskOf(group));
    c->object_ = std::move(k);
    c->role_ = Collider::Role::Follower;
    ++rb->followers_;
    c->slot_ = followers_.size();
    // A new follower starts from where it stands and so has no move to sweep yet.
    if (!sweepFrom) sweepFrom = SweepFrom{FromBt(pose.getOrigin()), FromBt(pose.getRotation())};
    followers_.push_back({c, t->changeStamp(), sweepFrom->position, sweepFrom->rotation});
}

void PhysicsWorld::DropCollider(Collider* c) {
    switch (c->role_) {
        case Collider::Role::Static:
            // OnFixedStep writes through these pointers after the step, so the object must not
            // stay listed once it is freed.
            std::erase(wokenStatics_, c->object_.get());
            world_->removeCollisionObject(c->object_.get());
            SwapRemove(statics_, c->slot_, [](StaticEntry& e) -> size_t& { return e.collider->slot_; });
            break;
        case Collider::Role::Follower:
            // The body is null here if LeaveBody has already counted this follower out.
            if (c->body_) --c->body_->followers_;
            world_->removeCollisionObject(c->object_.get());
            SwapRemove(followers_, c->slot_, [](FollowerEntry& e) -> size_t& { return e.collider->slot_; });
            break;
        case Collider::Role::BodyPart: {
            // The body's shape refers to this collider's: take the body out before the shape goes.
            Rigidbody* rb = c->body_;
            // Does nothing if another part has already taken the body out, so several parts can be
            // dropped in a row before one rebuild.
            DetachBody(rb);
            std::erase(rb->parts_, c);
            MarkBodyDirty(rb);
            break;
        }
        case Collider::Role::None:
            break;
    }
    // Freed only now that Bullet's world has let go of it. The shape is left to the callers, which
    // replace or reset it next.
    c->object_.reset();
    c->role_ = Collider::Role::None;
    c->body_ = nullptr;
    c->childIndex_ = -1;
}

// Takes a body out of the simulation but keeps its motion in the Rigidbody, so that RebuildBody
// can carry on from it. A body that is not simulated is left alone, which makes repeated calls
// harmless to the saved values.
void PhysicsWorld::DetachBody(Rigidbody* rb) {
    if (!rb->simulated_) return;
    if (rb->ballistic_) {
        // A pose left in the body goes to the transform, unless game code has moved that since.
        if (rb->poseInBody_ && rb->transform()->changeStamp() == ballistic_[rb->slot_].stamp) {
            const btTransform& w = rb->body_->getWorldTransform();
            rb->transform()->SetPositionAndRotation(FromBt(w.getOrigin()), FromBt(w.getRotation()));
        }
        rb->poseInBody_ = false;
        rb->velocity_ = FromBt(rb->body_->getLinearVelocity());
        rb->angularVelocity_ = FromBt(rb->body_->getAngularVelocity());
        SwapRemove(ballistic_, rb->slot_, [](BallisticEntry& e) -> size_t& { return e.body->slot_; });
        rb->simulated_ = rb->ballistic_ = false;
        return;
    }
    const BodyEntry& entry = bodies_[rb->slot_];
    // Say the last step moved the body from x = 0 to x = 3. The sweep start keeps 0 and
    // detachedAt_ keeps 3, so if the transform still reads 3 at the rebuild, the move from 0 to 3
    // is swept after all. The entry is read before SwapRemove overwrites it.
    rb->hasSweepFrom_ = true;
    rb->sweepFromPosition_ = entry.lastPosition;
    rb->sweepFromRotation_ = entry.lastRotation;
    rb->detachedAt_ = FromBt(rb->body_->getWorldTransform().getOrigin());
    rb->velocity_ = FromBt(rb->body_->getLinearVelocity());
    rb->angularVelocity_ = FromBt(rb->body_->getAngularVelocity());
    world_->removeRigidBody(rb->body_.get());
    SwapRemove(bodies_, rb->slot_, [](BodyEntry& e) -> size_t& { return e.body->slot_; });
    rb->simulated_ = false;
}

void PhysicsWorld::RebuildBody(Rigidbody* rb) {
    rb->dirty_ = false;
    DetachBody(rb);
    rb->compound_.reset();
    if (rb->isKinematic_) {
        rb->hasSweepFrom_ = false;
        return;  // its colliders follow the transform by themselves
    }

    btRigidBody* body = rb->body_.get();
    Transform* t = rb->transform();
    const auto& parts = rb->parts_;
    btCollisionShape* shape = placeholderShape_.get();
    // A lone centred shape is used as it is. With an offset a compound is needed, because Bullet
    // centres a body's shape on its centre of mass, which here is the transform's position.
    if (parts.size() == 1 && parts[0]->center_ == Vector3::zero()) {
        shape = parts[0]->shape_.get();
        parts[0]->childIndex_ = 0;
    } else if (!parts.empty()) {
        rb->compound_ = std::make_unique<btCompoundShape>(false, int(parts.size()));
        const Vector3 scale = t->lossyScale();
        for (size_t i = 0; i < parts.size(); ++i) {
            // No rotation is needed, as parts sit on the body's own object and share its rotation.
            btTransform local(btQuaternion::getIdentity(), ToBt(Vector3::Scale(scale, parts[i]->center_)));
            rb->compound_->addChildShape(local, parts[i]->shape_.get());
            // The child index must equal the place in parts_, because ColliderOf uses it to turn a
            // hit back into a collider.
            parts[i]->childIndex_ = int(i);
        }
        shape = rb->compound_.get();
    }
    btVector3 inertia(0, 0, 0);
    // Without parts this is the placeholder sphere's inertia, which still lets the body turn: for
    // mass 1 it is 0.4 * 0.05^2 = 0.001 about each axis.
    shape->calculateLocalInertia(rb->mass_, inertia);
    body->setCollisionShape(shape);
    body->setMassProps(rb->mass_, inertia);
    body->setCollisionFlags(body->getCollisionFlags() &
                            ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT));
    const btTransform pose = ToBt(t->position(), t->rotation());
    body->setCenterOfMassTransform(pose);
    body->updateInertiaTensor();
    // Gives back the velocities DetachBody saved, so a rebuild in mid-flight does not stop the
    // body.
    body->setLinearVelocity(ToBt(rb->velocity_));
    body->setAngularVelocity(ToBt(rb->angularVelocity_));
    rb->simulated_ = true;
    // With nothing to collide with, the body is not added to Bullet's world, and StepBallistic
    // moves it instead.
    if (parts.empty()) {
        rb->hasSweepFrom_ = false;  // nothing of it is swept
        rb->ballistic_ = true;
        rb->slot_ = ballistic_.size();
        ballistic_.push_back({rb, t->changeStamp()});
        ApplyBodySettings(rb);
        return;
    }
    world_->addRigidBody(body, kDynamic, MaskOf(kDynamic));
    rb->slot_ = bodies_.size();
    // Rebuilt where the simulation left it: the step's move is swept from the pose before it. Moved by
    // game code meanwhile: a teleport, as for any dynamic body.
    SweepFrom from{FromBt(pose.getOrigin()), FromBt(pose.getRotation())};
    // Positions are compared exactly, so the slightest change counts as a teleport; a change of
    // rotation alone does not.
    if (rb->hasSweepFrom_ && t->position() == rb->detachedAt_)
        from = SweepFrom{rb->sweepFromPosition_, rb->sweepFromRotation_};
    rb->hasSweepFrom_ = false;
    bodies_.push_back({rb, t->changeStamp(), from.position, from.rotation});
    // Comes after addRigidBody, which can put the world's gravity on the body. This sets it back
    // to zero where useGravity_ is off.
    ApplyBodySettings(rb);
}

// The mass and shape must be set first: Bullet stores gravity as a force made from the mass, and
// the continuous collision sizes come from the shape's bounds. It also wakes the body, so a
// sleeping one feels the change.
void PhysicsWorld::ApplyBodySettings(Rigidbody* rb) {
    btRigidBody* body = rb->body_.get();
    const float dt = Time::fixedDeltaTime;
    body->setDamping(DragToDamping(rb->drag_, dt), DragToDamping(rb->angularDrag_, dt));
    if (rb->useGravity_) {
        body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(ToBt(gravity_));
    } else {
        // Without the flag, a later setGravity on the world or another addRigidBody would give the
        // body gravity again.
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
    const RigidbodyConstraints c = rb->constraints_;
    // A factor of 0 makes Bullet drop pushes along or about that axis, and 1 lets them through.
    auto free = [c](RigidbodyConstraints axis) { return HasFlag(c, axis) ? btScalar(0) : btScalar(1); };
    body->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                    free(RigidbodyConstraints::FreezePositionY),
                                    free(RigidbodyConstraints::FreezePositionZ)));
    body->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                     free(RigidbodyConstraints::FreezeRotationY),
                                     free(RigidbodyConstraints::FreezeRotationZ)));
    // Continuous collision once a step moves the body more than half its thinnest side.
    btVector3 lo, hi;
    body->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    // Bounds of 1 x 2 x 0.4 have halves of 0.5, 1 and 0.2, so the threshold is 0.2 and the swept
    // sphere's radius 0.18, a little inside the thinnest side.
    const btVector3 half = (hi - lo) * btScalar(0.5);
    const btScalar thinnest = std::min({half.x(), half.y(), half.z()});
    body->setCcdMotionThreshold(thinnest);
    body->setCcdSweptSphereRadius(thinnest * btScalar(0.9));
    body->activate(true);
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::OnFixedStep() {
    ENGINE_CHECK(!stepping_ && !triggers_.delivering(),
                 "the physics world does not step from its own callbacks");
    stepping_ = true;
    if (listener_) listener_->OnStepBegin();
    // The order matters. Syncing can mark objects dirty for a new scale, Flush then rebuilds them,
    // and sweeps are queued from the finished shapes before Bullet moves the dynamic bodies on.
    SyncTransforms();
    Flush();
    PrepareSweeps();
    ApplyPendingForces();
    if (listener_) listener_->OnBulletStep(*world_);
    // With 0 substeps Bullet advances by exactly the time given in a single step, instead of
    // cutting it into fixed steps of its own.
    world_->stepSimulation(Time::fixedDeltaTime, 0);
    StepBallistic(Time::fixedDeltaTime);
    for (btCollisionObject* o : wokenStatics_)
        o->setActivationState(ISLAND_SLEEPING);
    wokenStatics_.clear();
    WriteBackBodies();
    ScanManifolds();
    RunSweeps();
    triggers_.CollectEvents();
    if (listener_) listener_->OnStepEnd();
    stepping_ = false;
    // Comes last, when no list is being walked any more: the callbacks run game code, which may
    // disable, move or destroy colliders and bodies.
    triggers_.DeliverEvents();
}

// Every entry is polled every step: straight through the object, without a call per entry.
Transform* PhysicsWorld::StaticEntry::transform() const {
    return collider->gameObject()->transform();
}
Transform* PhysicsWorld::FollowerEntry::transform() const {
    return collider->gameObject()->transform();
}
Transform* PhysicsWorld::BodyEntry::transform() const {
    return body->gameObject()->transform();
}
Transform* PhysicsWorld::BallisticEntry::transform() const {
    return body->gameObject()->transform();
}

// Carries transforms changed since the last sync into Bullet. An unmoved entry costs one
// comparison of stamps. Both the step and Raycast call it, each time followed by Flush for the
// entries marked dirty here.
void PhysicsWorld::SyncTransforms() {
    for (StaticEntry& e : statics_) {
        const uint64_t stamp = e.transform()->changeStamp();
        if (stamp == e.stamp) continue;
        e.stamp = stamp;
        Collider* c = e.collider;
        // The stamp above is updated even so, because the rebuild reads the transform as it
        // stands.
        if (c->dirty_) continue;
        // A new scale needs a new shape; a new parent with a body makes it a body's collider.
        if (e.transform()->lossyScale() != c->shapeScale_ || c->attachedRigidbody()) {
            MarkDirty(c);
            continue;
        }
        btCollisionObject* o = c->object_.get();
        o->setWorldTransform(ColliderPose(*c));
        world_->updateSingleAabb(o);
        if (o->getActivationState() == ISLAND_SLEEPING) {
            // Awake for one step, so pairs with sleeping bodies are re-tested where it now is.
            o->setActivationState(ACTIVE_TAG);
            wokenStatics_.push_back(o);
        }
    }
    for (FollowerEntry& e : followers_) {
        const uint64_t stamp = e.transform()->changeStamp();
        if (stamp == e.stamp) continue;
        e.stamp = stamp;
        Collider* c = e.collider;
        if (c->dirty_) continue;
        if (e.transform()->lossyScale() != c->shapeScale_) {
            MarkDirty(c);
            continue;
        }
        // Only the world pose is set. The interpolation pose stays behind, and Bullet turns the
        // gap into the velocity with which the follower pushes.
        c->object_->setWorldTransform(ColliderPose(*c));
        // Bullet refreshes the bounds of awake objects in a step, but a ray cast between steps
        // needs them now.
        world_->updateSingleAabb(c->object_.get());
    }
    for (BallisticEntry& e : ballistic_) {
        const uint64_t stamp = e.transform()->changeStamp();
        if (stamp == e.stamp) continue;
        e.stamp = stamp;
        if (e.body->dirty_) continue;
        e.body->body_->setCenterOfMassTransform(ToBt(e.transform()->position(), e.transform()->rotation()));
        e.body->body_->activate(true);
    }
    for (BodyEntry& e : bodies_) {
        const uint64_t stamp = e.transform()->changeStamp();
        if (stamp == e.stamp) continue;
        e.stamp = stamp;
        Rigidbody* rb = e.body;
        if (rb->dirty_) continue;
        // Moved by game code: a teleport, not swept.
        if (!rb->parts_.empty() && e.transform()->lossyScale() != rb->parts_[0]->shapeScale_) {
            // Parts share the body's object, so checking the first one's scale speaks for all of
            // them, and each needs a new shape.
            for (Collider* part : rb->parts_)
                MarkDirty(part);
            continue;
        }
        const btTransform pose = ToBt(e.transform()->position(), e.transform()->rotation());
        rb->body_->setCenterOfMassTransform(pose);
        rb->body_->activate(true);
        world_->updateSingleAabb(rb->body_.get());
        // With the last pose set to the new one, PrepareSweeps finds no move, so a body teleported
        // across a trigger does not report it on the way.
        e.lastPosition = FromBt(pose.getOrigin());
        e.lastRotation = FromBt(pose.getRotation());
    }
}

void PhysicsWorld::QueueSweepIfFast(Collider* c, const btCollisionObject* object, const btTransform& from,
                                    const btTransform& to) {
    const btVector3 move = to.getOrigin() - from.getOrigin();
    const btScalar distance = move.length();
    // A move beyond the cap is treated as a jump and not swept. The lower bound also keeps the
    // division by distance below from dividing by zero.
    if (distance < btScalar(1e-6) || distance > maxSweepDistance_) return;
    // While the shapes at both poses overlap along the move nothing can slip between them.
    btVector3 lo, hi;
    c->shape_->getAabb(to, lo, hi);
    const btVector3 half = (hi - lo) * btScalar(0.5);
    const btVector3 dir = move / distance;
    // Half the bounds' extent along the move. For a unit cube moving along (0.6, 0.8, 0) it is 0.3
    // + 0.4 = 0.7, so a move of 0.5 is left out and a move of 1 is swept.
    const btScalar reach =
        std::fabs(dir.x()) * half.x() + std::fabs(dir.y()) * half.y() + std::fabs(dir.z()) * half.z();
    if (distance <= reach) return;
    // The job holds plain pointers, so nothing may leave the world before RunSweeps uses them in
    // the same step.
    sweepJobs_.push_back({c, object, FromBt(from.getOrigin()), FromBt(to.getOrigin()),
                          FromBt(from.getRotation()), FromBt(to.getRotation())});
}

// Followers already stand at this step's new poses, but dynamic bodies are still where the
// previous step left them. A body's sweep therefore covers the previous step's move, and its hits
// are reported one step after that move.
void PhysicsWorld::PrepareSweeps() {
    sweepJobs_.clear();
    for (FollowerEntry& e : followers_) {
        // Not put anywhere since the last step (Bullet's update revision): nothing to sweep, and the
        // pose it would keep is the one it kept.
        const int revision = e.collider->object_->getUpdateRevisionInternal();
        if (revision == e.sweptRevision) continue;
        e.sweptRevision = revision;
        const btTransform& now = e.collider->object_->getWorldTransform();
        // A teleported body carries its followers with it, so their move is not swept either. The
        // last pose is still updated below, and the next step sweeps from there.
        if (!(e.collider->body_ && e.collider->body_->teleported_))
            QueueSweepIfFast(e.collider, e.collider->object_.get(), ToBt(e.lastPosition, e.lastRotation),
                             now);
        e.lastPosition = FromBt(now.getOrigin());
        e.lastRotation = FromBt(now.getRotation());
    }
    for (BodyEntry& e : bodies_) {
        Rigidbody* rb = e.body;
        const btTransform& now = rb->body_->getWorldTransform();
        const btTransform from = ToBt(e.lastPosition, e.lastRotation);
        for (Collider* part : rb->parts_) {
            // Each part is swept by itself, from the body's pose times its place in the compound.
            // A lone part without a compound sits at the body's origin.
            const btTransform local = rb->compound_ ? rb->compound_->getChildTransform(part->childIndex_)
                                                    : btTransform::getIdentity();
            QueueSweepIfFast(part, rb->body_.get(), from * local, now * local);
        }
        e.lastPosition = FromBt(now.getOrigin());
        e.lastRotation = FromBt(now.getRotation());
    }
    // Cleared only after the follower loop has read the flags. A body destroyed since it was
    // marked gives a null handle.
    for (const Handle<Rigidbody>& h : teleported_)
        if (Rigidbody* rb = h.Get()) rb->teleported_ = false;
    teleported_.clear();
}

// The pending value is already a change of velocity, so neither mass nor step length enters here.
// It is zeroed so that it counts once, and the early return lets a body nobody pushed stay asleep.
void PhysicsWorld::ApplyPendingForce(Rigidbody* rb) {
    if (rb->pendingDeltaV_ == Vector3::zero()) return;
    rb->body_->setLinearVelocity(rb->body_->getLinearVelocity() + ToBt(rb->pendingDeltaV_));
    rb->body_->activate(true);
    rb->pendingDeltaV_ = Vector3::zero();
}

// Bodies in Bullet's world; the ones stepped outside it get theirs as they are stepped.
void PhysicsWorld::ApplyPendingForces() {
    for (BodyEntry& e : bodies_)
        ApplyPendingForce(e.body);
}

// One step of what Bullet's world does to a body that touches nothing (damping, gravity through the
// solver's external impulse, integration, deactivation), with the same calls, minus the broadphase,
// the continuous sweeps and the islands, for which such a body has no use.
void PhysicsWorld::StepBallistic(float dt) {
    for (BallisticEntry& e : ballistic_) {
        ApplyPendingForce(e.body);
        btRigidBody* b = e.body->body_.get();
        // A body alone is its own island: one that wanted to sleep since the last step sleeps now.
        if (b->getActivationState() == WANTS_DEACTIVATION) b->setActivationState(ISLAND_SLEEPING);
        if (b->isActive()) {
            // Bullet's damping, without the powers that change nothing (no drag, no spin).
            if (b->getLinearDamping() != btScalar(0))
                b->setLinearVelocity(b->getLinearVelocity() * btPow(btScalar(1) - b->getLinearDamping(), dt));
            if (!b->getAngularVelocity().isZero())
                b->setAngularVelocity(b->getAngularVelocity() *
                                      btPow(btScalar(1) - b->getAngularDamping(), dt));
            // Gravity is held as a force, so the mass cancels out: mass 2 under -9.81 gives -19.62
            // * 0.5 * 0.02 = -0.1962 for a step of 0.02. The forces are cleared afterwards, or the
            // next step would add this one's again.
            b->applyGravity();
            b->setLinearVelocity(b->getLinearVelocity() + b->getTotalForce() * b->getInvMass() * dt);
            b->clearForces();
            if (b->getAngularVelocity().isZero()) {
                // Not turning (a burst fragment): Bullet's integration moves the origin alone, and the
                // inertia in world space stays as it is.
                btTransform next = b->getWorldTransform();
                next.setOrigin(next.getOrigin() + b->getLinearVelocity() * dt);
                b->setWorldTransform(next);
            } else {
                btTransform next;
                b->predictIntegratedTransform(dt, next);
                b->proceedToTransform(next);
            }
        }
        const int state = b->getActivationState();
        const btScalar linear = b->getLinearSleepingThreshold(), angular = b->getAngularSleepingThreshold();
        if (state != ISLAND_SLEEPING && state != DISABLE_DEACTIVATION &&
            !(b->getLinearVelocity().length2() < linear * linear &&
              b->getAngularVelocity().length2() < angular * angular)) {
            // Moving, as a fragment in flight is: Bullet's deactivation restarts its clock and, through
            // state 0, leaves it active (its deactivation time at zero, it does not want to sleep).
            // Only what changes is set.
            b->setDeactivationTime(0);
            if (state != ACTIVE_TAG && state != DISABLE_SIMULATION) b->setActivationState(ACTIVE_TAG);
            continue;
        }
        b->updateDeactivation(dt);
        // Falling asleep takes two steps: an active body is marked as wanting to here, and the top
        // of the loop puts it to sleep on the next step. Its velocities are then zeroed, so that
        // it starts from rest when woken.
        if (b->wantsSleeping()) {
            if (b->getActivationState() == ACTIVE_TAG) b->setActivationState(WANTS_DEACTIVATION);
            if (b->getActivationState() == ISLAND_SLEEPING) {
                b->setLinearVelocity(btVector3(0, 0, 0));
                b->setAngularVelocity(btVector3(0, 0, 0));
            }
        } else if (b->getActivationState() != DISABLE_DEACTIVATION) {
            b->setActivationState(ACTIVE_TAG);
        }
    }
}

void PhysicsWorld::WriteBackBodies() {
    auto write = [](auto& e) {
        const btTransform& w = e.body->body_->getWorldTransform();
        e.transform()->SetPositionAndRotation(FromBt(w.getOrigin()), FromBt(w.getRotation()));
        // Taken after the write, so SyncTransforms does not mistake the simulation's own move for
        // one made by game code.
        e.stamp = e.transform()->changeStamp();
    };
    for (BodyEntry& e : bodies_)
        if (e.body->body_->isActive()) write(e);
    for (BallisticEntry& e : ballistic_) {
        Rigidbody* rb = e.body;
        const bool moved = rb->body_->isActive();
        // No follower or child depends on this transform and cosmeticPosesRead_ is off, so the
        // pose stays in the Bullet body. poseInBody_ remembers that the transform is behind, also
        // through steps in which the body sleeps; the write below catches up once one of these
        // conditions changes.
        if (!cosmeticPosesRead_ && rb->followers_ == 0 && rb->gameObject()->children().empty()) {
            rb->poseInBody_ = rb->poseInBody_ || moved;
            continue;
        }
        if (moved || rb->poseInBody_) write(e);
        rb->poseInBody_ = false;
    }
}

void PhysicsWorld::ScanManifolds() {
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        // Triggers are never part of a body's shape, so two solid objects hold no trigger pair.
        if (o0->hasContactResponse() && o1->hasContactResponse()) continue;
        const bool compound = o0->getUserIndex() == kBodyTag || o1->getUserIndex() == kBodyTag;
        const int points = m->getNumContacts();
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            // Bullet also keeps points for pairs that are close but apart; only a negative
            // distance is an overlap.
            if (p.getDistance() >= btScalar(0)) continue;
            Collider* a = ColliderOf(o0, p.m_index0);
            Collider* b = ColliderOf(o1, p.m_index1);
            if (a && b && a != b && Reports(a, b)) triggers_.AddOverlap(a, b);
            if (!compound) break;  // one pair per manifold; a body's points may name different parts
        }
    }
}

// Tests the queued moves against the world as it stands after the step. Raw hits are collected
// first, then ColliderOf names the collider and Reports drops pairs that raise no event, such as a
// body's part meeting a trigger on the same body.
void PhysicsWorld::RunSweeps() {
    std::vector<SweepHit> hits;
    for (const SweepJob& job : sweepJobs_) {
        Collider* c = job.collider;
        hits.clear();
        SweepCallback callback(job.object, c->isTrigger_, hits);
        const btTransform from = ToBt(job.fromPosition, job.fromRotation);
        const btTransform to = ToBt(job.toPosition, job.toRotation);
        if (listener_) listener_->OnSweep(*job.object, *c->shape_, from, to, c->isTrigger_);
        world_->convexSweepTest(c->shape_.get(), from, to, callback);
        for (const SweepHit& hit : hits) {
            Collider* other = ColliderOf(hit.object, hit.child);
            if (other && other != c && Reports(c, other)) triggers_.AddSweep(c, other, hit.fraction);
        }
    }
    sweepJobs_.clear();
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) const {
    switch (o->getUserIndex()) {
        case kColliderTag:
            return static_cast<Collider*>(o->getUserPointer());
        case kBodyTag: {
            const auto* rb = static_cast<const Rigidbody*>(o->getUserPointer());
            const auto& parts = rb->parts_;
            if (parts.empty()) return nullptr;
            // The index means something only in a compound. A lone part, or an index out of range
            // such as -1, falls through to the first part.
            if (rb->compound_ && childIndex >= 0 && childIndex < int(parts.size()))
                return parts[size_t(childIndex)];
            return parts.front();
        }
        default:
            return nullptr;
    }
}

// A pair counts if one side is a trigger, at least one has a body, and the bodies differ. A static
// trigger and a body's collider report, since null differs from the body; two static triggers, or
// two colliders of one body, do not.
bool PhysicsWorld::Reports(const Collider* a, const Collider* b) {
    if (!a->isTrigger_ && !b->isTrigger_) return false;
    if (!a->body_ && !b->body_) return false;
    return a->body_ != b->body_;
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                           bool hitTriggers) {
    hit = RaycastHit{};
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
        Debug::LogWarning("Raycast needs a finite origin, direction and distance");
        return false;
    }
    const float length = direction.magnitude();
    if (length < 1e-6f) {
        Debug::LogWarning("Raycast needs a non-zero direction");
        return false;
    }
    if (maxDistance <= 0.f) return false;
    // An infinite distance passes the NaN check above and is cut to 100 000 here, which keeps the
    // end point finite.
    maxDistance = std::min(maxDistance, kMaxRayLength);
    // Brings in moves and changes made since the last step, so the ray meets the scene as game
    // code has left it. This can rebuild shapes and bodies between steps.
    SyncTransforms();
    Flush();
    // The direction may have any length: (0, 0, 2) with a distance of 10 ends 10 units away, not
    // 20.
    const Vector3 to = origin + direction / length * maxDistance;
    RayCallback callback(ToBt(origin), ToBt(to), hitTriggers);
    world_->rayTest(ToBt(origin), ToBt(to), callback);
    if (!callback.hasHit()) return false;
    Collider* c = ColliderOf(callback.m_collisionObject, callback.child);
    if (!c) return false;
    hit.collider = c;
    hit.point = FromBt(callback.m_hitPointWorld);
    hit.normal = FromBt(callback.m_hitNormalWorld).normalized();
    // The fraction is of the ray after capping: 0.25 of a 40 unit ray is a distance of 10.
    hit.distance = maxDistance * float(callback.m_closestHitFraction);
    return true;
}

}  // namespace engine
