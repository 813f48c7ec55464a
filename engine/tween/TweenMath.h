#pragma once

#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Vector.h"
#include "engine/tween/TweenTypes.h"

namespace engine::tween_math {

// Interpolation that returns the end points exactly, so tweens land bit for bit on them.
template <typename T>
T Lerp(const T& a, const T& b, float e) {
    if (e == 0.f) return a;
    if (e == 1.f) return b;
    return a + (b - a) * e;
}
inline Color Lerp(const Color& a, const Color& b, float e) {
    if (e == 0.f) return a;
    if (e == 1.f) return b;
    return {a.r + (b.r - a.r) * e, a.g + (b.g - a.g) * e, a.b + (b.b - a.b) * e, a.a + (b.a - a.a) * e};
}

inline float Distance(float a, float b) {
    return std::fabs(b - a);
}
inline float Distance(Vector2 a, Vector2 b) {
    return (b - a).magnitude();
}
inline float Distance(Vector3 a, Vector3 b) {
    return (b - a).magnitude();
}
inline float Distance(const Color& a, const Color& b) {
    const float r = b.r - a.r, g = b.g - a.g, bl = b.b - a.b, al = b.a - a.a;
    return std::sqrt(r * r + g * g + bl * bl + al * al);
}

// Reads a TweenValue as the tween's own type; float and int stand in for each other.
inline bool FromValue(const TweenValue& v, float& out) {
    if (auto* f = std::get_if<float>(&v)) return out = *f, true;
    if (auto* i = std::get_if<int>(&v)) return out = float(*i), true;
    return false;
}
template <typename T>
bool FromValue(const TweenValue& v, T& out) {
    if (auto* x = std::get_if<T>(&v)) return out = *x, true;
    return false;
}

// Offset of a punch at progress t: `vibrato` swings that die down linearly; swings back past the
// start reach `elasticity` times as far as the swings out. Exactly zero at t = 1.
inline Vector3 PunchOffset(Vector3 punch, float t, int vibrato, float elasticity) {
    if (t <= 0.f || t >= 1.f) return Vector3::zero();
    float wave = std::sin(t * float(vibrato) * Mathf::PI);
    if (wave < 0.f) wave *= elasticity;
    return punch * (wave * (1.f - t));
}

// Height above the straight line of a jump of `jumps` equal hops at progress t, peaking at 1.
inline float HopHeight(float t, int jumps) {
    const float phase = t * float(jumps);
    const float f = phase - std::floor(phase);
    return 4.f * f * (1.f - f);
}

}  // namespace engine::tween_math
