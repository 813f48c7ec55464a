/*
 * Holds an RGBA colour as four floats, opaque black by default, with named constants, channel-wise
 * arithmetic and blending. Results are not clamped, so a sum or a scaled colour can leave [0, 1].
 */
#pragma once

#include "engine/core/Mathf.h"

namespace engine {

struct Color {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }
    static constexpr Color red() { return {1.f, 0.f, 0.f, 1.f}; }
    static constexpr Color green() { return {0.f, 1.f, 0.f, 1.f}; }
    static constexpr Color blue() { return {0.f, 0.f, 1.f, 1.f}; }
    static constexpr Color yellow() { return {1.f, 0.92f, 0.016f, 1.f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.f}; }

    bool operator==(const Color& o) const = default;
    // Alpha is scaled along with the colour: white times 0.5 gives (0.5, 0.5, 0.5, 0.5), which is
    // half transparent too.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }

    static Color Lerp(Color x, Color y, float t) {
        // Clamping keeps the blend between x and y: t = 1.5 counts as 1 and gives y rather than a
        // point beyond it.
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // h, s, v in [0, 1].
    static Color HSVToRGB(float h, float s, float v);
    // "#RRGGBB" or "#RRGGBBAA"; returns false and leaves out untouched on bad text.
    static bool TryParseHtml(const char* text, Color& out);
};

}  // namespace engine
