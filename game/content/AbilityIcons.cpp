/*
 * Draws the ability pictures in code and registers them in the texture library as lazy icons, so
 * the painting waits until a picture is needed. Each trap picture is a coloured round badge with a
 * white sign on top, built from inside tests that say whether a point (u, v) belongs to a shape.
 * Positions and sizes are fractions of the icon's side, with y pointing up, and later shapes cover
 * earlier ones. PrepareAbilityIcons registers the icons first, then looks them up by name and
 * hands them to the render world.
 */
#include "game/content/AbilityIcons.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderWorld.h"
#include "engine/render/TextureLibrary.h"
#include "game/content/CosmeticIcons.h"
#include "game/content/FormModelBuilder.h"
#include "game/content/IconCanvas.h"
#include "game/run/TrapAbility.h"

namespace game {
namespace {

using engine::Color;

// Splits 0xRRGGBB into channels of 0 to 1 with full alpha: 0x808080 gives 128 / 255, about 0.5,
// for each colour channel.
Color Hex(uint32_t rgb) {
    return {float((rgb >> 16) & 0xFF) / 255.f, float((rgb >> 8) & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f,
            1.f};
}

const Color kWhite{1.f, 1.f, 1.f, 1.f};
const Color kInk{0.1f, 0.1f, 0.16f, 1.f};
constexpr float kPi = 3.14159265f;

// Each trap's badge colour: the sky, the sea, brick, danger and moss.
Color BadgeColour(TypeTrap trap) {
    switch (trap) {
        case TypeTrap::Abyss:
            return Hex(0x7C5CE6);
        case TypeTrap::Water:
            return Hex(0x1E8FE8);
        case TypeTrap::Wall:
            return Hex(0xE0702E);
        case TypeTrap::Enermy:
            return Hex(0xD8303A);
        case TypeTrap::HighWall:
            return Hex(0x2FA860);
        case TypeTrap::None:
            break;
    }
    // Reached for None and for a value outside the enum; a neutral grey keeps the function total.
    return Hex(0x808080);
}

// A white sign with a dark rim, so it reads on its badge and anywhere else.
void Sign(IconCanvas& c, float cx, float cy, float hx, float hy, const IconInside& inside) {
    // The rim goes first so that the white fill lies over it. The fill brightens upwards, from a
    // factor of 0.88 at v = -1 to 1 at v = 1.
    c.Rim(cx, cy, hx, hy, inside, 4.f, kInk);
    c.Fill(cx, cy, hx, hy, inside, [](float, float v) { return Shade(kWhite, 0.94f + 0.06f * v); });
}

IconInside Mirrored(const IconInside& inside) {
    // Captures the test by value because the returned function outlives this call and must not
    // hold a reference to the parameter.
    return [inside](float u, float v) { return inside(-u, v); };
}

// Wings: two feathered wings spread from a small body.
void Wings(IconCanvas& c, float n) {
    // The outline is the left wing: its straight edge at u = 1 meets the body, and the zigzag on
    // the negative side makes the feather tips.
    const IconInside wing = InPolygon({{1.f, 0.1f},
                                       {0.55f, 0.75f},
                                       {-0.2f, 1.f},
                                       {-1.f, 0.85f},
                                       {-0.6f, 0.45f},
                                       {-0.95f, 0.3f},
                                       {-0.55f, 0.f},
                                       {-0.85f, -0.2f},
                                       {-0.4f, -0.45f},
                                       {-0.6f, -0.7f},
                                       {0.f, -0.75f},
                                       {1.f, -0.45f}});
    // The wings span 0.11 to 0.51 and 0.49 to 0.89 of the width, so they just overlap in the
    // middle; the body, drawn last from 0.425 to 0.575, hides the seam.
    Sign(c, n * 0.31f, n * 0.52f, n * 0.2f, n * 0.24f, wing);
    Sign(c, n * 0.69f, n * 0.52f, n * 0.2f, n * 0.24f, Mirrored(wing));
    Sign(c, n * 0.5f, n * 0.47f, n * 0.075f, n * 0.15f, InEllipse);
}

// A wave: two rolling bands of water.
void Wave(IconCanvas& c, float n) {
    const IconInside band = [](float u, float v) {
        // The band follows a sine with a half thickness of 0.32. Its crests reach 0.45 + 0.32 =
        // 0.77, so they stay within the shape's range of -1 to 1 and are not cut flat.
        return std::fabs(v - 0.45f * std::sin(kPi * u * 1.25f)) < 0.32f;
    };
    Sign(c, n * 0.5f, n * 0.61f, n * 0.3f, n * 0.1f, band);
    Sign(c, n * 0.5f, n * 0.39f, n * 0.3f, n * 0.1f, band);
}

// A claw: three curved slashes, as claws tear through brick.
void Claw(IconCanvas& c, float n) {
    // At v = 0 the slash covers u from -0.25 to 0.75, and at either tip only -0.2 to 0. The
    // explicit limit on v is needed because the half width reaches zero only at |v| = 1.25, which
    // would let the tips run on past the shape.
    const IconInside slash = [](float u, float v) {
        const float centre = 0.35f * (1.f - v * v) - 0.1f;      // bowed to the right
        const float half = 0.5f * (1.f - 0.8f * std::fabs(v));  // pointed at both ends
        return std::fabs(v) <= 1.f && std::fabs(u - centre) <= half;
    };
    // The slashes stand at 0.34, 0.50 and 0.66 of the width, and each sits 0.02 higher than the
    // one to its left.
    for (int i = 0; i < 3; ++i)
        Sign(c, n * (0.34f + 0.16f * float(i)), n * (0.5f + 0.02f * float(i - 1)), n * 0.08f, n * 0.27f,
             slash);
}

// A fist: a clenched hand seen from the front, four knuckles over the thumb.
void Fist(IconCanvas& c, float n) {
    // A cubic exponent gives a box with round corners: on the diagonal it reaches 0.79, where an
    // ellipse stops at 0.71. The absolute values matter, because an odd power of a negative number
    // would be negative and open up whole quadrants.
    const IconInside rounded = [](float u, float v) {
        return std::pow(std::fabs(u), 3.f) + std::pow(std::fabs(v), 3.f) <= 1.f;
    };
    // The order builds the depth: hand, then knuckles across its top edge, then thumb over both.
    // The wrist comes last and has no rim, so it joins the bottom of the hand without a dark line
    // between them.
    Sign(c, n * 0.5f, n * 0.43f, n * 0.22f, n * 0.2f, rounded);
    for (int i = 0; i < 4; ++i)
        Sign(c, n * (0.35f + 0.1f * float(i)), n * 0.6f, n * 0.06f, n * 0.08f, InEllipse);
    Sign(c, n * 0.44f, n * 0.4f, n * 0.16f, n * 0.055f, rounded);  // the thumb across the fingers
    c.Fill(n * 0.5f, n * 0.27f, n * 0.16f, n * 0.05f, InBox, Solid(Shade(kWhite, 0.85f)));  // the wrist
}

// A climbing hand: an open palm reaching up, fingers spread to grip.
void ClimbingHand(IconCanvas& c, float n) {
    Sign(c, n * 0.5f, n * 0.38f, n * 0.16f, n * 0.15f, InEllipse);
    // Each row holds centre x, centre y and half height. The two middle fingers reach 0.64 + 0.13
    // = 0.77, the outer ones 0.70.
    const float fingers[4][3] = {
        {0.37f, 0.6f, 0.1f}, {0.46f, 0.64f, 0.13f}, {0.55f, 0.64f, 0.13f}, {0.64f, 0.6f, 0.1f}};
    for (const auto& f : fingers)
        Sign(c, n * f[0], n * f[1], n * 0.042f, n * f[2], InEllipse);
    const IconInside thumb = InPolygon({{-1.f, -0.2f}, {0.2f, -1.f}, {1.f, -0.4f}, {-0.2f, 1.f}});
    Sign(c, n * 0.31f, n * 0.42f, n * 0.09f, n * 0.09f, thumb);
    Sign(c, n * 0.5f, n * 0.38f, n * 0.14f, n * 0.13f, InEllipse);  // the palm over the finger roots
    // Grip lines: the ledge the hand holds.
    c.Fill(n * 0.5f, n * 0.18f, n * 0.3f, n * 0.03f, InBox, Solid(kInk));
}

std::shared_ptr<engine::Texture2D> PaintAbilityIcon(TypeTrap trap) {
    const float n = float(kAbilityIconSize);
    IconCanvas c(kAbilityIconSize);
    const Color badge = BadgeColour(trap);
    // The wider white rim has to come before the dark one or it would cover it. The badge radius
    // is 0.44 * 128, about 56, so even with the 5 wide rim it ends near 61 and fits inside the
    // half size of 64.
    c.Rim(n * 0.5f, n * 0.5f, n * 0.44f, n * 0.44f, InEllipse, 5.f, kWhite);
    c.Rim(n * 0.5f, n * 0.5f, n * 0.44f, n * 0.44f, InEllipse, 2.f, kIconOutline);
    c.Fill(n * 0.5f, n * 0.5f, n * 0.44f, n * 0.44f, InEllipse, Lit(badge));
    switch (trap) {
        case TypeTrap::Abyss:
            Wings(c, n);
            break;
        case TypeTrap::Water:
            Wave(c, n);
            break;
        case TypeTrap::Wall:
            Claw(c, n);
            break;
        case TypeTrap::Enermy:
            Fist(c, n);
            break;
        case TypeTrap::HighWall:
            ClimbingHand(c, n);
            break;
        case TypeTrap::None:
            break;
    }
    return c.ToTexture(TrapAbility::IconName(trap));
}

}  // namespace

void PaintAbilityIcons() {
    // Painted once: the library keeps them, unless someone cleared it meanwhile.
    static std::weak_ptr<engine::Texture2D> painted;
    if (StillInLibrary(painted)) return;
    std::shared_ptr<engine::Texture2D> last;
    for (int f = 0; f < kTypeMorphletCount; ++f) {
        const TypeMorphlet form = TypeMorphlet(f);
        // The painting function runs later, after this loop has ended, so it captures the form by
        // value; the trap icons below do the same.
        AddIcon(LazyIcon(TrapAbility::FormIconName(form), kCosmeticIconSize, [form] {
            return PaintFrontView(FormPartsOf(form), TrapAbility::FormIconName(form));
        }));
    }
    for (int t = 1; t < kTypeTrapCount; ++t) {
        const TypeTrap trap = TypeTrap(t);
        last = LazyIcon(TrapAbility::IconName(trap), kAbilityIconSize,
                        [trap] { return PaintAbilityIcon(trap); });
        AddIcon(last);
    }
    painted = last;
}

void PrepareAbilityIcons(engine::RenderWorld& world) {
    PaintAbilityIcons();
    // These loops must cover the same forms and traps as PaintAbilityIcons and build names through
    // the same functions, or an icon would be left to be painted during the run.
    std::vector<std::string> names;
    for (int f = 0; f < kTypeMorphletCount; ++f)
        names.push_back(TrapAbility::FormIconName(TypeMorphlet(f)));
    for (int t = 1; t < kTypeTrapCount; ++t)
        names.push_back(TrapAbility::IconName(TypeTrap(t)));
    for (const std::string& name : names)
        if (const std::shared_ptr<engine::Texture2D> texture = engine::TextureLibrary::Get(name))
            world.Prepare(*texture);
}

}  // namespace game
