/*
 * Stateless scalar helpers for ranges, interpolation, angles and rounding. The limiting ones build
 * on Clamp, while PingPong and DeltaAngle build on Repeat.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.f;
    static constexpr float Rad2Deg = 180.f / PI;
    static constexpr float Epsilon = 1e-6f;

    static float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
    static int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
    static float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Equal ends give 0 instead of a division by zero.
    static float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }
    static float Abs(float v) { return std::fabs(v); }
    static float Sign(float v) { return v >= 0.f ? 1.f : -1.f; }
    // The tolerance is 1e-5 up to magnitude 1 and grows with the larger value above it: near 1000
    // it is 0.01.
    static bool Approximately(float a, float b) {
        return std::fabs(a - b) < 1e-5f * std::max(1.f, std::max(std::fabs(a), std::fabs(b)));
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    // floor wraps negatives upward: t = -30 with length 360 gives -30 + 360 = 330. Clamp catches
    // rounding at the ends; length must not be 0.
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.f, length);
    }
    // With length 2, t = 3 gives 2 - |3 - 2| = 1, on the way back down.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.f);
        return length - std::fabs(t - length);
    }
    // The shorter signed turn, in (-180, 180]: from 350 to 10, Repeat(-340, 360) gives 20.
    static float DeltaAngle(float current, float target) {
        float d = Repeat(target - current, 360.f);
        if (d > 180.f) d -= 360.f;
        return d;
    }
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    static int RoundToInt(float v) { return int(std::nearbyint(v)); }
    static int FloorToInt(float v) { return int(std::floor(v)); }
    static int CeilToInt(float v) { return int(std::ceil(v)); }
    // Critically damped spring, for camera chase and similar followers.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = 1e30f);
};

}  // namespace engine
