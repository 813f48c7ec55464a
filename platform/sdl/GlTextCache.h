#pragma once

#include <epoxy/gl.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace platform {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    int pixelSize = 32;
    bool bold = false;
    bool italic = false;
    int wrapWidth = 0;  // pixels; 0: break only at newlines
    TextAlign align = TextAlign::Center;
};

// A rendered block of text: white glyphs with coverage in alpha, rows top-down.
struct TextImage {
    GLuint texture = 0;
    int width = 0;
    int height = 0;
    int lastUsedFrame = 0;
};

// Text rendered with SDL2_ttf (DejaVu Sans) into textures. Each distinct text and style gets a
// texture of its own made once; a text that changes makes a new texture rather than rewriting
// one the GPU may still be reading, and textures left unused are released after a while.
class GlTextCache {
public:
    GlTextCache() = default;
    ~GlTextCache();
    GlTextCache(const GlTextCache&) = delete;
    GlTextCache& operator=(const GlTextCache&) = delete;

    bool Init();
    bool ready() const { return ready_; }
    // Null for empty text or when no font could be loaded.
    const TextImage* Get(const std::string& text, const TextStyle& style);
    // Distance between baselines of two lines, pixels (0 without a font).
    int LineSkip(int pixelSize, bool bold);
    // Width of the widest line and the number of lines `text` takes at `style`, wrapped the
    // way Get wraps it; for best-fit sizing without rendering.
    bool Measure(const std::string& text, const TextStyle& style, int& width, int& lines);
    void EndFrame(int maxIdleFrames = 90);
    void Clear();

    int renderCount() const { return renders_; }
    size_t size() const { return entries_.size(); }

    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr const char* kItalicFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
    static constexpr const char* kBoldItalicFont =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";

private:
    TTF_Font* Font(int pixelSize, bool bold, bool italic = false);
    void Evict(int maxIdleFrames);
    static std::string Key(const std::string& text, const TextStyle& style);

    std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts_;
    std::unordered_map<std::string, TextImage> entries_;
    std::unordered_map<std::string, std::pair<int, int>> measures_;  // width and lines by Key
    bool ready_ = false;
    bool ttfInitialised_ = false;
    bool loggedMissingFont_ = false;
    int frame_ = 0;
    int renders_ = 0;
};

}  // namespace platform
