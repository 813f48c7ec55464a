/*
 * Draws the hat, skill, key slot and chest pictures in code and puts them in the texture library
 * by name. PaintRewardIcons hands LazyIcon a name, a size and a painter for each picture; a
 * painter fills an IconCanvas shape by shape and turns it into a texture. Shapes are placed in
 * fractions of the icon size n, with y growing upwards, and tested in local u and v that run from
 * -1 to 1 across the shape. Later shapes cover earlier ones, so the order of the calls is part of
 * each drawing.
 */
#include "game/content/RewardIcons.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/render/TextureLibrary.h"
#include "game/content/CosmeticIcons.h"
#include "game/content/IconCanvas.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

constexpr int kKeySlotSize = 96;

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha: 0xE17055 gives 225, 112 and 85, or
// about 0.88, 0.44 and 0.33. Bits above the lower 24 are ignored.
Color Hex(uint32_t rgb) {
    return {float((rgb >> 16) & 0xFF) / 255.f, float((rgb >> 8) & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f,
            1.f};
}

const Color kWhite{1.f, 1.f, 1.f, 1.f};

// Flat faces: a little lighter at the top.
IconPaint Face(Color c) {
    // The shade factor runs from 0.92 at v = -1 to 1.12 at v = 1. The colour is captured by value
    // because the paint outlives this call.
    return [c](float, float v) { return Shade(c, 1.02f + 0.1f * v); };
}

// Each part gets a dark rim first, so the picture reads on light and dark cells alike.
void Part(IconCanvas& canvas, float cx, float cy, float hx, float hy, const IconInside& inside,
          const IconPaint& paint) {
    canvas.Rim(cx, cy, hx, hy, inside, kIconOutlinePx, kIconOutline);
    canvas.Fill(cx, cy, hx, hy, inside, paint);
}

// ------------------------------------------------------------ hats

// A top hat: a tall crown with a band over a wide brim.
void TopHat(IconCanvas& c, float n, Color color) {
    // The brim comes first so that the crown, whose foot is at 0.26, stands in front of its
    // middle.
    Part(c, n * 0.5f, n * 0.26f, n * 0.42f, n * 0.08f, InEllipse, Lit(color));
    Part(c, n * 0.5f, n * 0.53f, n * 0.24f, n * 0.27f,
         InPolygon({{-0.9f, -1.f}, {0.9f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}), Face(color));
    c.Fill(n * 0.5f, n * 0.35f, n * 0.225f, n * 0.055f, InBox, Face(Hex(0x2D3436)));
    // A lighter ellipse at the crown's upper edge, 0.53 + 0.27 = 0.8, reads as the flat top.
    c.Fill(n * 0.5f, n * 0.8f, n * 0.24f, n * 0.035f, InEllipse, Solid(Shade(color, 1.25f)));
}

// A cap: a round crown, a button on top and a visor to the right.
void Cap(IconCanvas& c, float n, Color color) {
    // The visor reaches from x 0.40 to 0.92 and is drawn first, so the crown hides its left end.
    Part(c, n * 0.66f, n * 0.32f, n * 0.26f, n * 0.07f, InEllipse, Lit(Shade(color, 0.8f)));
    // Keeping only v >= 0 cuts the ellipse to a dome with a flat base at height 0.32 and its top
    // at 0.68, where the button sits.
    Part(
        c, n * 0.45f, n * 0.32f, n * 0.3f, n * 0.36f,
        [](float u, float v) { return v >= 0.f && u * u + v * v <= 1.f; }, Lit(color));
    c.Fill(n * 0.45f, n * 0.45f, n * 0.035f, n * 0.22f, InBox, Solid(Shade(color, 0.82f)));
    Part(c, n * 0.45f, n * 0.7f, n * 0.05f, n * 0.04f, InEllipse, Lit(Shade(color, 1.2f)));
}

// A party cone with stripes and a pompom.
void PartyHat(IconCanvas& c, float n, Color color) {
    const IconInside cone = InPolygon({{-1.f, -1.f}, {1.f, -1.f}, {0.f, 1.f}});
    Part(c, n * 0.5f, n * 0.45f, n * 0.3f, n * 0.34f, cone, [color](float, float v) {
        // Bands repeat every 0.5 and fill the first 0.2 of each: from v = -1, -0.5, 0 and 0.5.
        // Adding 1 keeps the value from going negative; std::fmod keeps the sign, so a negative
        // remainder would always count as a stripe.
        const bool stripe = std::fmod(v + 1.f, 0.5f) < 0.2f;
        return stripe ? Color{1.f, 0.95f, 0.6f, 1.f} : Shade(color, 1.02f + 0.1f * v);
    });
    Part(c, n * 0.5f, n * 0.82f, n * 0.085f, n * 0.085f, InEllipse, Lit(Hex(0xFFEAA7)));
    Part(c, n * 0.5f, n * 0.12f, n * 0.33f, n * 0.045f, InEllipse, Lit(Shade(color, 0.85f)));
}

// A crown: three points over a band, with gems.
void Crown(IconCanvas& c, float n, Color color) {
    // Peaks lie at u = -1, 0 and 1, with notches between them at v = 0.15. At half width 0.36 the
    // peaks fall on x 0.14, 0.5 and 0.86, the same positions the light beads use below, so both
    // must be moved together.
    const IconInside crown = InPolygon(
        {{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {0.5f, 0.15f}, {0.f, 1.f}, {-0.5f, 0.15f}, {-1.f, 1.f}});
    Part(c, n * 0.5f, n * 0.5f, n * 0.36f, n * 0.28f, crown, Face(color));
    c.Fill(n * 0.5f, n * 0.29f, n * 0.36f, n * 0.07f, InBox, Face(Shade(color, 0.82f)));
    for (float x : {0.22f, 0.5f, 0.78f})
        Part(c, n * x, n * 0.29f, n * 0.045f, n * 0.045f, InEllipse, Lit(Hex(0xE84393)));
    for (float x : {0.14f, 0.5f, 0.86f})
        Part(c, n * x, n * 0.8f, n * 0.045f, n * 0.045f, InEllipse, Lit(Hex(0xFFF4C8)));
}

std::shared_ptr<engine::Texture2D> PaintHatIcon(int id) {
    const float n = float(kCosmeticIconSize);
    IconCanvas canvas(kCosmeticIconSize);
    // The remainder picks the drawing, while the texture name keeps the id as given; id 4 would
    // draw the top hat again as icon_hat_4.
    switch (id % kHatCount) {
        case 0:
            TopHat(canvas, n, Hex(0xE84393));
            break;
        case 1:
            Cap(canvas, n, Hex(0x0984E3));
            break;
        case 2:
            PartyHat(canvas, n, Hex(0x00B894));
            break;
        default:
            Crown(canvas, n, Hex(0xFDCB6E));
            break;
    }
    return canvas.ToTexture(fmt::format("icon_hat_{}", id));
}

// ------------------------------------------------------------ skills

// A round badge with the skill's sign in white.
std::shared_ptr<engine::Texture2D> PaintSkillIcon(int id) {
    // In the order of the cases below, so a colour and its sign share one index. The id must not
    // be negative, since the remainder would then index before the array.
    static const uint32_t kColors[kSkillCount] = {0x6C5CE7, 0xE17055, 0x00CEC9, 0xD63031};
    const float n = float(kCosmeticIconSize);
    IconCanvas c(kCosmeticIconSize);
    const Color badge = Hex(kColors[id % kSkillCount]);
    Part(c, n * 0.5f, n * 0.5f, n * 0.44f, n * 0.44f, InEllipse, Lit(badge));
    // The darker inner disc leaves a brighter ring 0.08 n wide around the badge.
    c.Fill(n * 0.5f, n * 0.5f, n * 0.36f, n * 0.36f, InEllipse, Solid(Shade(badge, 0.82f)));
    const IconPaint sign = Face(kWhite);
    switch (id % kSkillCount) {
        case 0:  // speed: a lightning bolt
            c.Fill(n * 0.5f, n * 0.5f, n * 0.22f, n * 0.3f,
                   InPolygon({{0.2f, 1.f},
                              {-0.8f, -0.05f},
                              {-0.05f, -0.05f},
                              {-0.35f, -1.f},
                              {0.8f, 0.15f},
                              {0.05f, 0.15f},
                              {0.45f, 1.f}}),
                   sign);
            break;
        case 1:  // fire: a flame
            c.Fill(
                n * 0.5f, n * 0.5f, n * 0.2f, n * 0.28f,
                [](float u, float v) {
                    // Half the flame's width at height v. Below -0.2 it follows a round belly,
                    // from 0 at v = -1 to 1 at v = -0.2; above, it narrows in a straight line to 0
                    // at the tip. The max keeps the root from getting a negative number when v is
                    // below -1.
                    const float w = v < -0.2f
                                        ? std::sqrt(std::max(0.f, 1.f - std::pow((v + 0.2f) / 0.8f, 2.f)))
                                        : 1.f - (v + 0.2f) / 1.2f;
                    // The middle line leans right above v = 0. At v = 0.4 the half width is 0.5
                    // and the middle 0.06, so the flame covers u from -0.44 to 0.56.
                    return std::fabs(u - 0.15f * std::max(0.f, v)) <= w;
                },
                sign);
            c.Fill(n * 0.5f, n * 0.42f, n * 0.08f, n * 0.11f, InEllipse, Solid(Hex(0xFFD166)));
            break;
        case 2:  // guard: a shield
            c.Fill(
                n * 0.5f, n * 0.5f, n * 0.22f, n * 0.28f,
                [](float u, float v) {
                    // The top edge is bowed: v reaches 1 in the middle but only 0.8 at the
                    // corners.
                    if (v > 0.55f) return std::fabs(u) <= 1.f && v <= 1.f - 0.2f * u * u;
                    // Narrows from full width at v = 0.55, where it meets the upper part, to a
                    // point at v = -1.
                    return std::fabs(u) <= (v + 1.f) / 1.55f * 1.f;
                },
                sign);
            c.Fill(n * 0.5f, n * 0.5f, n * 0.04f, n * 0.2f, InBox, Solid(Shade(badge, 0.9f)));
            break;
        default:  // strength: a heart
            c.Fill(
                n * 0.5f, n * 0.48f, n * 0.25f, n * 0.24f,
                [](float u, float v) {
                    // Folding u onto one side means a single lobe describes both. Above v = 0 it
                    // is a circle around (0.5, 0.35) with a radius of about 0.54; below, a
                    // straight edge runs down to the point at v = -1.
                    const float x = std::fabs(u);
                    if (v > 0.f)
                        return (x - 0.5f) * (x - 0.5f) + (v - 0.35f) * (v - 0.35f) <= 0.5f * 0.5f + 0.04f;
                    return x <= (v + 1.f) * 0.98f;
                },
                sign);
            break;
    }
    return c.ToTexture(fmt::format("icon_skill_{}", id));
}

// ------------------------------------------------------------ key slots

// A key standing upright: a ring on top, the shaft, two teeth.
void Key(IconCanvas& c, float n, const IconPaint& paint, bool rim) {
    auto part = [&](float cx, float cy, float hx, float hy, const IconInside& inside) {
        if (rim) c.Rim(cx, cy, hx, hy, inside, 2.f, kIconOutline);
        c.Fill(cx, cy, hx, hy, inside, paint);
    };
    // r is the squared radius, so the limit of 0.3 makes a hole of about 0.55 of the outer radius.
    const IconInside ring = [](float u, float v) {
        const float r = u * u + v * v;
        return r <= 1.f && r >= 0.3f;
    };
    part(n * 0.5f, n * 0.68f, n * 0.17f, n * 0.17f, ring);
    // The shaft ends at height 0.56, inside the ring's lower band from 0.51 to about 0.59, so the
    // two join. The teeth likewise begin at x 0.53, inside the shaft's edge at 0.555.
    part(n * 0.5f, n * 0.36f, n * 0.055f, n * 0.2f, InBox);
    part(n * 0.6f, n * 0.22f, n * 0.07f, n * 0.035f, InBox);
    part(n * 0.58f, n * 0.32f, n * 0.05f, n * 0.03f, InBox);
}

// A slot is a sunken socket: dark, with a shadow along its top edge. Empty, it shows where the key
// goes; filled, the gold key sits in it.
std::shared_ptr<engine::Texture2D> PaintKeySlot(bool filled) {
    const float n = float(kKeySlotSize);
    IconCanvas c(kKeySlotSize);
    const IconInside socket = [](float u, float v) {
        // A square with rounded corners: only the distance beyond 0.7 counts, against a corner
        // radius of 0.3, squared as 0.09. The point (0.9, 0.9) gives 0.08 and is inside; (0.95,
        // 0.95) gives 0.125 and is outside.
        const float du = std::max(0.f, std::fabs(u) - 0.7f), dv = std::max(0.f, std::fabs(v) - 0.7f);
        return du * du + dv * dv <= 0.09f;
    };
    // Larger than the dark socket drawn over it, so a pale edge of 0.04 n, just under 4 pixels,
    // stays visible.
    c.Fill(n * 0.5f, n * 0.5f, n * 0.46f, n * 0.46f, socket, Solid(Color{1.f, 1.f, 1.f, 0.28f}));
    c.Fill(n * 0.5f, n * 0.5f, n * 0.42f, n * 0.42f, socket, [](float, float v) {
        return Color{0.04f, 0.05f, 0.1f, v > 0.75f ? 0.95f : 0.8f};
    });
    if (filled)
        Key(c, n, Lit(Hex(0xFFC83A)), true);
    else
        Key(c, n, Solid(Color{1.f, 1.f, 1.f, 0.16f}), false);
    return c.ToTexture(filled ? "icon_key" : "icon_key_empty");
}

// ------------------------------------------------------------ chest

// A closed treasure chest: a wooden box and a domed lid, gold bands and a lock.
std::shared_ptr<engine::Texture2D> PaintChest() {
    const float n = float(kCosmeticIconSize);
    IconCanvas c(kCosmeticIconSize);
    const Color wood = Hex(0xA0522D), gold = Hex(0xFFC83A);
    const IconInside lid = [](float u, float v) {
        // The lower half is a full box and the upper half a flattened arc that is as wide as the
        // box at v = 0, so they meet without a step. The arc peaks at about v = 0.67.
        return v <= 0.f ? InBox(u, v) : u * u + v * v * 2.2f <= 1.f + 1e-3f && std::fabs(u) <= 1.f;
    };
    c.Fill(n * 0.5f, n * 0.12f, n * 0.4f, n * 0.04f, InEllipse, Solid(Color{0.f, 0.f, 0.f, 0.25f}));
    Part(c, n * 0.5f, n * 0.34f, n * 0.4f, n * 0.2f, InBox, Face(wood));
    // Drawn after the box and starting at height 0.40, so it covers the box's upper part up to
    // 0.54.
    Part(c, n * 0.5f, n * 0.6f, n * 0.4f, n * 0.2f, lid, Face(Shade(wood, 1.15f)));
    for (float x : {0.24f, 0.76f})
        c.Fill(n * x, n * 0.47f, n * 0.04f, n * 0.33f, InBox, Face(gold));
    c.Fill(n * 0.5f, n * 0.54f, n * 0.4f, n * 0.025f, InBox, Face(Shade(gold, 0.85f)));
    Part(c, n * 0.5f, n * 0.5f, n * 0.085f, n * 0.1f, InBox, Lit(gold));
    c.Fill(n * 0.5f, n * 0.51f, n * 0.022f, n * 0.03f, InEllipse, Solid(Hex(0x3A2410)));
    c.Fill(n * 0.5f, n * 0.46f, n * 0.01f, n * 0.03f, InBox, Solid(Hex(0x3A2410)));
    return c.ToTexture("icon_chest");
}

}  // namespace

void PaintRewardIcons() {
    // Painted once: the library keeps them, unless someone cleared it meanwhile.
    static std::weak_ptr<engine::Texture2D> painted;
    // The weak pointer does not keep the texture alive, which lets this test notice that the
    // library has dropped it. On the first call it is empty.
    if (StillInLibrary(painted)) return;
    // Names and sizes given here must match those the painters use themselves. Each lambda holds
    // its own id, so it does not depend on the loop variable.
    for (int id = 0; id < kHatCount; ++id)
        AddIcon(
            LazyIcon(fmt::format("icon_hat_{}", id), kCosmeticIconSize, [id] { return PaintHatIcon(id); }));
    for (int id = 0; id < kSkillCount; ++id)
        AddIcon(LazyIcon(fmt::format("icon_skill_{}", id), kCosmeticIconSize,
                         [id] { return PaintSkillIcon(id); }));
    AddIcon(LazyIcon("icon_chest", kCosmeticIconSize, PaintChest));
    AddIcon(LazyIcon("icon_key", kKeySlotSize, [] { return PaintKeySlot(true); }));
    std::shared_ptr<engine::Texture2D> last =
        LazyIcon("icon_key_empty", kKeySlotSize, [] { return PaintKeySlot(false); });
    AddIcon(last);
    // The empty key slot stands for the whole set, so it is remembered only after every icon has
    // been added. Add new icons above it.
    painted = last;
}

}  // namespace game
