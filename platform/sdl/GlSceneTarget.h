#pragma once

#include <epoxy/gl.h>

#include <string>

#include "engine/core/Color.h"
#include "platform/sdl/GlShader.h"

namespace platform {

enum class Antialiasing { Off, Msaa4, Fxaa };

// "off", "msaa" or "fxaa" (any case); anything else is `fallback`, and `known` says which.
Antialiasing ParseAntialiasing(const std::string& text, Antialiasing fallback, bool* known = nullptr);
const char* AntialiasingName(Antialiasing mode);

// Where the 3D scene is drawn before it reaches the window, so that its edges come out smooth:
// a 4× multisampled framebuffer resolved into the window's, or a plain one that a fast
// approximate edge filter (FXAA) copies into the window's. On two cores of software GL the
// filter costs about half of what multisampling does, and its cost does not grow with the scene. The UI is
// drawn afterwards straight into the window's framebuffer: its quads are screen-aligned and its texts already
// smooth. Off draws straight into the window. Falls back to off (with a warning) when the driver cannot make
// the buffers.
// Where a window has more pixels than `maxScenePixels` (a rasteriser on the CPU pays for every
// one), the scene is drawn at that many and scaled up as it reaches the window (each pixel
// repeated at a whole-number ratio, else filtered); the edge filter then runs at the scene's
// size, before the scaling. Multisampling is always drawn at the window's size (its resolve
// cannot scale).
class GlSceneTarget {
public:
    GlSceneTarget() = default;
    ~GlSceneTarget();
    GlSceneTarget(const GlSceneTarget&) = delete;
    GlSceneTarget& operator=(const GlSceneTarget&) = delete;

    // `maxScenePixels` 0: the scene is always drawn at the window's size.
    bool Init(bool gles, Antialiasing mode, int maxScenePixels = 0);
    // Binds the framebuffer the scene goes into, for a window `width` × `height`, and sets the
    // viewport to the scene's size.
    void Begin(int width, int height);
    // Puts the scene into the window's framebuffer and leaves that bound. The edge filter
    // blends `tint` over the scene as it goes (by its alpha); the other modes ignore it.
    void Resolve(engine::Color tint = {0.f, 0.f, 0.f, 0.f});
    Antialiasing mode() const { return mode_; }
    void SetMaxScenePixels(int pixels) { maxScenePixels_ = pixels; }
    // The size the scene was drawn at in the last frame.
    int sceneWidth() const { return sceneWidth_; }
    int sceneHeight() const { return sceneHeight_; }

    // The scene's size for a window `width` × `height`: the window's own, or the same shape
    // within `maxPixels` (0: no limit).
    static void SceneSize(int width, int height, int maxPixels, int* sceneWidth, int* sceneHeight);

private:
    bool Allocate(int width, int height, bool filtered);
    void Release();
    // Draws texture `from` (the buffers' size) over the whole window's framebuffer.
    void Upscale(GLuint from);
    bool Scaled() const { return sceneWidth_ != windowWidth_ || sceneHeight_ != windowHeight_; }

    Antialiasing mode_ = Antialiasing::Off;
    GlShader fxaa_;
    GLint fxaaScene_ = -1, fxaaTint_ = -1;
    GlShader upscale_[2];  // filtered; repeating pixels (a whole-number ratio)
    GLuint emptyVao_ = 0;
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    GLuint filteredFramebuffer_ = 0, filtered_ = 0;  // the edge filter's output when scaled
    int width_ = 0, height_ = 0;                     // of the buffers
    int sceneWidth_ = 0, sceneHeight_ = 0, windowWidth_ = 0, windowHeight_ = 0;
    int maxScenePixels_ = 0;
    bool bound_ = false;
    bool windowHasAlpha_ = true;
    bool canInvalidate_ = false;
    bool canScale_ = false;
    bool checkResolve_ = false;  // the first resolve after allocating says whether the driver takes it
};

}  // namespace platform
