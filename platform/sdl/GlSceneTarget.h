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
class GlSceneTarget {
public:
    GlSceneTarget() = default;
    ~GlSceneTarget();
    GlSceneTarget(const GlSceneTarget&) = delete;
    GlSceneTarget& operator=(const GlSceneTarget&) = delete;

    bool Init(bool gles, Antialiasing mode);
    // Binds the framebuffer the scene goes into, sized `width` × `height`.
    void Begin(int width, int height);
    // Puts the scene into the window's framebuffer and leaves that bound. The edge filter
    // blends `tint` over the scene as it goes (by its alpha); the other modes ignore it.
    void Resolve(engine::Color tint = {0.f, 0.f, 0.f, 0.f});
    Antialiasing mode() const { return mode_; }

private:
    bool Allocate(int width, int height);
    void Release();

    Antialiasing mode_ = Antialiasing::Off;
    GlShader fxaa_;
    GLint fxaaScene_ = -1, fxaaTint_ = -1;
    GLuint emptyVao_ = 0;
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    bool bound_ = false;
    bool windowHasAlpha_ = true;
    bool canInvalidate_ = false;
    bool checkResolve_ = false;  // the first resolve after allocating says whether the driver takes it
};

}  // namespace platform
