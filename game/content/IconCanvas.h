#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/Texture2D.h"

namespace game {

// Pictures the game paints itself (the icons of cosmetics and rewards), on a small canvas.

// Shape membership in a box of half-size 1 around the origin, y up.
using IconInside = std::function<bool(float u, float v)>;
// The colour at a point of the shape, u and v in -1 … 1.
using IconPaint = std::function<engine::Color(float u, float v)>;

bool InEllipse(float u, float v);
bool InBox(float u, float v);
// A polygon of points in the same -1 … 1 box (either winding).
IconInside InPolygon(std::vector<engine::Vector2> points);

// A straight-alpha RGBA picture, row 0 at the bottom, painted with 3 × 3 samples per pixel.
class IconCanvas {
public:
    explicit IconCanvas(int size);

    // Fills the shape centred on (cx, cy) with half-sizes (hx, hy), in pixels.
    void Fill(float cx, float cy, float hx, float hy, const IconInside& inside, const IconPaint& paint);
    // The same shape grown by `px` pixels all round, in one colour (outlines, shadows).
    void Rim(float cx, float cy, float hx, float hy, const IconInside& inside, float px, engine::Color color);

    std::shared_ptr<engine::Texture2D> ToTexture(const std::string& name) const;

private:
    static void Over(engine::Color& dst, engine::Color src, float coverage);

    int size_;
    std::vector<engine::Color> px_;
};

engine::Color Shade(engine::Color c, float factor);
// Rounder look: lighter towards the top left, darker at the rim.
engine::Color Rounded(engine::Color base, float u, float v);
engine::Color Multiply(engine::Color a, engine::Color b);
// Paints of one colour: flat, or with the rounder look.
IconPaint Solid(engine::Color c);
IconPaint Lit(engine::Color c);

inline const engine::Color kIconOutline{0.08f, 0.08f, 0.12f, 0.85f};
inline constexpr float kIconOutlinePx = 3.f;

// A size × size picture made now and painted by `paint` when its pixels are first read, so a
// headless run, which reads none, paints none.
std::shared_ptr<engine::Texture2D> LazyIcon(std::string name, int size,
                                            std::function<std::shared_ptr<engine::Texture2D>()> paint);
// Puts a painted picture into the texture library under its name, replacing any recipe's.
void AddIcon(std::shared_ptr<engine::Texture2D> texture);
// Whether a picture painted earlier is still the library's (nobody cleared or replaced it), so a
// set of pictures is painted once per process and again only after the library was emptied.
bool StillInLibrary(const std::weak_ptr<engine::Texture2D>& painted);

}  // namespace game
