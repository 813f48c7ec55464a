#include "platform/sdl/AnimationPoses.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace platform {

namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

// Parts this far (in the model's own units) to the side of its centre swing as limbs.
constexpr float kLimbOffset = 0.3f;

Matrix4x4 Translate(Vector3 t) {
    return Matrix4x4::TRS(t, Quaternion::identity(), Vector3::one());
}

}  // namespace

void AnimationPoses::BeginFrame() {
    items_.clear();
    roots_.clear();
    poses_.clear();
}

Motion AnimationPoses::CurrentMotion(const engine::Animator& animator, float& seconds) {
    std::string_view state = animator.currentStateName();
    const engine::AnimatorTriggerRecord* trigger = animator.lastTrigger();
    // A trigger newer than the state's entry (no controller, or one not yet taken) shows at once.
    bool triggerNewer =
        trigger && (state.empty() || engine::Time::time - trigger->time < animator.timeInState());
    if (triggerNewer && !trigger->name.empty()) {
        seconds = engine::Time::time - trigger->time;
        return MotionFromName(trigger->name);
    }
    if (!state.empty()) {
        seconds = animator.timeInState();
        return MotionFromName(state);
    }
    seconds = engine::Time::time;
    return Motion::Idle;
}

const AnimationPoses::Root* AnimationPoses::RootFor(const engine::Animator& animator) {
    uint32_t id = animator.GetInstanceID();
    auto it = roots_.find(id);
    if (it != roots_.end()) return &it->second;
    Root root;
    float seconds = 0.f;
    Motion motion = CurrentMotion(animator, seconds);
    root.pose = EvaluateMotion(motion, seconds);
    root.world = animator.transform()->localToWorldMatrix();
    root.inverse = root.world.inverse();
    root.body = Matrix4x4::TRS(root.pose.offset, Quaternion::Euler(root.pose.euler), root.pose.scale);
    return &roots_.emplace(id, root).first->second;
}

const ItemPose* AnimationPoses::Lookup(uint32_t objectId) {
    if (objectId == 0) return nullptr;  // an item with no owner
    auto cached = items_.find(objectId);
    if (cached != items_.end()) return cached->second < 0 ? nullptr : &poses_[size_t(cached->second)];
    // The id comes from this frame's draw list, so the object is alive and its slot current.
    auto* object = dynamic_cast<engine::GameObject*>(
        engine::ObjectRegistry::Resolve(objectId, engine::ObjectRegistry::Generation(objectId)));
    engine::Animator* animator = object ? object->GetComponentInParent<engine::Animator>() : nullptr;
    if (!animator || !animator->isActiveAndEnabled()) {
        items_[objectId] = -1;
        return nullptr;
    }
    const Root* root = RootFor(*animator);
    Matrix4x4 local = root->body;
    if (object != animator->gameObject()) {
        // A side part: turn it about the point where it meets the body.
        Vector3 at = root->inverse.MultiplyPoint3x4(object->transform()->position());
        if (std::fabs(at.x) > kLimbOffset && (root->pose.flap != 0.f || root->pose.swing != 0.f)) {
            float side = at.x > 0.f ? 1.f : -1.f;
            Vector3 joint{at.x * 0.5f, at.y, at.z};
            Quaternion turn = Quaternion::Euler(side * root->pose.swing, 0.f, -side * root->pose.flap);
            local = local * Translate(joint) * Matrix4x4::TRS({}, turn, Vector3::one()) * Translate(-joint);
        }
    }
    ItemPose& pose = poses_.emplace_back();
    pose.transform = root->world * local * root->inverse;
    pose.glow = root->pose.glow;
    items_[objectId] = int(poses_.size() - 1);
    return &pose;
}

}  // namespace platform
