/*
 * Keeps the state colliders share and their membership of a physics world. OnEnable joins the
 * world it finds; disabling, destroying and the destructor each leave it if world_ is set. Setters
 * pass real changes to ShapeChanged, which marks the collider dirty in its world and does nothing
 * outside one.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// Colliders made so far under the engine: each engine numbers its own from zero.
struct BornCount {
    uint64_t next = 0;
};

uint64_t NextBorn() {
    // Without a current engine the number is 0, so such colliders share it.
    return Engine::HasCurrent() ? Engine::Current().Owned<BornCount>().next++ : 0;
}
}  // namespace

Collider::Collider(Vector3 center) : center_(center), born_(NextBorn()) {}

Collider::~Collider() {
    if (world_) world_->Leave(this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

void Collider::SetCenter(Vector3 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) {
        Debug::LogWarning(fmt::format("Collider on '{}': center must be finite; kept", name()));
        return;
    }
    if (center_ == value) return;
    center_ = value;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // The nearest Rigidbody, starting at the collider's own object, decides: if it is inactive the
    // answer is null, even with an active one further up.
    for (GameObject* g = gameObject(); g; g = g->parent())
        if (Rigidbody* rb = g->GetComponent<Rigidbody>()) return rb->isActiveAndEnabled() ? rb : nullptr;
    return nullptr;
}

void Collider::ShapeChanged() {
    if (world_) world_->MarkDirty(this);
}

// Corrects value in place: -2 becomes 2 and passes, while NaN or infinity returns false and the
// caller must keep its old value.
bool Collider::CheckLength(float& value, const char* what) {
    if (!std::isfinite(value)) {
        Debug::LogWarning(fmt::format("Collider {} must be finite; kept the previous value", what));
        return false;
    }
    if (value < 0.f) {
        Debug::LogWarning(fmt::format("Collider {} {} is negative; using {}", what, value, -value));
        value = -value;
    }
    return true;
}

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->Join(this);
}

void Collider::OnDisable() {
    if (world_) world_->Leave(this);
}

void Collider::OnDestroy() {
    if (world_) world_->Leave(this);
}

}  // namespace engine
