#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "platform/sdl/ProceduralMotion.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace platform {

// What procedural motion does to one drawn object: world' = transform × world, plus glow.
struct ItemPose {
    engine::Matrix4x4 transform;
    engine::Color glow = engine::Color::clear();
};

// Draw-time motion for objects under an Animator: the animator's current state (or, without a
// controller, its last trigger) and the time since picks a MotionPose, applied about the
// animator's object; side parts of the model also flap or swing. Looked up per draw item by
// its object id and cached for the frame.
class AnimationPoses {
public:
    void BeginFrame();
    // Null when the object is not under an enabled animator.
    const ItemPose* Lookup(uint32_t objectId);

    // Which motion an animator shows now, and for how long it has.
    static Motion CurrentMotion(const engine::Animator& animator, float& seconds);

private:
    struct Root {
        engine::Matrix4x4 world, inverse, body;  // body: the whole-model pose in the root's space
        MotionPose pose;
    };
    const Root* RootFor(const engine::Animator& animator);

    std::unordered_map<uint32_t, int> items_;  // object id -> index in poses_, -1: not animated
    std::unordered_map<uint32_t, Root> roots_;
    std::deque<ItemPose> poses_;  // stable addresses while the frame lasts
};

}  // namespace platform
