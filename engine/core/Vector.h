/*
 * Provides small float vectors that are passed and returned by value. The compound operators are
 * built on the plain ones, so the arithmetic of each operation is written once. Functions that
 * divide by a length they computed first compare it with a small cutoff and return a fixed result
 * below it. Vector4 has only storage and comparison.
 */
#pragma once

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.f, y = 0.f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.f, 0.f}; }
    static constexpr Vector2 one() { return {1.f, 1.f}; }

    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked; a zero gives infinities or NaN, so callers test it first, as
    // normalized does.
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Compares the components exactly, with no tolerance, so values reached by different sums may
    // differ in the last bit. A vector holding NaN is not equal even to itself.
    bool operator==(const Vector2& o) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing: test against the limit squared, such as 25 for a
    // distance of 5.
    float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const {
        float m = magnitude();
        // Vectors of length 1e-5 or less give zero, so callers must expect a result without a
        // direction.
        return m > 1e-5f ? *this / m : zero();
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // With t held to 0..1 the result cannot pass either end: from (0, 0) to (10, 0), a t of
        // 1.5 gives (10, 0).
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

inline Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

// Left-handed, y up, z forward along the track.
struct Vector3 {
    float x = 0.f, y = 0.f, z = 0.f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2 can be passed wherever a Vector3 is expected, with z as 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.f) {}

    static constexpr Vector3 zero() { return {0.f, 0.f, 0.f}; }
    static constexpr Vector3 one() { return {1.f, 1.f, 1.f}; }
    static constexpr Vector3 up() { return {0.f, 1.f, 0.f}; }
    static constexpr Vector3 down() { return {0.f, -1.f, 0.f}; }
    static constexpr Vector3 right() { return {1.f, 0.f, 0.f}; }
    static constexpr Vector3 left() { return {-1.f, 0.f, 0.f}; }
    static constexpr Vector3 forward() { return {0.f, 0.f, 1.f}; }
    static constexpr Vector3 back() { return {0.f, 0.f, -1.f}; }

    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    bool operator==(const Vector3& o) const = default;
    // There is no range check: every index other than 0 and 1 means z.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    // Explicit because z is lost, so the narrowing has to be written out.
    explicit operator Vector2() const { return {x, y}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, since swapping the arguments flips the sign. Here right() crossed with
    // up() gives forward(): (1, 0, 0) and (0, 1, 0) make (0, 0, 1).
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        // Returns the target itself once it is within reach, so repeated steps end exactly on it:
        // with steps of 3 towards 10, x goes 3, 6, 9, 10. The second test guards the division
        // below when maxDelta is negative, a case that otherwise moves away from the target.
        if (m <= maxDelta || m < 1e-7f) return target;
        return current + d / m * maxDelta;
    }
    static float Angle(Vector3 a, Vector3 b) {
        float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        // If either vector is zero there is no angle to measure, and the result is 0 degrees.
        if (denom < 1e-15f) return 0.f;
        // Rounding can push the quotient slightly past 1, where acos would return NaN, hence the
        // clamp. For perpendicular vectors the dot product is 0 and the result 90 degrees.
        return std::acos(Mathf::Clamp(Dot(a, b) / denom, -1.f, 1.f)) * Mathf::Rad2Deg;
    }
    // Each axis is smoothed on its own with its own part of velocity. The caller has to keep that
    // velocity from one call to the next.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float dt) {
        return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
                Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, dt),
                Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, dt)};
    }
};

inline Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

struct Vector4 {
    float x = 0.f, y = 0.f, z = 0.f, w = 0.f;
    bool operator==(const Vector4& o) const = default;
};

}  // namespace engine
