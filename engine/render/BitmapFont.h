#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The built-in 5 × 7 pixel font for labels drawn into generated textures: A–Z, 0–9, space and
// + - × ! ? $ % . : / < > = ★ ♥ ✓ ▶. Lower-case letters draw as capitals, except 'x', which is
// the multiplication sign.
class BitmapFont {
public:
    static constexpr int kWidth = 5;
    static constexpr int kHeight = 7;
    static constexpr int kAdvance = kWidth + 1;

    // Seven rows from the top; bit 4 is the leftmost column. Null when the font lacks it.
    static const uint8_t* Glyph(char32_t codePoint);
    // Code points of UTF-8 text; bytes that do not decode become U+FFFD.
    static std::u32string Decode(std::string_view utf8);
    // Width in font pixels of `glyphs` glyphs set side by side.
    static int TextWidth(int glyphs) { return glyphs > 0 ? glyphs * kAdvance - 1 : 0; }
};

}  // namespace engine
