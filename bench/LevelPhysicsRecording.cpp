/*
 * Turns a live Bullet world into a recording that holds its own copies of the shapes. At each step
 * the recorder compares the world with known_, its map from live objects to recorded ids and last
 * seen state, and writes down who joined, who left and whose pose is worth storing. Sweeps are
 * attached to the latest step, so they count only once a step has been recorded. Ids are indices
 * into the recording's arrays, which only grow here, so an id stays valid.
 */
#include "LevelPhysicsRecording.h"

#include <algorithm>

namespace bench {

namespace {

// Returns null for a type it does not copy, and ShapeOf then puts a sphere in its place.
std::unique_ptr<btConvexShape> CopyConvex(const btCollisionShape& shape) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            // The btBoxShape constructor wants half extents with the margin included, so it is
            // added back: 0.46 inside a margin of 0.04 is passed as 0.5. Setting the margin
            // afterwards keeps that outer size, and the inner 0.46 comes out again.
            const auto& box = static_cast<const btBoxShape&>(shape);
            auto copy = std::make_unique<btBoxShape>(box.getHalfExtentsWithoutMargin() +
                                                     btVector3(1, 1, 1) * box.getMargin());
            copy->setMargin(box.getMargin());
            return copy;
        }
        case SPHERE_SHAPE_PROXYTYPE:
            return std::make_unique<btSphereShape>(static_cast<const btSphereShape&>(shape).getRadius());
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            // Bullet's constructors take the full distance between the two cap centres: a half
            // height of 0.5 is passed as 1.
            const btScalar r = capsule.getRadius(), h = 2 * capsule.getHalfHeight();
            switch (capsule.getUpAxis()) {
                case 0:
                    return std::make_unique<btCapsuleShapeX>(r, h);
                case 2:
                    return std::make_unique<btCapsuleShapeZ>(r, h);
                default:
                    return std::make_unique<btCapsuleShape>(r, h);
            }
        }
        default:
            return nullptr;
    }
}

std::vector<float> ConvexKey(const btCollisionShape& shape) {
    std::vector<float> key{float(shape.getShapeType()), float(shape.getMargin())};
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin();
            key.insert(key.end(), {float(h.x()), float(h.y()), float(h.z())});
            break;
        }
        case SPHERE_SHAPE_PROXYTYPE:
            key.push_back(float(static_cast<const btSphereShape&>(shape).getRadius()));
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            key.insert(key.end(), {float(capsule.getRadius()), float(capsule.getHalfHeight()),
                                   float(capsule.getUpAxis())});
            break;
        }
        default:
            break;
    }
    return key;
}

// Exact comparison with no tolerance, so even the smallest movement is recorded.
bool SamePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getBasis()[0] == b.getBasis()[0] &&
           a.getBasis()[1] == b.getBasis()[1] && a.getBasis()[2] == b.getBasis()[2];
}

// Dynamic is whatever carries neither flag, so it does not prove that the object is a rigid body;
// callers still upcast.
LevelPhysicsRecording::Kind KindOf(const btCollisionObject& o) {
    if (o.isStaticObject()) return LevelPhysicsRecording::Kind::Static;
    if (o.isKinematicObject()) return LevelPhysicsRecording::Kind::Kinematic;
    return LevelPhysicsRecording::Kind::Dynamic;
}

}  // namespace

size_t LevelPhysicsRecording::MostObjects() const {
    size_t now = 0, most = 0;
    for (const Step& s : steps) {
        // Joins are added before leaves are taken off, so the unsigned count does not dip below
        // zero. With 5 joining, then 2 joining and 3 leaving, the count goes 5, 4 and the answer
        // is 5. A rebuilt object is in both lists and cancels out.
        now = now + s.joined.size() - s.left.size();
        most = std::max(most, now);
    }
    return most;
}

// Returns the index of the recorded copy. Convex shapes are shared by key, while each call with a
// compound adds a new one.
int LevelPhysicsRecorder::ShapeOf(const btCollisionShape& shape) {
    if (shape.getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        auto copy = std::make_unique<btCompoundShape>(false, compound.getNumChildShapes());
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            // Children are stored first, as the compound keeps only raw pointers to them. The
            // recording owns them through unique_ptr, so the pointers hold when the vector grows.
            const int child = ShapeOf(*compound.getChildShape(i));
            copy->addChildShape(compound.getChildTransform(i), out_.shapes[size_t(child)].get());
        }
        out_.shapes.push_back(std::move(copy));
        return int(out_.shapes.size() - 1);
    }
    const std::vector<float> key = ConvexKey(shape);
    if (auto it = convexIds_.find(key); it != convexIds_.end()) return it->second;
    std::unique_ptr<btConvexShape> copy = CopyConvex(shape);
    if (!copy) copy = std::make_unique<btSphereShape>(shape.getMargin());  // none such in the game
    out_.shapes.push_back(std::move(copy));
    const int id = int(out_.shapes.size() - 1);
    convexIds_.emplace(key, id);
    return id;
}

// Appends the object's fixed properties and returns its id. The object must be in the world, since
// its filter group and mask are read from the broadphase handle.
int LevelPhysicsRecorder::Join(const btCollisionObject& o) {
    LevelPhysicsRecording::Object joined;
    joined.shape = ShapeOf(*o.getCollisionShape());
    joined.kind = KindOf(o);
    joined.collisionFlags = o.getCollisionFlags();
    joined.group = o.getBroadphaseHandle()->m_collisionFilterGroup;
    joined.mask = o.getBroadphaseHandle()->m_collisionFilterMask;
    joined.joinedAt = o.getWorldTransform();
    if (const btRigidBody* body = btRigidBody::upcast(&o);
        body && joined.kind == LevelPhysicsRecording::Kind::Dynamic) {
        // Bullet stores inverses: 0.5 becomes a mass of 2. An inverse of 0 means immovable, or no
        // rotation about that axis, and is kept as 0.
        joined.mass = body->getInvMass() > 0 ? float(1 / body->getInvMass()) : 0.f;
        const btVector3 inv = body->getInvInertiaDiagLocal();
        joined.inertia = btVector3(inv.x() != 0 ? 1 / inv.x() : 0, inv.y() != 0 ? 1 / inv.y() : 0,
                                   inv.z() != 0 ? 1 / inv.z() : 0);
        joined.ccdThreshold = float(body->getCcdMotionThreshold());
        joined.ccdRadius = float(body->getCcdSweptSphereRadius());
    }
    // The accessor for ignored objects is not const, hence the cast. An ignored object that has
    // not joined yet has no id and is left out, which is why the order of joining matters.
    auto& self = const_cast<btCollisionObject&>(o);
    for (int i = 0; i < o.getNumObjectsWithoutCollision(); ++i)
        if (auto it = known_.find(self.getObjectWithoutCollision(i)); it != known_.end())
            joined.ignored.push_back(it->second.id);
    out_.objects.push_back(std::move(joined));
    return int(out_.objects.size() - 1);
}

void LevelPhysicsRecorder::OnBulletStep(const btDiscreteDynamicsWorld& world) {
    // World settings are taken once, at the first step; later changes to them are not recorded.
    if (out_.steps.empty()) {
        out_.gravity = world.getGravity();
        out_.splitImpulse = const_cast<btDiscreteDynamicsWorld&>(world).getSolverInfo().m_splitImpulse;
        out_.splitImpulsePenetrationThreshold = float(
            const_cast<btDiscreteDynamicsWorld&>(world).getSolverInfo().m_splitImpulsePenetrationThreshold);
    }
    LevelPhysicsRecording::Step& step = out_.steps.emplace_back();
    step.pairs = const_cast<btDiscreteDynamicsWorld&>(world).getPairCache()->getNumOverlappingPairs();
    // Marks everything unseen; the walk below sets the mark again, and what stays unseen has left
    // the world.
    for (auto& [object, known] : known_)
        known.seen = false;
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    // Dynamic bodies first, so a follower that ignores its body finds it known.
    std::vector<const btCollisionObject*> order;
    order.reserve(size_t(objects.size()));
    for (int i = 0; i < objects.size(); ++i)
        order.push_back(objects[i]);
    // Stable, so the world's own order survives within each of the two groups.
    std::stable_partition(order.begin(), order.end(), [](const btCollisionObject* o) {
        return KindOf(*o) == LevelPhysicsRecording::Kind::Dynamic;
    });
    std::vector<std::pair<int, const btCollisionObject*>> joined;  // array index, object
    for (const btCollisionObject* o : order) {
        auto it = known_.find(o);
        // An address alone does not identify an object. If its shape, proxy, flags or filters
        // differ from those recorded, the old id leaves and the object joins again under a new
        // one.
        if (it != known_.end() &&
            (it->second.shape != o->getCollisionShape() || it->second.proxy != o->getBroadphaseHandle() ||
             out_.objects[size_t(it->second.id)].collisionFlags != o->getCollisionFlags() ||
             out_.objects[size_t(it->second.id)].group != o->getBroadphaseHandle()->m_collisionFilterGroup ||
             out_.objects[size_t(it->second.id)].mask != o->getBroadphaseHandle()->m_collisionFilterMask)) {
            step.left.push_back(it->second.id);  // rebuilt in the same memory
            known_.erase(it);
            it = known_.end();
        }
        if (it == known_.end()) {
            const int id = Join(*o);
            it = known_
                     .emplace(o, Known{id, o->getCollisionShape(), o->getBroadphaseHandle(),
                                       o->getWorldTransform(), -1, false})
                     .first;
            joined.emplace_back(o->getWorldArrayIndex(), o);
        }
        Known& k = it->second;
        k.seen = true;
        const bool dynamic = KindOf(*o) == LevelPhysicsRecording::Kind::Dynamic;
        // An object that joined in this pass is the last entry, so looking at the back is enough.
        const bool isNew = !joined.empty() && joined.back().second == o;
        // Dynamic bodies get a pose every step. Others get one when they join, and later only when
        // they move or their activation state changes, so resting scenery costs nothing per step.
        if (!dynamic && !isNew && SamePose(k.transform, o->getWorldTransform()) &&
            k.activation == o->getActivationState())
            continue;
        k.transform = o->getWorldTransform();
        k.activation = o->getActivationState();
        LevelPhysicsRecording::Pose pose{k.id, o->getWorldTransform(), o->getActivationState()};
        if (const btRigidBody* body = btRigidBody::upcast(o); body && dynamic) {
            pose.linearVelocity = body->getLinearVelocity();
            pose.angularVelocity = body->getAngularVelocity();
            pose.gravity = body->getGravity();
            pose.linearFactor = body->getLinearFactor();
            pose.angularFactor = body->getAngularFactor();
            pose.linearDamping = float(body->getLinearDamping());
            pose.angularDamping = float(body->getAngularDamping());
            pose.bodyFlags = body->getFlags();
        }
        step.poses.push_back(pose);
    }
    // These objects may already be destroyed, so their pointers serve only as keys and are not
    // followed.
    for (auto it = known_.begin(); it != known_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        step.left.push_back(it->second.id);
        it = known_.erase(it);
    }
    // The map is keyed by address, so its order says nothing useful; sorting by id makes the list
    // independent of memory layout.
    std::sort(step.left.begin(), step.left.end());
    // Ids were handed out with dynamic bodies first, so this restores the world's array order. A
    // static at index 0 and a dynamic at index 1 get ids 1 and 0, and the step lists them as 1, 0.
    std::sort(joined.begin(), joined.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, o] : joined)
        step.joined.push_back(known_.at(o).id);
}

// Adds a sweep to the latest step. It is dropped when no step exists yet or when the sweeping
// object was not in the world at that step. Repeated sweeps with an equal convex shape reuse one
// copy.
void LevelPhysicsRecorder::OnSweep(const btCollisionObject& self, const btConvexShape& shape,
                                   const btTransform& from, const btTransform& to, bool selfIsTrigger) {
    if (out_.steps.empty()) return;
    auto it = known_.find(&self);
    if (it == known_.end()) return;
    out_.steps.back().sweeps.push_back({it->second.id, ShapeOf(shape), from, to, selfIsTrigger});
}

}  // namespace bench
