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
#include "game/content/PetModelBuilder.h"

namespace game {
namespace {

using engine::Color;

// Shape membership in a box of half-size 1 around the origin, y up.
using Inside = std::function<bool(float u, float v)>;
// The colour at a point of the shape, u and v in -1 … 1.
using Paint = std::function<Color(float u, float v)>;

bool InEllipse(float u, float v) {
    return u * u + v * v <= 1.f;
}
bool InBox(float u, float v) {
    return std::fabs(u) <= 1.f && std::fabs(v) <= 1.f;
}

// A straight-alpha RGBA picture, row 0 at the bottom, painted with 3 × 3 samples per pixel.
class IconCanvas {
public:
    explicit IconCanvas(int size) : size_(size), px_(size_t(size) * size_t(size), Color::clear()) {}

    // Fills the shape centred on (cx, cy) with half-sizes (hx, hy), in pixels.
    void Fill(float cx, float cy, float hx, float hy, const Inside& inside, const Paint& paint) {
        if (hx <= 0.f || hy <= 0.f) return;
        const int x0 = std::max(0, int(std::floor(cx - hx))), x1 = std::min(size_ - 1, int(std::ceil(cx + hx)));
        const int y0 = std::max(0, int(std::floor(cy - hy))), y1 = std::min(size_ - 1, int(std::ceil(cy + hy)));
        constexpr int kSamples = 3;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                int hits = 0;
                float su = 0.f, sv = 0.f;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        float u = (float(x) + (float(sx) + 0.5f) / kSamples - cx) / hx;
                        float v = (float(y) + (float(sy) + 0.5f) / kSamples - cy) / hy;
                        if (!inside(u, v)) continue;
                        ++hits;
                        su += u, sv += v;
                    }
                if (hits == 0) continue;
                const Color c = paint(su / float(hits), sv / float(hits));
                Over(px_[size_t(y) * size_t(size_) + size_t(x)], c, float(hits) / float(kSamples * kSamples));
            }
    }

    std::shared_ptr<engine::Texture2D> ToTexture(const std::string& name) const {
        auto tex = std::make_shared<engine::Texture2D>(size_, size_, name);
        std::vector<uint8_t>& out = tex->MutablePixels();
        auto byte = [](float v) { return uint8_t(std::lround(engine::Mathf::Clamp01(v) * 255.f)); };
        for (size_t i = 0; i < px_.size(); ++i) {
            out[i * 4] = byte(px_[i].r), out[i * 4 + 1] = byte(px_[i].g);
            out[i * 4 + 2] = byte(px_[i].b), out[i * 4 + 3] = byte(px_[i].a);
        }
        return tex;
    }

private:
    static void Over(Color& dst, Color src, float coverage) {
        const float sa = src.a * coverage;
        const float oa = sa + dst.a * (1.f - sa);
        if (oa <= 1e-6f) return;
        auto mix = [&](float s, float d) { return (s * sa + d * dst.a * (1.f - sa)) / oa; };
        dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), oa};
    }

    int size_;
    std::vector<Color> px_;
};

Color Shade(Color c, float factor) {
    return {std::min(1.f, c.r * factor), std::min(1.f, c.g * factor), std::min(1.f, c.b * factor), c.a};
}

// Rounder look: lighter towards the top left, darker at the rim.
Color Rounded(Color base, float u, float v) {
    const float light = 1.08f + 0.12f * v - 0.05f * u - 0.18f * std::max(0.f, u * u + v * v - 0.6f);
    return Shade(base, light);
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

const Color kOutline{0.08f, 0.08f, 0.12f, 0.85f};
constexpr float kOutlinePx = 3.f;

// ------------------------------------------------------------ skins

std::shared_ptr<engine::Texture2D> PaintSkinIcon(int id) {
    const int n = kCosmeticIconSize;
    IconCanvas canvas(n);
    const FormLook& egg = LookOf(TypeMorphlet::Egg);
    auto pattern = engine::TextureLibrary::Get(fmt::format("skin_{}", id));
    const float cx = n * 0.5f, cy = n * 0.47f, hx = n * 0.33f, hy = n * 0.43f;
    // An egg: a little narrower at the top.
    auto eggShape = [](float u, float v) {
        const float w = 1.f - 0.12f * std::max(0.f, v);
        return (u / w) * (u / w) + v * v <= 1.f;
    };
    canvas.Fill(cx, cy, hx + kOutlinePx, hy + kOutlinePx, eggShape, [](float, float) { return kOutline; });
    canvas.Fill(cx, cy, hx, hy, eggShape, [&](float u, float v) {
        // The texture wraps the egg as it wraps the sphere: half of it faces the viewer.
        const int tx = int((u * 0.25f + 0.5f) * float(pattern->width()) * 2.f) % pattern->width();
        const int ty = int((v * 0.5f + 0.5f) * float(pattern->height() - 1));
        const auto p = pattern->GetPixel(tx, ty);
        const Color skin{p.r / 255.f, p.g / 255.f, p.b / 255.f, 1.f};
        return Rounded(Multiply(skin, egg.main), u, v);
    });
    // The egg's face patch, where the model has it.
    canvas.Fill(cx, cy + hy * 0.2f, hx * 0.46f, hy * 0.24f, InEllipse,
                [&](float u, float v) { return Rounded(egg.accent, u, v); });
    for (float side : {-1.f, 1.f})
        canvas.Fill(cx + side * hx * 0.2f, cy + hy * 0.24f, n * 0.035f, n * 0.05f, InEllipse,
                    [](float, float) { return Color{0.1f, 0.1f, 0.14f, 1.f}; });
    return canvas.ToTexture(fmt::format("icon_skin_{}", id));
}

// ------------------------------------------------------------ pets

struct Flat {
    float cx, cy, hx, hy, z;
    engine::PrimitiveType type;
    Color color;
};

// The front view of a piece: centre, half-sizes and depth (nearer is larger z).
Flat Project(const PetPiece& piece) {
    using P = engine::PrimitiveType;
    const bool tall = piece.type == P::Cylinder || piece.type == P::Capsule;  // two units high
    return {piece.position.x, piece.position.y, piece.scale.x * 0.5f, piece.scale.y * (tall ? 1.f : 0.5f),
            piece.position.z + piece.scale.z * 0.5f, piece.type, piece.color};
}

std::shared_ptr<engine::Texture2D> PaintPetIcon(int id) {
    const int n = kCosmeticIconSize;
    std::vector<Flat> flats;
    for (const PetPiece& piece : PetPiecesOf(id))
        flats.push_back(Project(piece));
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Flat& f : flats) {
        minX = std::min(minX, f.cx - f.hx), maxX = std::max(maxX, f.cx + f.hx);
        minY = std::min(minY, f.cy - f.hy), maxY = std::max(maxY, f.cy + f.hy);
    }
    IconCanvas canvas(n);
    if (flats.empty()) return canvas.ToTexture(fmt::format("icon_pet_{}", id));
    const float margin = n * 0.08f;
    const float scale = (float(n) - 2.f * margin) / std::max(maxX - minX, maxY - minY);
    const float ox = float(n) * 0.5f - (minX + maxX) * 0.5f * scale;
    const float oy = float(n) * 0.5f - (minY + maxY) * 0.5f * scale;
    std::stable_sort(flats.begin(), flats.end(), [](const Flat& a, const Flat& b) { return a.z < b.z; });
    auto shapeOf = [](engine::PrimitiveType type) -> Inside {
        return type == engine::PrimitiveType::Sphere ? Inside(InEllipse) : Inside(InBox);
    };
    // One dark rim around the whole creature, then the pieces from back to front.
    for (const Flat& f : flats)
        canvas.Fill(ox + f.cx * scale, oy + f.cy * scale, f.hx * scale + kOutlinePx, f.hy * scale + kOutlinePx,
                    shapeOf(f.type), [](float, float) { return kOutline; });
    for (const Flat& f : flats) {
        const bool round = f.type == engine::PrimitiveType::Sphere;
        canvas.Fill(ox + f.cx * scale, oy + f.cy * scale, f.hx * scale, f.hy * scale, shapeOf(f.type),
                    [&](float u, float v) {
                        return round ? Rounded(f.color, u, v) : Shade(f.color, 1.02f + 0.08f * v);
                    });
    }
    return canvas.ToTexture(fmt::format("icon_pet_{}", id));
}

void AddIcon(std::shared_ptr<engine::Texture2D> texture) {
    const std::string name = texture->name();
    engine::TextureLibrary::Add(name, std::move(texture));
    engine::SpriteLibrary::Forget(name);
}

}  // namespace

void PaintCosmeticIcons() {
    // Painted once: the library keeps them, unless someone cleared it meanwhile.
    static std::weak_ptr<engine::Texture2D> painted;
    if (auto last = painted.lock();
        last && engine::TextureLibrary::Has(last->name()) && engine::TextureLibrary::Get(last->name()) == last)
        return;
    for (int id = 0; id < kSkinCount; ++id)
        AddIcon(PaintSkinIcon(id));
    std::shared_ptr<engine::Texture2D> last;
    for (int id = 0; id < kPetCount; ++id) {
        last = PaintPetIcon(id);
        AddIcon(last);
    }
    painted = last;
}

}  // namespace game
