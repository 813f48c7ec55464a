#include "engine/render/TextureRecipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Vector.h"
#include "engine/render/BitmapFont.h"

namespace engine {
namespace {

using json = nlohmann::json;

bool ReadColor(const json& j, Color& out) {
    if (!j.is_string()) return false;
    return Color::TryParseHtml(j.get_ref<const std::string&>().c_str(), out);
}

// Optional colour field: absent keeps `out`; present but bad is an error.
bool ReadOptionalColor(const json& entry, const char* key, Color& out, std::string& error) {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (ReadColor(*it, out)) return true;
    error = fmt::format("bad colour in \"{}\" (want \"#RRGGBB\" or \"#RRGGBBAA\")", key);
    return false;
}

bool ReadNumber(const json& entry, const char* key, float& out, std::string& error) {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_number()) {
        error = fmt::format("\"{}\" must be a number", key);
        return false;
    }
    out = it->get<float>();
    return true;
}

struct Rgba8 {
    uint8_t r, g, b, a;
};

uint8_t ToByte(float v) {
    return uint8_t(std::lround(Mathf::Clamp01(v) * 255.f));
}
Rgba8 ToBytes(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Straight-alpha "over": src with `coverage` on top of dst.
Color Over(Color dst, Color src, float coverage) {
    float sa = src.a * coverage;
    float oa = sa + dst.a * (1.f - sa);
    if (oa <= 1e-6f) return Color::clear();
    auto mix = [&](float s, float d) { return (s * sa + d * dst.a * (1.f - sa)) / oa; };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), oa};
}

Color GradientAt(const std::vector<Color>& stops, float t) {
    t = Mathf::Clamp01(t);
    float scaled = t * float(stops.size() - 1);
    size_t i = std::min(size_t(scaled), stops.size() - 2);
    return Color::Lerp(stops[i], stops[i + 1], scaled - float(i));
}

// Shape membership in a box of half-size 1 around the origin, y up.
bool InsideShape(TextureRecipe::Shape shape, float x, float y) {
    switch (shape) {
        case TextureRecipe::Shape::None:
            return false;
        case TextureRecipe::Shape::Square:
            return std::fabs(x) <= 1.f && std::fabs(y) <= 1.f;
        case TextureRecipe::Shape::Circle:
            return x * x + y * y <= 1.f;
        case TextureRecipe::Shape::Diamond:
            return std::fabs(x) + std::fabs(y) <= 1.f;
        case TextureRecipe::Shape::Rounded: {
            const float rc = 0.35f;
            float qx = std::max(std::fabs(x) - (1.f - rc), 0.f);
            float qy = std::max(std::fabs(y) - (1.f - rc), 0.f);
            return std::fabs(x) <= 1.f && std::fabs(y) <= 1.f && qx * qx + qy * qy <= rc * rc;
        }
        case TextureRecipe::Shape::Star: {
            // Five points, one straight up; crossing test against the ten-sided outline.
            static const auto outline = [] {
                std::array<Vector2, 10> v{};
                for (int k = 0; k < 10; ++k) {
                    float a = Mathf::PI * 0.5f + float(k) * Mathf::PI / 5.f;
                    float r = (k % 2 == 0) ? 1.f : 0.45f;
                    v[size_t(k)] = {r * std::cos(a), r * std::sin(a) - 0.06f};
                }
                return v;
            }();
            bool in = false;
            for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
                const Vector2 &a = outline[i], &b = outline[j];
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
            }
            return in;
        }
    }
    return false;
}

void PaintShape(const TextureRecipe& r, std::vector<Color>& px) {
    if (r.shape == TextureRecipe::Shape::None) return;
    const int w = r.width, h = r.height;
    const float half = float(std::min(w, h)) * 0.5f;
    const float cx = float(w) * 0.5f, cy = float(h) * 0.5f;
    const float inner = 1.f - Mathf::Clamp(r.borderWidth, 0.f, 0.5f);
    const bool hasBorder = r.borderWidth > 0.f && r.border.a > 0.f;
    const Color fill = r.colors.empty() ? Color::white() : r.colors[0];
    constexpr int kSamples = 3;  // per axis, for smooth edges
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int inShape = 0, inFill = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    float u = (float(x) + (float(sx) + 0.5f) / kSamples - cx) / half;
                    float v = (float(y) + (float(sy) + 0.5f) / kSamples - cy) / half;
                    if (!InsideShape(r.shape, u, v)) continue;
                    ++inShape;
                    if (!hasBorder || InsideShape(r.shape, u / inner, v / inner)) ++inFill;
                }
            }
            if (inShape == 0) continue;
            const float total = float(kSamples * kSamples);
            Color& c = px[size_t(y) * size_t(w) + size_t(x)];
            if (hasBorder) c = Over(c, r.border, float(inShape - inFill) / total);
            c = Over(c, fill, float(inFill) / total);
        }
    }
}

void PaintText(const TextureRecipe& r, std::vector<Color>& px) {
    std::u32string glyphs = BitmapFont::Decode(r.text);
    if (glyphs.empty()) return;
    const int w = r.width, h = r.height;
    // Text sits inside the shape, or across the whole image when there is none.
    const bool bare = r.shape == TextureRecipe::Shape::None;
    const int boxW = bare ? w : std::min(w, h), boxH = bare ? h : std::min(w, h);
    const int textW = BitmapFont::TextWidth(int(glyphs.size()));
    // Whole-pixel scale keeps the glyphs crisp; shrink to fit the width.
    int scale =
        std::max(1, int(std::floor(float(boxH) * Mathf::Clamp01(r.textHeight) / BitmapFont::kHeight)));
    while (scale > 1 && textW * scale > boxW * 9 / 10)
        --scale;
    const int x0 = (w - textW * scale) / 2;
    const int y0 = (h - BitmapFont::kHeight * scale) / 2;
    for (size_t g = 0; g < glyphs.size(); ++g) {
        const uint8_t* rows = BitmapFont::Glyph(glyphs[g]);
        if (!rows) rows = BitmapFont::Glyph(U'?');
        for (int row = 0; row < BitmapFont::kHeight; ++row) {
            for (int col = 0; col < BitmapFont::kWidth; ++col) {
                if (!(rows[row] & (1u << (4 - col)))) continue;
                // Font rows run top-down; texture rows bottom-up.
                int px0 = x0 + (int(g) * BitmapFont::kAdvance + col) * scale;
                int py0 = y0 + (BitmapFont::kHeight - 1 - row) * scale;
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx) {
                        int x = px0 + dx, y = py0 + dy;
                        if (x < 0 || y < 0 || x >= w || y >= h) continue;
                        Color& c = px[size_t(y) * size_t(w) + size_t(x)];
                        c = Over(c, r.textColor, 1.f);
                    }
            }
        }
    }
}

}  // namespace

std::optional<TextureRecipe> TextureRecipe::Parse(const json& entry, std::string& error) {
    if (!entry.is_object()) {
        error = "entry is not an object";
        return std::nullopt;
    }
    TextureRecipe r;
    auto name = entry.find("name");
    if (name == entry.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
        error = "entry has no \"name\"";
        return std::nullopt;
    }
    r.name = name->get<std::string>();

    auto kind = entry.find("kind");
    std::string kindText = kind != entry.end() && kind->is_string() ? kind->get<std::string>() : "";
    if (kindText == "solid")
        r.kind = Kind::Solid;
    else if (kindText == "gradient")
        r.kind = Kind::Gradient;
    else if (kindText == "stripes")
        r.kind = Kind::Stripes;
    else if (kindText == "checker")
        r.kind = Kind::Checker;
    else if (kindText == "glyph" || kindText == "shape")
        r.kind = Kind::Glyph;
    else {
        error = fmt::format("unknown kind \"{}\"", kindText);
        return std::nullopt;
    }

    if (auto size = entry.find("size"); size != entry.end()) {
        if (size->is_number_integer()) {
            r.width = r.height = size->get<int>();
        } else if (size->is_array() && size->size() == 2 && (*size)[0].is_number_integer() &&
                   (*size)[1].is_number_integer()) {
            r.width = (*size)[0].get<int>();
            r.height = (*size)[1].get<int>();
        } else {
            error = "\"size\" must be n or [w, h]";
            return std::nullopt;
        }
    } else if (r.kind == Kind::Solid) {
        r.width = r.height = 4;
    }
    if (r.width < 1 || r.height < 1 || r.width > kMaxSize || r.height > kMaxSize) {
        error = fmt::format("size {}x{} is outside 1..{}", r.width, r.height, kMaxSize);
        return std::nullopt;
    }

    // Colours: "colors" list, or "from"/"to", or "color".
    if (auto list = entry.find("colors"); list != entry.end()) {
        if (!list->is_array()) {
            error = "\"colors\" must be a list";
            return std::nullopt;
        }
        for (const auto& c : *list) {
            Color parsed;
            if (!ReadColor(c, parsed)) {
                error = "bad colour in \"colors\"";
                return std::nullopt;
            }
            r.colors.push_back(parsed);
        }
    } else if (entry.contains("from") || entry.contains("to")) {
        Color from, to;
        if (!ReadColor(entry.value("from", json()), from) || !ReadColor(entry.value("to", json()), to)) {
            error = "\"from\" and \"to\" must both be colours";
            return std::nullopt;
        }
        r.colors = {from, to};
    } else if (entry.contains("color")) {
        Color c;
        if (!ReadColor(entry["color"], c)) {
            error = "bad colour in \"color\"";
            return std::nullopt;
        }
        r.colors = {c};
    }
    size_t needed = r.kind == Kind::Solid || r.kind == Kind::Glyph ? 1 : 2;
    if (r.colors.size() < needed && !(r.kind == Kind::Glyph && r.colors.empty())) {
        error = fmt::format("needs at least {} colour(s)", needed);
        return std::nullopt;
    }
    if (r.kind == Kind::Checker && r.colors.size() != 2) {
        error = "a checker needs exactly 2 colours";
        return std::nullopt;
    }

    if (auto dir = entry.find("direction"); dir != entry.end()) {
        std::string d = dir->is_string() ? dir->get<std::string>() : "";
        if (d == "horizontal")
            r.direction = Direction::Horizontal;
        else if (d == "vertical")
            r.direction = Direction::Vertical;
        else if (d == "diagonal")
            r.direction = Direction::Diagonal;
        else if (d == "radial" && r.kind == Kind::Gradient)
            r.direction = Direction::Radial;
        else {
            error = fmt::format("unknown direction \"{}\"", d);
            return std::nullopt;
        }
    }
    float band = float(r.band);
    if (!ReadNumber(entry, r.kind == Kind::Checker ? "cell" : "width", band, error)) return std::nullopt;
    r.band = std::max(1, int(band));

    if (r.kind == Kind::Glyph) {
        if (auto shape = entry.find("shape"); shape != entry.end()) {
            std::string s = shape->is_string() ? shape->get<std::string>() : "";
            if (s == "circle")
                r.shape = Shape::Circle;
            else if (s == "rounded")
                r.shape = Shape::Rounded;
            else if (s == "square")
                r.shape = Shape::Square;
            else if (s == "diamond")
                r.shape = Shape::Diamond;
            else if (s == "star")
                r.shape = Shape::Star;
            else if (s == "none")
                r.shape = Shape::None;
            else {
                error = fmt::format("unknown shape \"{}\"", s);
                return std::nullopt;
            }
        }
        if (!ReadOptionalColor(entry, "background", r.background, error)) return std::nullopt;
        if (!ReadOptionalColor(entry, "border", r.border, error)) return std::nullopt;
        if (!ReadOptionalColor(entry, "textColor", r.textColor, error)) return std::nullopt;
        if (!ReadNumber(entry, "borderWidth", r.borderWidth, error)) return std::nullopt;
        if (!ReadNumber(entry, "textHeight", r.textHeight, error)) return std::nullopt;
        if (auto text = entry.find("text"); text != entry.end()) {
            if (!text->is_string()) {
                error = "\"text\" must be a string";
                return std::nullopt;
            }
            r.text = text->get<std::string>();
        }
    }
    return r;
}

std::shared_ptr<Texture2D> TextureRecipe::Generate() const {
    const int w = width, h = height;
    std::vector<Color> px(size_t(w) * size_t(h), Color::clear());
    auto at = [&](int x, int y) -> Color& { return px[size_t(y) * size_t(w) + size_t(x)]; };
    auto frac = [](int i, int n) { return n > 1 ? float(i) / float(n - 1) : 0.f; };

    switch (kind) {
        case Kind::Solid:
            std::fill(px.begin(), px.end(), colors[0]);
            break;
        case Kind::Gradient:
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    float t = 0.f;
                    switch (direction) {
                        case Direction::Horizontal:
                            t = frac(x, w);
                            break;
                        case Direction::Vertical:
                            t = frac(y, h);
                            break;
                        case Direction::Diagonal:
                            t = (frac(x, w) + frac(y, h)) * 0.5f;
                            break;
                        case Direction::Radial: {
                            float dx = float(x) + 0.5f - float(w) * 0.5f,
                                  dy = float(y) + 0.5f - float(h) * 0.5f;
                            t = std::sqrt(dx * dx + dy * dy) / (float(std::min(w, h)) * 0.5f);
                            break;
                        }
                    }
                    at(x, y) = GradientAt(colors, t);
                }
            break;
        case Kind::Stripes:
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    int along = direction == Direction::Horizontal ? y
                                : direction == Direction::Vertical ? x
                                                                   : x + y;
                    at(x, y) = colors[size_t(along / band) % colors.size()];
                }
            break;
        case Kind::Checker:
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    at(x, y) = colors[size_t((x / band + y / band) % 2)];
            break;
        case Kind::Glyph:
            std::fill(px.begin(), px.end(), background);
            PaintShape(*this, px);
            PaintText(*this, px);
            break;
    }

    auto tex = std::make_shared<Texture2D>(w, h, name);
    std::vector<uint8_t>& out = tex->MutablePixels();
    for (size_t i = 0; i < px.size(); ++i) {
        Rgba8 b = ToBytes(px[i]);
        out[i * 4] = b.r, out[i * 4 + 1] = b.g, out[i * 4 + 2] = b.b, out[i * 4 + 3] = b.a;
    }
    return tex;
}

}  // namespace engine
