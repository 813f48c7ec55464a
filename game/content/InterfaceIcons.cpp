/*
 * Draws the interface icons from simple shapes and registers them in the texture library. Each
 * Paint function makes its own canvas, lays the layers down from back to front (shadow, badge,
 * symbol, highlight, as far as the icon has them) and returns a texture. PaintInterfaceIcons pairs
 * these functions with names and registers lazy pictures, so calling it runs none of them. Sizes
 * and positions are fractions of the canvas side n, measured from the bottom left, and shapes are
 * tested in a box from -1 to 1.
 */
#include "game/content/InterfaceIcons.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/content/IconCanvas.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// The painters and the lazy textures share this one side length, which they must, since a painted
// buffer replaces the lazy one whole.
constexpr int kIconSize = 128;
const Color kWhite{1.f, 1.f, 1.f, 1.f};

// Takes red from the high byte and blue from the low one, always opaque: 0xFF5A5A gives 1, 0.353,
// 0.353.
Color Hex(uint32_t rgb) {
    return {float((rgb >> 16) & 0xFF) / 255.f, float((rgb >> 8) & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f,
            1.f};
}

// Each shape gets a dark rim first, so it reads on light and dark buttons alike.
void Part(IconCanvas& c, float cx, float cy, float hx, float hy, const IconInside& inside,
          const IconPaint& paint) {
    c.Rim(cx, cy, hx, hy, inside, kIconOutlinePx, kIconOutline);
    c.Fill(cx, cy, hx, hy, inside, paint);
}

// Within 0.62 of the centre on an axis nothing is cut; beyond that the corners are arcs of radius
// 0.38. So (0.9, 0.5) is inside, while (0.9, 0.9) gives 0.157 against 0.144 and is outside.
bool InRoundedBox(float u, float v) {
    const float du = std::max(0.f, std::fabs(u) - 0.62f), dv = std::max(0.f, std::fabs(v) - 0.62f);
    return du * du + dv * dv <= 0.38f * 0.38f;
}

// A bar from a to b (pixels) of half-thickness h, with round ends.
IconInside Capsule(Vector2 a, Vector2 b, float cx, float cy, float half, float h) {
    return [=](float u, float v) {
        // Undoes the box mapping, because a, b and h are in pixels; cx, cy and half must therefore
        // be the very box the shape is filled with.
        const Vector2 p{cx + u * half, cy + v * half};
        const Vector2 ab = b - a, ap = p - a;
        // The place on the segment nearest to p, from 0 at a to 1 at b; the clamp is what makes
        // the ends round. The two ends must differ, as the squared length is a divisor.
        const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.f, 1.f);
        const Vector2 d = ap - ab * t;
        return d.x * d.x + d.y * d.y <= h * h;
    };
}

// A shape drawn with a capsule over the whole canvas.
void Stroke(IconCanvas& c, float n, Vector2 a, Vector2 b, float h, const IconPaint& paint, bool rim = true) {
    // The box is the whole canvas, so the ends can be given in plain canvas pixels.
    const IconInside inside = Capsule(a, b, n * 0.5f, n * 0.5f, n * 0.5f, h);
    if (rim) c.Rim(n * 0.5f, n * 0.5f, n * 0.5f, n * 0.5f, inside, 2.f, kIconOutline);
    c.Fill(n * 0.5f, n * 0.5f, n * 0.5f, n * 0.5f, inside, paint);
}

// The round badge most icons stand on.
void Badge(IconCanvas& c, float n, Color color, bool round = true) {
    // The shadow is the same shape 4% lower, about 5 pixels, and is painted first so that only its
    // lower edge remains in view.
    c.Fill(n * 0.5f, n * 0.46f, n * 0.44f, n * 0.44f,
           round ? IconInside(InEllipse) : IconInside(InRoundedBox), Solid(Color{0.f, 0.f, 0.f, 0.22f}));
    Part(c, n * 0.5f, n * 0.5f, n * 0.44f, n * 0.44f,
         round ? IconInside(InEllipse) : IconInside(InRoundedBox), Lit(color));
    // A soft shine on the upper half.
    c.Fill(n * 0.5f, n * 0.7f, n * 0.3f, n * 0.13f, InEllipse, Solid(Color{1.f, 1.f, 1.f, 0.18f}));
}

// Ten points, 36 degrees apart from straight up, alternate between radius 1 and the inner radius.
// The shift by 0.08 centres the star in its box: it reaches from about -0.89 to 0.92.
IconInside Star(float inner) {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        const float a = 3.14159265f * (0.5f + float(i) / 5.f);
        const float r = (i % 2 == 0) ? 1.f : inner;
        points.push_back({std::cos(a) * r, std::sin(a) * r - 0.08f});
    }
    return InPolygon(points);
}

IconInside Triangle() {
    return InPolygon({{-0.7f, -1.f}, {1.f, 0.f}, {-0.7f, 1.f}});
}

// Both states use the same outline and size, so swapping one picture for the other does not move
// the star. Only the filled one gets a highlight.
std::shared_ptr<engine::Texture2D> PaintStar(bool filled) {
    const float n = float(kIconSize);
    IconCanvas c(kIconSize);
    const IconInside star = Star(0.46f);
    c.Fill(n * 0.5f, n * 0.46f, n * 0.46f, n * 0.46f, star, Solid(Color{0.f, 0.f, 0.f, 0.2f}));
    c.Rim(n * 0.5f, n * 0.5f, n * 0.46f, n * 0.46f, star, 4.f, filled ? Hex(0xB8740A) : Hex(0x8C93A6));
    c.Fill(n * 0.5f, n * 0.5f, n * 0.46f, n * 0.46f, star, Lit(filled ? Hex(0xFFC83A) : Hex(0xD8DCE6)));
    if (filled)
        c.Fill(n * 0.42f, n * 0.62f, n * 0.1f, n * 0.06f, InEllipse, Solid(Color{1.f, 1.f, 1.f, 0.55f}));
    return c.ToTexture(filled ? "icon_star" : "icon_star_empty");
}

std::shared_ptr<engine::Texture2D> PaintClose() {
    const float n = float(kIconSize);
    IconCanvas c(kIconSize);
    c.Fill(n * 0.5f, n * 0.46f, n * 0.44f, n * 0.44f, InEllipse, Solid(Color{0.f, 0.f, 0.f, 0.22f}));
    // The white disc is larger than the red one above it by 6% of the side, which leaves a white
    // ring of nearly 8 pixels.
    c.Fill(n * 0.5f, n * 0.5f, n * 0.45f, n * 0.45f, InEllipse, Solid(kWhite));
    c.Fill(n * 0.5f, n * 0.5f, n * 0.39f, n * 0.39f, InEllipse, Lit(Hex(0xFF5A5A)));
    // Both strokes run between these two values, 42 and 86 pixels, so the cross is centred.
    const float a = n * 0.33f, b = n * 0.67f;
    Stroke(c, n, {a, a}, {b, b}, n * 0.07f, Solid(kWhite), false);
    Stroke(c, n, {a, b}, {b, a}, n * 0.07f, Solid(kWhite), false);
    return c.ToTexture("icon_close");
}

std::shared_ptr<engine::Texture2D> PaintVideo() {
    const float n = float(kIconSize);
    IconCanvas c(kIconSize);
    Badge(c, n, Hex(0xFF5A8A), false);
    // Moved right by 3% because the triangle's centre of mass lies left of its box's centre; this
    // puts it on the middle of the badge.
    c.Fill(n * 0.53f, n * 0.5f, n * 0.22f, n * 0.24f, Triangle(), Solid(kWhite));
    return c.ToTexture("icon_video");
}

std::shared_ptr<engine::Texture2D> PaintMusic() {
    const float n = float(kIconSize);
    IconCanvas c(kIconSize);
    Badge(c, n, Hex(0xA06CFF));
    // Two notes under one beam.
    c.Fill(n * 0.37f, n * 0.33f, n * 0.1f, n * 0.075f, InEllipse, Solid(kWhite));
    c.Fill(n * 0.63f, n * 0.39f, n * 0.1f, n * 0.075f, InEllipse, Solid(kWhite));
    // Each stem's right edge meets the right edge of its note head: 0.445 + 0.025 equals 0.37 +
    // 0.1, and 0.705 + 0.025 equals 0.63 + 0.1.
    c.Fill(n * 0.445f, n * 0.52f, n * 0.025f, n * 0.19f, InBox, Solid(kWhite));
    c.Fill(n * 0.705f, n * 0.58f, n * 0.025f, n * 0.19f, InBox, Solid(kWhite));
    c.Fill(n * 0.575f, n * 0.72f, n * 0.155f, n * 0.05f,
           InPolygon({{-1.f, -0.2f}, {1.f, 0.6f}, {1.f, 1.6f}, {-1.f, 0.8f}}), Solid(kWhite));
    return c.ToTexture("icon_music");
}

std::shared_ptr<engine::Texture2D> PaintSound() {
    const float n = float(kIconSize);
    IconCanvas c(kIconSize);
    Badge(c, n, Hex(0x4FA8FF));
    // The speaker's back; it overlaps the cone below, so the two white shapes read as one.
    c.Fill(n * 0.33f, n * 0.5f, n * 0.07f, n * 0.1f, InBox, Solid(kWhite));
    c.Fill(n * 0.43f, n * 0.5f, n * 0.1f, n * 0.21f,
           InPolygon({{-1.f, -0.45f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 0.45f}}), Solid(kWhite));
    // Two waves: rings cut to their right-hand part.
    for (const auto& [r, w] : {std::pair{0.2f, 0.035f}, {0.31f, 0.035f}}) {
        // Each ring is r plus and minus w: 0.165 to 0.235, then 0.275 to 0.345, leaving a gap of
        // about 5 pixels.
        const float outer = r + w, inner = r - w;
        c.Fill(
            n * 0.5f, n * 0.5f, n * outer, n * outer,
            [=](float u, float v) {
                // Scaled back to a fraction of the canvas side, the unit that inner is in.
                const float d = std::sqrt(u * u + v * v) * outer;
                // Keeps a wedge that opens to the right, about 63 degrees up and down at the outer
                // edge.
                return d >= inner && u > 0.45f * std::fabs(v) + 0.05f;
            },
            Solid(kWhite));
    }
    return c.ToTexture("icon_sound");
}

std::shared_ptr<engine::Texture2D> PaintSettings() {
    const float n = float(kIconSize);
    IconCanvas c(kIconSize);
    Badge(c, n, Hex(0x7C7F99), false);
    const IconInside gear = [](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        const float a = std::atan2(v, u);
        // The cosine repeats eight times round the circle, giving eight teeth 45 degrees apart:
        // full radius on a tooth, 0.78 between them. The lower limit of 0.34 leaves a hole through
        // which the badge shows.
        const float tooth = std::cos(a * 8.f) > 0.25f ? 1.f : 0.78f;
        return r <= tooth && r >= 0.34f;
    };
    c.Fill(n * 0.5f, n * 0.5f, n * 0.3f, n * 0.3f, gear, Solid(kWhite));
    return c.ToTexture("icon_settings");
}

std::shared_ptr<engine::Texture2D> PaintWheel() {
    const float n = float(kIconSize);
    IconCanvas c(kIconSize);
    const Color slices[] = {Hex(0xFF6FB0), Hex(0xFFD23A), Hex(0x6C4CC4), Hex(0xFFD23A)};
    c.Fill(n * 0.5f, n * 0.46f, n * 0.44f, n * 0.44f, InEllipse, Solid(Color{0.f, 0.f, 0.f, 0.22f}));
    Part(c, n * 0.5f, n * 0.5f, n * 0.44f, n * 0.44f, InEllipse, Lit(Hex(0xFFC83A)));
    // The slices are captured by reference, which holds because Fill calls the paint before it
    // returns.
    c.Fill(n * 0.5f, n * 0.5f, n * 0.36f, n * 0.36f, InEllipse, [&](float u, float v) {
        // Shifts the angle from -pi … pi to 0 … 2 pi, so the index below cannot be negative.
        const float a = std::atan2(v, u) + 3.14159265f;
        // Eight slices of 45 degrees. A point 60 degrees above the right-hand side becomes 240,
        // slice 5, colour 1. The remainder catches a full turn, which would give slice 8.
        const int i = int(a / (3.14159265f / 4.f)) % 8;
        return Rounded(slices[i % 4], u, v);
    });
    // The hub comes after the slices to cover the point where they meet.
    Part(c, n * 0.5f, n * 0.5f, n * 0.09f, n * 0.09f, InEllipse, Lit(kWhite));
    // The pointer at the top.
    Part(c, n * 0.5f, n * 0.86f, n * 0.08f, n * 0.08f, InPolygon({{-1.f, 1.f}, {1.f, 1.f}, {0.f, -1.f}}),
         Lit(Hex(0xFF4A4A)));
    return c.ToTexture("icon_wheel");
}

// Works on the distance from the middle line, so one half describes both. Above the middle each
// lobe is a circle around (0.5, 0.35); on the axis it ends at about 0.55, which makes the notch.
// Below, the sides narrow in straight lines to a point at v = -1.
IconInside Heart() {
    return [](float u, float v) {
        const float x = std::fabs(u);
        if (v > 0.f) return (x - 0.5f) * (x - 0.5f) + (v - 0.35f) * (v - 0.35f) <= 0.5f * 0.5f + 0.04f;
        return x <= (v + 1.f) * 0.98f;
    };
}

std::shared_ptr<engine::Texture2D> PaintHeart() {
    const float n = float(kIconSize);
    IconCanvas c(kIconSize);
    c.Fill(n * 0.5f, n * 0.44f, n * 0.4f, n * 0.38f, Heart(), Solid(Color{0.f, 0.f, 0.f, 0.2f}));
    Part(c, n * 0.5f, n * 0.48f, n * 0.4f, n * 0.38f, Heart(), Lit(Hex(0xFF4A6A)));
    c.Fill(n * 0.36f, n * 0.64f, n * 0.08f, n * 0.06f, InEllipse, Solid(Color{1.f, 1.f, 1.f, 0.6f}));
    return c.ToTexture("icon_heart");
}

// "AD" on a little screen, struck through.
std::shared_ptr<engine::Texture2D> PaintNoAds() {
    const float n = float(kIconSize);
    IconCanvas c(kIconSize);
    Badge(c, n, Hex(0xFF5A5A), false);
    c.Fill(n * 0.5f, n * 0.5f, n * 0.3f, n * 0.21f, InRoundedBox, Solid(kWhite));
    const Color ink = Hex(0xE03A3A);
    // A: two legs and a bar.
    Stroke(c, n, {n * 0.27f, n * 0.38f}, {n * 0.35f, n * 0.62f}, n * 0.03f, Solid(ink), false);
    Stroke(c, n, {n * 0.43f, n * 0.38f}, {n * 0.35f, n * 0.62f}, n * 0.03f, Solid(ink), false);
    Stroke(c, n, {n * 0.3f, n * 0.46f}, {n * 0.4f, n * 0.46f}, n * 0.025f, Solid(ink), false);
    // D: a stem and a bowl.
    Stroke(c, n, {n * 0.54f, n * 0.38f}, {n * 0.54f, n * 0.62f}, n * 0.03f, Solid(ink), false);
    c.Fill(
        n * 0.56f, n * 0.5f, n * 0.17f, n * 0.15f,
        [](float u, float v) {
            // A squared distance, so the limit of 0.45 is an inner radius of about 0.67. Only the
            // right half is kept, as the stem closes the letter.
            const float r = u * u + v * v;
            return u >= 0.f && r <= 1.f && r >= 0.45f;
        },
        Solid(ink));
    // Two short strokes bridge the stem at 0.54 and the bowl, which begins at 0.56.
    Stroke(c, n, {n * 0.54f, n * 0.38f}, {n * 0.58f, n * 0.38f}, n * 0.03f, Solid(ink), false);
    Stroke(c, n, {n * 0.54f, n * 0.62f}, {n * 0.58f, n * 0.62f}, n * 0.03f, Solid(ink), false);
    // Painted last, so that it crosses over the letters.
    Stroke(c, n, {n * 0.2f, n * 0.24f}, {n * 0.8f, n * 0.76f}, n * 0.05f, Solid(Hex(0x2D3436)), true);
    return c.ToTexture("icon_no_ads");
}

std::shared_ptr<engine::Texture2D> PaintShop() {
    const float n = float(kIconSize);
    IconCanvas c(kIconSize);
    Badge(c, n, Hex(0xFFA630), false);
    // A shopping bag with a handle.
    c.Fill(
        n * 0.5f, n * 0.66f, n * 0.14f, n * 0.13f,
        [](float u, float v) {
            // Squared again: 0.55 stands for an inner radius of about 0.74, and the upper half of
            // the ring forms the handle.
            const float r = u * u + v * v;
            return v >= 0.f && r <= 1.f && r >= 0.55f;
        },
        Solid(kWhite));
    // The top edge is 85% as wide as the bottom, which makes the bag flare downwards.
    c.Fill(n * 0.5f, n * 0.42f, n * 0.25f, n * 0.21f,
           InPolygon({{-0.85f, 1.f}, {0.85f, 1.f}, {1.f, -1.f}, {-1.f, -1.f}}), Solid(kWhite));
    c.Fill(n * 0.5f, n * 0.42f, n * 0.07f, n * 0.07f, InEllipse, Lit(Hex(0xFFC83A)));
    return c.ToTexture("icon_shop");
}

// The burst of a landed punch: eight spikes, white at the heart, gold to orange at the tips.
std::shared_ptr<engine::Texture2D> PaintHitSpark() {
    const float n = float(kIconSize);
    IconCanvas c(kIconSize);
    std::vector<Vector2> points;
    // Sixteen points at 22.5 degrees. Even ones are tips, full length along the axes and 0.78 on
    // the diagonals; odd ones are the valleys at 0.36.
    for (int i = 0; i < 16; ++i) {
        const float a = 3.14159265f * float(i) / 8.f;
        const float r = (i % 2 == 0) ? (i % 4 == 0 ? 1.f : 0.78f) : 0.36f;
        points.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    const IconInside burst = InPolygon(points);
    c.Fill(n * 0.5f, n * 0.5f, n * 0.48f, n * 0.48f, burst, [](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        if (r < 0.3f) return Color{1.f, 1.f, 0.95f, 1.f};
        // Zero where the white heart ends and 1 at the longest tips. Halfway, at radius 0.65,
        // green is 0.68 and blue 0.25.
        const float t = std::min(1.f, (r - 0.3f) / 0.7f);
        return Color{1.f, 0.88f - 0.4f * t, 0.35f - 0.2f * t, 1.f};
    });
    return c.ToTexture("fx_hit_spark");
}

}  // namespace

// Does nothing while the filled star registered by an earlier call is still the library's, so it
// can be called on every build of the interface.
void PaintInterfaceIcons() {
    // Weak, so this memory does not keep the texture alive once the library lets go of it.
    static std::weak_ptr<engine::Texture2D> painted;
    if (StillInLibrary(painted)) return;
    // The name given here is the one that is registered; the name a painter gives its own texture
    // is lost when its pixels are moved out.
    const std::pair<const char*, std::shared_ptr<engine::Texture2D> (*)()> icons[] = {
        {"icon_close", PaintClose},
        {"icon_video", PaintVideo},
        {"icon_music", PaintMusic},
        {"icon_sound", PaintSound},
        {"icon_settings", PaintSettings},
        {"icon_wheel", PaintWheel},
        {"icon_heart", PaintHeart},
        {"icon_no_ads", PaintNoAds},
        {"icon_shop", PaintShop},
        {"fx_hit_spark", PaintHitSpark},
        {"icon_star_empty", [] { return PaintStar(false); }},
    };
    for (const auto& [name, paint] : icons)
        AddIcon(LazyIcon(name, kIconSize, paint));
    // The star stands for the whole set and is added last, so it is remembered only after the
    // others are in place. A new icon belongs in the table above.
    std::shared_ptr<engine::Texture2D> last =
        LazyIcon("icon_star", kIconSize, [] { return PaintStar(true); });
    AddIcon(last);
    painted = last;
}

}  // namespace game
