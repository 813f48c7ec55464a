#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace platform {

// The animator states and triggers the forms and bosses use, each with a look of its own.
enum class Motion {
    Idle,
    Begin,
    Run,
    Swim,
    Fly,
    Climb,
    Attack,
    TakeDamage,
    Die,
    DieFly,
    Cheer,
    Sad,
    Slip,
    Hang,
    Jump,
    Count
};

// A whole-body offset in the model's own space, plus the swing of its side parts (arms,
// wings, fins): `flap` turns them about the forward axis (up and down, mirrored left/right),
// `swing` about the side axis (forward and back, opposite on the two sides).
struct MotionPose {
    engine::Vector3 offset;
    engine::Vector3 euler;  // degrees, applied Z, X, Y like every engine rotation
    engine::Vector3 scale{1.f, 1.f, 1.f};
    float flap = 0.f;                             // degrees
    float swing = 0.f;                            // degrees
    engine::Color glow = engine::Color::clear();  // added light (a hit's flash)
};

// Matches a state or trigger name ("Run", "Swim", "Attack 2", "DieFly"...); Idle when unknown.
Motion MotionFromName(std::string_view name);
const char* MotionName(Motion motion);

// The pose `seconds` after the motion began.
MotionPose EvaluateMotion(Motion motion, float seconds);

}  // namespace platform
