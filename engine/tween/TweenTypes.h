#pragma once

#include <cstdint>
#include <variant>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace engine {

// How a looping tween starts its next loop: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

// Restart loops: -1 repeats forever.
constexpr int kInfiniteLoops = -1;

// Rotation tweens: Fast takes the shortest way to the end orientation; FastBeyond360 turns
// through the Euler angles as given, so 720 degrees spins twice.
enum class RotateMode { Fast, FastBeyond360 };

// Identifies one tween or sequence inside the TweenManager. The serial is unique for the whole
// process, so a handle never resolves to a later tween that reuses the slot.
struct TweenId {
    uint32_t index = 0;
    uint64_t serial = 0;
    bool operator==(const TweenId&) const = default;
};

// A start or end value handed to an existing tween; it must match the tween's kind
// (float and int convert into each other).
using TweenValue = std::variant<float, int, Vector2, Vector3, Color>;

}  // namespace engine
