/*
 * Paints the mascot picture in code and builds the start-up logo around it. PaintMascot draws on
 * an IconCanvas in layers, where later shapes cover earlier ones, and turns the result into a
 * texture. PaintSplashMascot registers that texture under a fixed name, and BuildSplashLogo calls
 * it before creating the image that refers to the name. Glow, mascot, name and tagline are all
 * children of one logo box.
 */
#include "game/content/SplashLogo.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/RectTransform.h"
#include "game/content/IconCanvas.h"
#include "game/content/ScreenKit.h"

namespace game {
namespace {

using engine::Color;

constexpr int kMascotSize = 256;
constexpr const char* kMascot = "splash_mascot";

// A little narrower at the top, like the runner's egg.
bool InEgg(float u, float v) {
    // Only the upper half narrows: the width factor is 1 up to the middle and falls to 0.88 at v =
    // 1.
    const float w = 1.f - 0.12f * std::max(0.f, v);
    return (u / w) * (u / w) + v * v <= 1.f;
}

std::shared_ptr<engine::Texture2D> PaintMascot() {
    const float n = float(kMascotSize);
    IconCanvas c(kMascotSize);
    // Centre and half sizes in pixels with y pointing up: at 256 the egg spans about 28 to 202 in
    // height, and its shadow is centred at 23.
    const float cx = n * 0.5f, cy = n * 0.45f, hx = n * 0.27f, hy = n * 0.34f;

    // The forms it can take, as three little signs around it.
    const IconInside star = InPolygon({{0.f, 1.f},
                                       {0.22f, 0.3f},
                                       {0.95f, 0.3f},
                                       {0.36f, -0.12f},
                                       {0.58f, -0.8f},
                                       {0.f, -0.38f},
                                       {-0.58f, -0.8f},
                                       {-0.36f, -0.12f},
                                       {-0.95f, 0.3f},
                                       {-0.22f, 0.3f}});
    const IconInside drop = [](float u, float v) {
        // A half disc below and a taper above. Both are one unit wide at v = 0, so they join
        // without a step; at v = 0.5 the half width is 0.5.
        return v < 0.f ? u * u + v * v <= 1.f : std::fabs(u) <= 1.f - v && v <= 1.f;
    };
    const IconInside bolt = InPolygon({{0.2f, 1.f},
                                       {-0.8f, -0.05f},
                                       {-0.05f, -0.05f},
                                       {-0.35f, -1.f},
                                       {0.8f, 0.15f},
                                       {0.05f, 0.15f},
                                       {0.45f, 1.f}});
    auto sign = [&](float x, float y, float h, const IconInside& shape, Color color) {
        c.Rim(x, y, h, h, shape, 3.f, kIconOutline);
        c.Fill(x, y, h, h, shape, Lit(color));
    };
    sign(n * 0.14f, n * 0.66f, n * 0.09f, drop, Color{0.31f, 0.66f, 1.f, 1.f});
    sign(n * 0.86f, n * 0.68f, n * 0.1f, star, Color{1.f, 0.44f, 0.69f, 1.f});
    sign(n * 0.84f, n * 0.26f, n * 0.085f, bolt, Color{1.f, 0.65f, 0.19f, 1.f});

    // Ground shadow, body, belly.
    c.Fill(cx, n * 0.09f, hx * 0.9f, n * 0.04f, InEllipse, Solid(Color{0.f, 0.f, 0.f, 0.3f}));
    c.Rim(cx, cy, hx, hy, InEgg, 5.f, kIconOutline);
    c.Fill(cx, cy, hx, hy, InEgg, Lit(Color{1.f, 0.82f, 0.23f, 1.f}));
    c.Fill(cx, cy - hy * 0.3f, hx * 0.62f, hy * 0.5f, InEllipse, Lit(Color{1.f, 0.93f, 0.62f, 1.f}));

    // Face: big eyes with glints, rosy cheeks, a wide smile.
    for (float side : {-1.f, 1.f}) {
        // The side factor mirrors the eyes, pupils and cheeks about the centre. The glint's offset
        // is not multiplied by it, so both eyes catch the light on the same side.
        const float ex = cx + side * hx * 0.36f, ey = cy + hy * 0.22f;
        c.Fill(ex, ey, n * 0.06f, n * 0.075f, InEllipse, Solid(Color{1.f, 1.f, 1.f, 1.f}));
        c.Fill(ex + side * n * 0.008f, ey - n * 0.01f, n * 0.04f, n * 0.052f, InEllipse,
               Solid(Color{0.1f, 0.1f, 0.16f, 1.f}));
        c.Fill(ex + n * 0.015f, ey + n * 0.02f, n * 0.014f, n * 0.016f, InEllipse,
               Solid(Color{1.f, 1.f, 1.f, 1.f}));
        c.Fill(cx + side * hx * 0.62f, cy - hy * 0.05f, n * 0.04f, n * 0.025f, InEllipse,
               Solid(Color{1.f, 0.45f, 0.5f, 0.55f}));
    }
    c.Fill(
        cx, cy - hy * 0.1f, hx * 0.36f, hy * 0.2f,
        [](float u, float v) {
            // Keeps the lower part of a ring with an inner radius of about 0.67: (0, -0.8) gives r
            // = 0.64 and is painted, (0, -0.5) gives 0.25 and is not.
            const float r = u * u + v * v;
            return v < -0.05f && r <= 1.f && r >= 0.45f;
        },
        Solid(Color{0.35f, 0.12f, 0.1f, 1.f}));
    // A shine on the top left of the shell.
    c.Fill(cx - hx * 0.45f, cy + hy * 0.62f, hx * 0.16f, hy * 0.09f, InEllipse,
           Solid(Color{1.f, 1.f, 1.f, 0.6f}));
    return c.ToTexture(kMascot);
}

}  // namespace

void PaintSplashMascot() {
    // Remembers the last mascot without keeping it alive. The early return depends on the texture
    // still being in the library, so a dropped one is made again.
    static std::weak_ptr<engine::Texture2D> painted;
    if (StillInLibrary(painted)) return;
    // The painter is handed over as a function, not called here.
    std::shared_ptr<engine::Texture2D> mascot = LazyIcon(kMascot, kMascotSize, PaintMascot);
    AddIcon(mascot);
    painted = mascot;
}

engine::GameObject* BuildSplashLogo(engine::Transform* parent) {
    using content::UiBox;
    PaintSplashMascot();
    engine::GameObject* logo = UiBox("Logo", parent, {0.5f, 0.63f}, {1000.f, 900.f});
    engine::Transform* root = logo->transform();
    // A soft glow behind the mascot.
    content::UiImage(UiBox("Glow", root, {0.5f, 0.62f}, {820.f, 820.f}), "particle_soft",
                     Color{1.f, 0.84f, 0.3f, 0.35f});
    content::UiImage(UiBox("Mascot", root, {0.5f, 0.62f}, {560.f, 560.f}), kMascot);
    // The name in gold over a dark drop shadow.
    engine::GameObject* shadow = UiBox("NameShadow", root, {0.5f, 0.13f}, {1000.f, 200.f});
    // Same anchor and size as the gold name, moved 6 right and 10 down. It is created first so
    // that the gold text lies over it.
    content::RectOf(shadow)->SetAnchoredPosition({6.f, -10.f});
    content::UiLabel(shadow, "MORPHLET", 150, Color{0.03f, 0.04f, 0.1f, 0.9f});
    content::UiLabel(UiBox("Name", root, {0.5f, 0.13f}, {1000.f, 200.f}), "MORPHLET", 150, content::kGold);
    // The negative anchor puts the line just below the logo box, 27 units under its bottom edge.
    // The escaped bytes are the UTF-8 middle dot.
    content::UiLabel(UiBox("Tagline", root, {0.5f, -0.03f}, {1000.f, 80.f}),
                     "RUN  \xC2\xB7  MORPH  \xC2\xB7  WIN", 50, Color{1.f, 1.f, 1.f, 0.75f});
    return logo;
}

}  // namespace game
