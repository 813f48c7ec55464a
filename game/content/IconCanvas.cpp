/*
 * Paints small pictures on the CPU and puts them into the texture library. A shape is a yes-or-no
 * test and a paint is a colour function, both in coordinates where the shape's box runs from -1 to
 * 1; Fill maps pixels into that box, samples the shape and blends the result over what is already
 * there, so later calls cover earlier ones. ToTexture then turns the float colours into bytes.
 * LazyIcon and AddIcon let a picture be registered at once and painted when its pixels are needed.
 */
#include "game/content/IconCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureLibrary.h"

namespace game {

using engine::Color;

bool InEllipse(float u, float v) {
    return u * u + v * v <= 1.f;
}

bool InBox(float u, float v) {
    return std::fabs(u) <= 1.f && std::fabs(v) <= 1.f;
}

// Counts how many edges a ray from the point towards larger u crosses: an odd number means inside.
// The points are moved into the returned function, which can thus outlive the caller.
IconInside InPolygon(std::vector<engine::Vector2> points) {
    return [points = std::move(points)](float u, float v) {
        bool inside = false;
        // j trails i by one and starts at the last point, which closes the outline. With no points
        // the loop never runs and nothing is inside.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const engine::Vector2 a = points[i], b = points[j];
            // The uneven comparison counts a corner shared by two edges once, and skips horizontal
            // edges, which would divide by zero.
            if ((a.y > v) != (b.y > v) && u < (b.x - a.x) * (v - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    };
}

IconCanvas::IconCanvas(int size) : size_(size), px_(size_t(size) * size_t(size), Color::clear()) {}

void IconCanvas::Fill(float cx, float cy, float hx, float hy, const IconInside& inside,
                      const IconPaint& paint) {
    // An empty box draws nothing; the sizes are divisors below.
    if (hx <= 0.f || hy <= 0.f) return;
    // Clamping to the canvas lets a shape hang over the edge without writing outside the pixels.
    const int x0 = std::max(0, int(std::floor(cx - hx))), x1 = std::min(size_ - 1, int(std::ceil(cx + hx)));
    const int y0 = std::max(0, int(std::floor(cy - hy))), y1 = std::min(size_ - 1, int(std::ceil(cy + hy)));
    constexpr int kSamples = 3;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            float su = 0.f, sv = 0.f;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of a 3 by 3 grid: pixel 10 is tested at about
                    // 10.17, 10.5 and 10.83.
                    float u = (float(x) + (float(sx) + 0.5f) / kSamples - cx) / hx;
                    float v = (float(y) + (float(sy) + 0.5f) / kSamples - cy) / hy;
                    if (!inside(u, v)) continue;
                    ++hits;
                    su += u, sv += v;
                }
            if (hits == 0) continue;
            // The paint runs once per pixel, at the mean of the samples that hit, so an edge pixel
            // takes its colour from the part that is covered.
            const Color c = paint(su / float(hits), sv / float(hits));
            // Three hits of nine blend the colour in at a third of its own alpha, which smooths
            // the edge.
            Over(px_[size_t(y) * size_t(size_) + size_t(x)], c, float(hits) / float(kSamples * kSamples));
        }
}

void IconCanvas::Rim(float cx, float cy, float hx, float hy, const IconInside& inside, float px,
                     Color color) {
    // Grown about the centre: the shape's own test on coordinates shrunk towards it.
    const float gx = (hx + px) / hx, gy = (hy + px) / hy;
    Fill(
        cx, cy, hx + px, hy + px, [&](float u, float v) { return inside(u * gx, v * gy); },
        [color](float, float) { return color; });
}

std::shared_ptr<engine::Texture2D> IconCanvas::ToTexture(const std::string& name) const {
    auto tex = std::make_shared<engine::Texture2D>(size_, size_, name);
    std::vector<uint8_t>& out = tex->MutablePixels();
    // Clamped before scaling, so a value outside 0 to 1 cannot wrap around in the byte; 0.5
    // becomes 128.
    auto byte = [](float v) { return uint8_t(std::lround(engine::Mathf::Clamp01(v) * 255.f)); };
    for (size_t i = 0; i < px_.size(); ++i) {
        out[i * 4] = byte(px_[i].r), out[i * 4 + 1] = byte(px_[i].g);
        out[i * 4 + 2] = byte(px_[i].b), out[i * 4 + 3] = byte(px_[i].a);
    }
    return tex;
}

// Source-over blending for colours not multiplied by alpha. Dividing by the resulting alpha keeps
// the colour pure: white at half coverage over a clear pixel stays white with alpha 0.5, not grey.
void IconCanvas::Over(Color& dst, Color src, float coverage) {
    const float sa = src.a * coverage;
    const float oa = sa + dst.a * (1.f - sa);
    // With almost no alpha there is no colour to recover, and the division would blow up.
    if (oa <= 1e-6f) return;
    auto mix = [&](float s, float d) { return (s * sa + d * dst.a * (1.f - sa)) / oa; };
    dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), oa};
}

Color Shade(Color c, float factor) {
    return {std::min(1.f, c.r * factor), std::min(1.f, c.g * factor), std::min(1.f, c.b * factor), c.a};
}

Color Rounded(Color base, float u, float v) {
    // The centre gets 1.08, the top edge (0, 1) about 1.13 and the bottom edge (0, -1) about 0.89.
    const float light = 1.08f + 0.12f * v - 0.05f * u - 0.18f * std::max(0.f, u * u + v * v - 0.6f);
    return Shade(base, light);
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

IconPaint Solid(Color c) {
    return [c](float, float) { return c; };
}

IconPaint Lit(Color c) {
    return [c](float u, float v) { return Rounded(c, u, v); };
}

std::shared_ptr<engine::Texture2D> LazyIcon(std::string name, int size,
                                            std::function<std::shared_ptr<engine::Texture2D>()> paint) {
    return std::make_shared<engine::Texture2D>(size, size, std::move(name),
                                               [paint = std::move(paint)](std::vector<uint8_t>& rgba) {
                                                   // Takes over the painted picture's whole buffer, so
                                                   // paint must return a texture of the same size as
                                                   // this one. Its name is dropped with it.
                                                   rgba = std::move(paint()->MutablePixels());
                                               });
}

void AddIcon(std::shared_ptr<engine::Texture2D> texture) {
    // Copied first, because the texture is moved away in the next call and the name is still
    // needed to drop the sprite kept under it.
    const std::string name = texture->name();
    engine::TextureLibrary::Add(name, std::move(texture));
    engine::SpriteLibrary::Forget(name);
}

// A weak pointer that was never set, or whose texture is gone, fails at the lock, so the caller
// paints again.
bool StillInLibrary(const std::weak_ptr<engine::Texture2D>& painted) {
    const std::shared_ptr<engine::Texture2D> last = painted.lock();
    return last && engine::TextureLibrary::Has(last->name()) &&
           engine::TextureLibrary::Get(last->name()) == last;
}

}  // namespace game
