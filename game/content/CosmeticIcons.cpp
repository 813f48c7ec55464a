/*
 * Paints square icons for skins and pets in plain 2D. PaintCosmeticIcons registers lazy icons in
 * the library, and their callbacks run PaintSkinIcon or PaintPetIcon later, when the pixels are
 * needed. Skins are painted straight onto a canvas as an egg with a pattern. Pets go through
 * PaintFrontView, which flattens the pieces with Project, fits them to the canvas and paints them
 * from back to front.
 */
#include "game/content/CosmeticIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Mathf.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureLibrary.h"
#include "game/content/FormModelBuilder.h"
#include "game/content/IconCanvas.h"
#include "game/content/PetModelBuilder.h"

namespace game {
namespace {

using engine::Color;

// ------------------------------------------------------------ skins

std::shared_ptr<engine::Texture2D> PaintSkinIcon(int id) {
    const int n = kCosmeticIconSize;
    IconCanvas canvas(n);
    const FormLook& egg = LookOf(TypeMorphlet::Egg);
    auto pattern = engine::TextureLibrary::Get(fmt::format("skin_{}", id));
    // Fractions of the 128 pixel side: the centre is at about (64, 60) and the half-sizes are
    // about 42 by 55 pixels.
    const float cx = n * 0.5f, cy = n * 0.47f, hx = n * 0.33f, hy = n * 0.43f;
    // An egg: a little narrower at the top.
    auto eggShape = [](float u, float v) {
        // Only the upper half narrows: at v = 0.5 the width factor is 0.94, while below the middle
        // it stays 1.
        const float w = 1.f - 0.12f * std::max(0.f, v);
        return (u / w) * (u / w) + v * v <= 1.f;
    };
    // The rim is the same shape grown by the outline width. It is painted first, so the body
    // covers all but its edge.
    canvas.Fill(cx, cy, hx + kIconOutlinePx, hy + kIconOutlinePx, eggShape,
                [](float, float) { return kIconOutline; });
    canvas.Fill(cx, cy, hx, hy, eggShape, [&](float u, float v) {
        // The texture wraps the egg as it wraps the sphere: half of it faces the viewer.
        const int tx = int((u * 0.25f + 0.5f) * float(pattern->width()) * 2.f) % pattern->width();
        // Across the egg one full texture width is read: with 64 columns, u = -1, 0 and 1 give
        // columns 32, 0 and 32, the remainder keeping the index in range. Rows run from 0 at v =
        // -1 to height - 1 at v = 1.
        const int ty = int((v * 0.5f + 0.5f) * float(pattern->height() - 1));
        const auto p = pattern->GetPixel(tx, ty);
        const Color skin{p.r / 255.f, p.g / 255.f, p.b / 255.f, 1.f};
        // The pattern is tinted by the egg's own main colour before the rounding is applied.
        return Rounded(Multiply(skin, egg.main), u, v);
    });
    // The egg's face patch, where the model has it.
    canvas.Fill(cx, cy + hy * 0.2f, hx * 0.46f, hy * 0.24f, InEllipse,
                [&](float u, float v) { return Rounded(egg.accent, u, v); });
    for (float side : {-1.f, 1.f})
        canvas.Fill(cx + side * hx * 0.2f, cy + hy * 0.24f, n * 0.035f, n * 0.05f, InEllipse,
                    [](float, float) {
                        return Color{0.1f, 0.1f, 0.14f, 1.f};
                    });
    return canvas.ToTexture(fmt::format("icon_skin_{}", id));
}

// ------------------------------------------------------------ pets

struct Flat {
    // Position and half-sizes are still in model units; PaintFrontView turns them into pixels.
    float cx, cy, hx, hy, z;
    engine::PrimitiveType type;
    Color color;
};

// The front view of a piece: centre, half-sizes and depth (nearer is larger z).
Flat Project(const PetPiece& piece) {
    using P = engine::PrimitiveType;
    // A cylinder with scale.y 0.5 therefore gets half-height 0.5, where a cube or sphere would get
    // 0.25.
    const bool tall = piece.type == P::Cylinder || piece.type == P::Capsule;  // two units high
    return {piece.position.x,
            piece.position.y,
            piece.scale.x * 0.5f,
            piece.scale.y * (tall ? 1.f : 0.5f),
            piece.position.z + piece.scale.z * 0.5f,
            piece.type,
            piece.color};
}

}  // namespace

std::shared_ptr<engine::Texture2D> PaintFrontView(const std::vector<PetPiece>& parts,
                                                  const std::string& name) {
    const int n = kCosmeticIconSize;
    std::vector<Flat> flats;
    for (const PetPiece& piece : parts)
        flats.push_back(Project(piece));
    // The bounds start inside out, so the first piece replaces all four.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Flat& f : flats) {
        minX = std::min(minX, f.cx - f.hx), maxX = std::max(maxX, f.cx + f.hx);
        minY = std::min(minY, f.cy - f.hy), maxY = std::max(maxY, f.cy + f.hy);
    }
    IconCanvas canvas(n);
    // With no pieces the bounds are still inside out and would give a meaningless scale, so the
    // untouched canvas is returned.
    if (flats.empty()) return canvas.ToTexture(name);
    const float margin = n * 0.08f;
    // One scale for both axes keeps the proportions. The margin is 10.24 pixels, so a model 2 wide
    // and 4 high gets 107.52 / 4 = 26.88 pixels per unit.
    const float scale = (float(n) - 2.f * margin) / std::max(maxX - minX, maxY - minY);
    // Moves the middle of the bounds to the middle of the picture: with x from -1 to 3 at 26.88
    // pixels per unit, ox is 37.12 and x = 1 lands on pixel 64.
    const float ox = float(n) * 0.5f - (minX + maxX) * 0.5f * scale;
    const float oy = float(n) * 0.5f - (minY + maxY) * 0.5f * scale;
    // Stable, so pieces at equal depth keep their list order and the later one is painted on top.
    std::stable_sort(flats.begin(), flats.end(), [](const Flat& a, const Flat& b) { return a.z < b.z; });
    auto shapeOf = [](engine::PrimitiveType type) -> IconInside {
        // Everything but a sphere gets a box silhouette, cylinders and capsules included.
        return type == engine::PrimitiveType::Sphere ? IconInside(InEllipse) : IconInside(InBox);
    };
    // One dark rim around the whole creature, then the pieces from back to front.
    for (const Flat& f : flats)
        canvas.Fill(ox + f.cx * scale, oy + f.cy * scale, f.hx * scale + kIconOutlinePx,
                    f.hy * scale + kIconOutlinePx, shapeOf(f.type),
                    [](float, float) { return kIconOutline; });
    // A second loop rather than one shared with the rims: otherwise the rim of a nearer piece
    // would cut dark lines across the pieces behind it.
    for (const Flat& f : flats) {
        const bool round = f.type == engine::PrimitiveType::Sphere;
        canvas.Fill(ox + f.cx * scale, oy + f.cy * scale, f.hx * scale, f.hy * scale, shapeOf(f.type),
                    [&](float u, float v) {
                        return round ? Rounded(f.color, u, v) : Shade(f.color, 1.02f + 0.08f * v);
                    });
    }
    return canvas.ToTexture(name);
}

namespace {

std::shared_ptr<engine::Texture2D> PaintPetIcon(int id) {
    return PaintFrontView(PetPiecesOf(id), fmt::format("icon_pet_{}", id));
}

}  // namespace

void PaintCosmeticIcons() {
    // Painted once: the library keeps them, unless someone cleared it meanwhile.
    static std::weak_ptr<engine::Texture2D> painted;
    // The weak pointer tracks the last pet icon without keeping it alive. That one icon answers
    // for the whole set, so it must be the last one added.
    if (StillInLibrary(painted)) return;
    for (int id = 0; id < kSkinCount; ++id)
        AddIcon(
            LazyIcon(fmt::format("icon_skin_{}", id), kCosmeticIconSize, [id] { return PaintSkinIcon(id); }));
    std::shared_ptr<engine::Texture2D> last;
    for (int id = 0; id < kPetCount; ++id) {
        // The id is captured by value because the callback runs after this loop has ended.
        last = LazyIcon(fmt::format("icon_pet_{}", id), kCosmeticIconSize, [id] { return PaintPetIcon(id); });
        AddIcon(last);
    }
    painted = last;
}

}  // namespace game
