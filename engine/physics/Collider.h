#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class btCollisionObject;
class btConvexShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A shape on its object's transform (scaled by the transform's lossyScale) that meets other
// colliders. It is in the physics world while it is enabled and its object is active; leaving (disable,
// deactivate, destroy) ends its contacts without exit callbacks, and coming back enters anew.
// A trigger never stops anything: an overlap involving one, where at least one side has a Rigidbody,
// calls OnTriggerEnter/OnTriggerExit on every component of both objects (disabled ones too, so a
// component can wake on contact). Without a Rigidbody on the object or a parent the collider is static.
class Collider : public Component {
public:
    // Creation order among the engine's colliders (ties between contacts go to the older).
    uint64_t born() const { return born_; }
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    // Offset of the shape in the object's local space.
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value);

    // The nearest enabled Rigidbody on this object or its parents; null for a static collider.
    Rigidbody* attachedRigidbody() const;

protected:
    explicit Collider(Vector3 center);

    // The shape for a world scale (absolute values), centred on the origin.
    virtual std::unique_ptr<btConvexShape> BuildShape(Vector3 scale) const = 0;
    // Subclasses call this when their dimensions change.
    void ShapeChanged();
    // Non-finite input is refused (false); a negative length is taken as its size. Both log.
    static bool CheckLength(float& value, const char* what);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class TriggerTracker;
    enum class Role : uint8_t { None, Static, Follower, BodyPart };

    bool isTrigger_ = false;
    Vector3 center_;

    // Physics state, kept by the world while the collider is in it.
    PhysicsWorld* world_ = nullptr;
    uint32_t serial_ = 0;  // new on every join, so a pair seen again after a leave is a new pair
    uint64_t born_;        // creation order, kept across leaves and joins: breaks ties between contacts
    Role role_ = Role::None;
    bool dirty_ = false;
    std::unique_ptr<btConvexShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // static and follower roles only
    Rigidbody* body_ = nullptr;
    Vector3 shapeScale_;
    int childIndex_ = -1;         // place in the body's shape (body part)
    size_t slot_ = SIZE_MAX;      // place in the world's list for the role
    size_t joinSlot_ = SIZE_MAX;  // place in the world's list of every joined collider
};

}  // namespace engine
