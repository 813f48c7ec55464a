#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/UiDrawList.h"
#include "platform/sdl/GlShader.h"

namespace platform {

class GlTextureCache;
class GlTextCache;

struct UiPassStats {
    int quads = 0;
    int texts = 0;
    int drawCalls = 0;
};

// The UI canvas over the scene, back to front: images (filled horizontally, vertically or
// radially), plain rectangles, raw images and texts. A held button is drawn a little smaller
// (the widget's pressed tint already darkens it). Colours arrive with the canvas groups'
// alpha already applied.
class GlUiPass {
public:
    GlUiPass() = default;
    ~GlUiPass();

    bool Init(bool gles, GlTextureCache* textures, GlTextCache* texts);
    // Draws the items of `list.order` from `first` on, over whatever is there.
    void Draw(const engine::UiDrawList& list, int screenWidth, int screenHeight, size_t first = 0);
    // Draws the first `count` items of `list.order` before the scene, over the cleared frame.
    // A screen-aligned picture whose rows are each one colour (a sky gradient) is drawn as a few
    // colour bands: no texture lookups, no blending when it is opaque and no depth test, which
    // is what a full-screen picture costs software GL. (Drawn after the opaque scenery at the
    // far plane, depth-tested, it cost several times more there.) `pixelScale`: framebuffer
    // pixels per screen pixel, below 1 when the scene is drawn smaller than the window.
    void DrawBackdrop(const engine::UiDrawList& list, int screenWidth, int screenHeight, size_t count,
                      float pixelScale = 1.f);
    const UiPassStats& stats() const { return stats_; }

    // How much smaller a pressed widget is drawn, about its centre.
    static constexpr float kPressedScale = 0.94f;

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a, lx, ly, fillMode, fillAmount, fillOrigin, fillClockwise;
    };
    struct Run {
        GLuint texture;
        bool untextured;
        bool radial;
        bool clipped;
        engine::Rect clip;
        size_t first;
        int count;
    };

    void DrawItems(const engine::UiDrawList& list, int screenWidth, int screenHeight, size_t first,
                   size_t last, bool backdrop, float pixelScale);
    void AddQuad(const engine::UiQuad& q);
    // False when `q` is not a screen-aligned gradient; then it is drawn as a plain quad.
    bool AddGradient(const engine::UiQuad& q);
    // Where each row of `texture` is one colour: the colour along v (bottom 0, top 1) as
    // knots to interpolate between, as few as keep every row within a step of 8-bit colour.
    // Empty when some row is not one colour.
    struct Knot {
        float v;
        engine::Color color;
    };
    const std::vector<Knot>& GradientKnots(const engine::Texture2D& texture);
    void EmitBand(float x0, float x1, float y0, float y1, engine::Color c0, engine::Color c1, bool clipped,
                  const engine::Rect& clip);
    void AddText(const engine::UiText& t);
    // Corners bl, tl, tr, br; (u0, v0)-(u1, v1) is the part of the quad to draw, in its own
    // 0..1 space; uv maps that space onto the texture.
    void Emit(const engine::Vector2 corners[4], float u0, float v0, float u1, float v1,
              const engine::Rect& uv, bool flipV, engine::Color color, const float fill[4], GLuint texture,
              bool clipped, const engine::Rect& clip);
    int BestFitSize(const engine::UiText& t, int wrapWidth);

    struct Program {
        GlShader shader;
        GLint screen = -1, tex = -1;
    };
    static bool BuildProgram(Program& p, const char* name, bool gles, const char* defines);

    Program plain_, radial_, untextured_;
    GLuint vao_ = 0, vbo_ = 0;
    GlTextureCache* textures_ = nullptr;
    GlTextCache* texts_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    std::unordered_map<std::string, int> bestFit_;
    struct Gradient {
        uint64_t version = 0;
        std::vector<Knot> knots;
    };
    std::unordered_map<uint64_t, Gradient> gradients_;  // by texture uid
    bool opaque_ = true;                                // every item added since the last clear
    UiPassStats stats_;
    bool ready_ = false;
};

}  // namespace platform
