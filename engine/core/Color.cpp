/*
 * Builds RGBA float colours from HSV values or from "#RRGGBB" and "#RRGGBBAA" text, without shared
 * state.
 */
#include "engine/core/Color.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {

Color Color::HSVToRGB(float h, float s, float v) {
    // Hue is in turns and wraps, so 1.25 and -0.75 both mean 0.25.
    h = h - std::floor(h);
    float c = v * s;
    float hp = h * 6.f;
    float x = c * (1.f - std::fabs(std::fmod(hp, 2.f) - 1.f));
    float r = 0, g = 0, b = 0;
    // Hue 0.25 at full saturation and value gives hp = 1.5 and x = 0.5, so sector 1 yields (0.5,
    // 1, 0). The modulo covers a tiny negative hue that wraps to exactly 1.
    switch (int(hp) % 6) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    float m = v - c;
    return {r + m, g + m, b + m, 1.f};
}

bool Color::TryParseHtml(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    // strtoul alone would take signs and spaces.
    for (size_t i = 1; i <= n; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    // Alpha stays opaque when only six digits are given.
    unsigned vals[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        char buf[3] = {text[1 + i * 2], text[2 + i * 2], 0};
        char* end = nullptr;
        vals[i] = unsigned(std::strtoul(buf, &end, 16));
        if (*end != 0) return false;
    }
    out = {vals[0] / 255.f, vals[1] / 255.f, vals[2] / 255.f, vals[3] / 255.f};
    return true;
}

}  // namespace engine
