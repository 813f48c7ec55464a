#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

// How to paint one generated texture. JSON form (colours are "#RRGGBB" or "#RRGGBBAA"):
//   {"name": "n", "kind": "solid",    "size": [w, h] or n, "color": c}
//   {"name": "n", "kind": "gradient", "colors": [c0, c1, ...] (or "from", "to"),
//                 "direction": "vertical" (bottom to top) | "horizontal" (left to right)
//                            | "diagonal" | "radial" (centre outwards)}
//   {"name": "n", "kind": "stripes",  "colors": [c0, c1, ...], "width": px,
//                 "direction": "horizontal" | "vertical" | "diagonal"}
//   {"name": "n", "kind": "checker",  "colors": [c0, c1], "cell": px}
//   {"name": "n", "kind": "glyph",    "shape": "circle" | "rounded" | "square" | "diamond"
//                                              | "star" | "none", "color": shape colour,
//                 "background": c, "border": c, "borderWidth": 0…0.5 of the shape,
//                 "text": "$" (drawn in the built-in font), "textColor": c,
//                 "textHeight": 0…1 of the shape}
// "shape" is another name for the glyph kind, for shapes without text.
struct TextureRecipe {
    enum class Kind { Solid, Gradient, Stripes, Checker, Glyph };
    enum class Direction { Horizontal, Vertical, Diagonal, Radial };
    enum class Shape { None, Square, Circle, Rounded, Diamond, Star };

    std::string name;
    Kind kind = Kind::Solid;
    int width = 64;
    int height = 64;
    std::vector<Color> colors;
    Direction direction = Direction::Vertical;
    int band = 8;  // stripe width or checker cell, pixels
    Shape shape = Shape::Circle;
    Color background = Color::clear();
    Color border = Color::clear();
    float borderWidth = 0.f;
    std::string text;
    Color textColor = Color::white();
    float textHeight = 0.5f;

    static constexpr int kMaxSize = 1024;

    // Null with `error` set when the entry is not a usable recipe.
    static std::optional<TextureRecipe> Parse(const nlohmann::json& entry, std::string& error);
    std::shared_ptr<Texture2D> Generate() const;
};

}  // namespace engine
