/*
 * Gives the scene an off-screen framebuffer when it needs smoothing or drawing at reduced size,
 * then brings the result to the window. Init settles which modes the driver can do, Begin picks
 * the scene's size and binds the target, and Resolve blits, filters or scales it into framebuffer
 * 0. The two must be called in pairs around the scene's drawing; bound_ tells Resolve whether
 * Begin really redirected it. Buffers are remade only when the size or the need for a second
 * target changes. Failures lower mode_ instead of stopping the renderer, so callers should read
 * mode() for what is in effect.
 */
#include "platform/sdl/GlSceneTarget.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Debug.h"
#include "platform/sdl/GlShaders.h"

namespace platform {

namespace {

// Used for both the colour and the depth storage, since a framebuffer is complete only if its
// attachments have the same sample count.
constexpr int kSamples = 4;

// A colour texture the scene (or the edge filter) draws into and the next pass reads: texel by
// texel, or filtered when the scene is scaled up by a ratio that is no whole number.
GLuint ColourTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Filters read past the border texels; clamping keeps the opposite edge of the picture from
    // bleeding in.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

}  // namespace

void GlSceneTarget::SceneSize(int width, int height, int maxPixels, int* sceneWidth, int* sceneHeight) {
    *sceneWidth = width;
    *sceneHeight = height;
    // Worked out in double, as the product of two large ints could overflow.
    const double pixels = double(width) * double(height);
    if (maxPixels <= 0 || pixels <= double(maxPixels)) return;
    // Both sides shrink by the same factor, so the factor is the square root of the pixel ratio.
    // 1920 by 1080 with a limit of 518400 has a ratio of 0.25 and a scale of 0.5, giving 960 by
    // 540. Rounding down stays within the limit, and the floor of 1 keeps a very thin window from
    // losing a side.
    const double scale = std::sqrt(double(maxPixels) / pixels);
    *sceneWidth = std::max(1, int(double(width) * scale));
    *sceneHeight = std::max(1, int(double(height) * scale));
}

Antialiasing ParseAntialiasing(const std::string& text, Antialiasing fallback, bool* known) {
    std::string t = text;
    // Going through unsigned char matters: std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    Antialiasing mode = fallback;
    bool ok = true;
    if (t == "off")
        mode = Antialiasing::Off;
    else if (t == "msaa")
        mode = Antialiasing::Msaa4;
    else if (t == "fxaa")
        mode = Antialiasing::Fxaa;
    else
        ok = false;
    if (known) *known = ok;
    return mode;
}

// Returns the same words ParseAntialiasing accepts, so a mode survives being written out and read
// back.
const char* AntialiasingName(Antialiasing mode) {
    switch (mode) {
        case Antialiasing::Off:
            return "off";
        case Antialiasing::Msaa4:
            return "msaa";
        case Antialiasing::Fxaa:
            return "fxaa";
    }
    return "off";
}

GlSceneTarget::~GlSceneTarget() {
    Release();
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

// Returns true even if a mode cannot be had: the mode drops to Off with a warning and rendering
// goes on. Needs a current context.
bool GlSceneTarget::Init(bool gles, Antialiasing mode, int maxScenePixels) {
    mode_ = mode;
    maxScenePixels_ = maxScenePixels;
    // GL 3.3 core has no invalidation without the extension; ES 3.0 always has it.
    canInvalidate_ = gles || epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_ARB_invalidate_subdata");
    if (mode_ == Antialiasing::Msaa4) {
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        if (maxSamples < kSamples) {
            engine::Debug::LogWarning("renderer: no 4x multisampling here; edges are not smoothed");
            mode_ = Antialiasing::Off;
        }
        // Starts at 8 so that a failed query leaves the assumption that the window has alpha. The
        // result picks the multisampled colour format in Allocate.
        GLint alphaBits = 8;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, gles ? GL_BACK : GL_BACK_LEFT,
                                              GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits);
        // Reading the error also clears it; left pending, it would be taken for a failed blit by
        // the check in Resolve.
        glGetError();  // a window without a back buffer (tests) answers with an error: keep the guess
        windowHasAlpha_ = alphaBits > 0;
    }
    // Both variants are needed, because Upscale chooses between them by the ratio of the current
    // window size. If either fails, scaling is off altogether.
    canScale_ = upscale_[0].Build("upscale", shaders::kFxaaVertex, shaders::kUpscaleFragment, gles) &&
                upscale_[1].Build("upscale-whole", shaders::kFxaaVertex, shaders::kUpscaleFragment, gles,
                                  "#define WHOLE_RATIO 1\n");
    if (!canScale_ && maxScenePixels_ > 0)
        engine::Debug::LogWarning(
            "renderer: the scaling pass did not build; the scene is drawn at full size");
    // A core profile refuses to draw without a vertex array bound, even though the full-screen
    // triangles here read no attributes.
    if (!emptyVao_) glGenVertexArrays(1, &emptyVao_);
    if (mode_ == Antialiasing::Fxaa) {
        if (!fxaa_.Build("fxaa", shaders::kFxaaVertex, shaders::kFxaaFragment, gles)) {
            engine::Debug::LogWarning("renderer: the FXAA filter did not build; edges are not smoothed");
            mode_ = Antialiasing::Off;
        } else {
            fxaaScene_ = fxaa_.Uniform("uScene");
            fxaaTint_ = fxaa_.Uniform("uTint");
        }
    }
    return true;
}

// Replaces whatever buffers exist. On failure everything is released and framebuffer 0 is bound,
// so no half-built target remains. filtered asks for a second colour target, which needs no depth
// because only a full-screen pass writes it.
bool GlSceneTarget::Allocate(int width, int height, bool filtered) {
    Release();
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    if (mode_ == Antialiasing::Msaa4) {
        glGenRenderbuffers(1, &color_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        // A resolve needs the window's own format, which may have no alpha.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, windowHasAlpha_ ? GL_RGBA8 : GL_RGB8,
                                         width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, GL_DEPTH_COMPONENT24, width, height);
    } else {
        color_ = ColourTexture(width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete && filtered) {
        filtered_ = ColourTexture(width, height);
        glGenFramebuffers(1, &filteredFramebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, filteredFramebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, filtered_, 0);
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Release();
        return false;
    }
    width_ = width;
    height_ = height;
    // Whether the driver accepts the blit can depend on the new storage, so the next multisampled
    // resolve is checked again.
    checkResolve_ = true;
    return true;
}

void GlSceneTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (color_) {
        // The colour name is a renderbuffer under multisampling and a texture otherwise, and only
        // mode_ tells which. The mode must therefore not change while color_ is alive.
        if (mode_ == Antialiasing::Msaa4)
            glDeleteRenderbuffers(1, &color_);
        else
            glDeleteTextures(1, &color_);
    }
    if (filteredFramebuffer_) glDeleteFramebuffers(1, &filteredFramebuffer_);
    if (filtered_) glDeleteTextures(1, &filtered_);
    // Zeroed names make a second call harmless, and the zero size makes Begin allocate anew.
    framebuffer_ = color_ = depth_ = filteredFramebuffer_ = filtered_ = 0;
    width_ = height_ = 0;
}

void GlSceneTarget::Begin(int width, int height) {
    bound_ = false;
    windowWidth_ = width;
    windowHeight_ = height;
    const bool canScale = canScale_ && mode_ != Antialiasing::Msaa4;
    SceneSize(width, height, canScale ? maxScenePixels_ : 0, &sceneWidth_, &sceneHeight_);
    // The second target is needed only if the edge filter and the scaling both run; at full size
    // the filter writes straight to the window.
    const bool filtered = mode_ == Antialiasing::Fxaa && Scaled();
    // Off still goes through a buffer when the scene is scaled. Otherwise nothing is bound here,
    // and the window's framebuffer must already be current, as Resolve leaves it.
    if (mode_ != Antialiasing::Off || Scaled()) {
        const bool fits = sceneWidth_ == width_ && sceneHeight_ == height_ && filtered == (filtered_ != 0);
        if (fits || Allocate(sceneWidth_, sceneHeight_, filtered)) {
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
            bound_ = true;
        } else {
            engine::Debug::LogWarning(std::string("renderer: no framebuffer for ") + AntialiasingName(mode_) +
                                      (Scaled() ? " at a smaller size" : "") +
                                      "; the scene is drawn straight into the window");
            // Allocate has already released the buffers, so the mode may change. Clearing the
            // limit too keeps the next frames from retrying and warning each time.
            mode_ = Antialiasing::Off;
            maxScenePixels_ = 0;
            sceneWidth_ = width;
            sceneHeight_ = height;
        }
    }
    glViewport(0, 0, sceneWidth_, sceneHeight_);
}

void GlSceneTarget::Upscale(GLuint from) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth_, windowHeight_);
    // True only if both sides divide evenly by the same factor. 960 by 540 into 1920 by 1080 gives
    // 2 and 2, so pixels are repeated; 1280 by 720 leaves a remainder and is filtered. Resolve
    // calls this only when scaled, and SceneSize then gives sides of at least 1, so the divisions
    // hold.
    const bool whole = windowWidth_ % width_ == 0 && windowHeight_ % height_ == 0 &&
                       windowWidth_ / width_ == windowHeight_ / height_;
    const GlShader& program = upscale_[whole ? 1 : 0];
    program.Use();
    glUniform1i(program.Uniform("uScene"), 0);
    glUniform2f(program.Uniform("uWindow"), float(windowWidth_), float(windowHeight_));
    glBindTexture(GL_TEXTURE_2D, from);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlSceneTarget::Resolve(engine::Color tint) {
    if (!bound_) return;
    bound_ = false;
    const GLenum depth = GL_DEPTH_ATTACHMENT;
    if (mode_ == Antialiasing::Msaa4) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Source and target rectangles are equal because a multisampled blit cannot scale, which
        // is why Begin ignores the pixel limit in this mode.
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // Checked once per allocation, since asking for errors each frame can make the driver
        // wait.
        if (checkResolve_) {
            checkResolve_ = false;
            if (glGetError() != GL_NO_ERROR) {
                engine::Debug::LogWarning(
                    "renderer: the multisampled frame cannot be resolved; edges are not smoothed");
                glBindFramebuffer(GL_FRAMEBUFFER, 0);
                // Release must run before the mode changes, as it reads mode_ to delete the colour
                // buffer correctly. Later frames follow the Off path, which may still scale if a
                // limit is set.
                Release();
                mode_ = Antialiasing::Off;
                return;
            }
        }
        // The samples are done with: a tiled or software rasteriser need not keep them.
        const GLenum both[2] = {GL_COLOR_ATTACHMENT0, depth};
        // Has to come while the multisampled framebuffer is still bound for reading, and after the
        // blit, because it discards the contents.
        if (canInvalidate_) glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, both);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    // Only depth is given up here; the colour is about to be read as a texture.
    if (canInvalidate_) glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depth);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(emptyVao_);
    if (mode_ == Antialiasing::Fxaa) {
        // The viewport is still the scene's size from Begin, which fits either target: the second
        // buffer has that size, and so does the window when nothing is scaled.
        glBindFramebuffer(GL_FRAMEBUFFER, Scaled() ? filteredFramebuffer_ : 0);
        fxaa_.Use();
        glUniform1i(fxaaScene_, 0);
        glUniform4f(fxaaTint_, tint.r, tint.g, tint.b, std::clamp(tint.a, 0.f, 1.f));
        glBindTexture(GL_TEXTURE_2D, color_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    // Reads the filter's output if it ran, otherwise the scene itself. In Off mode this is the
    // only pass that reaches the window.
    if (Scaled()) Upscale(mode_ == Antialiasing::Fxaa ? filtered_ : color_);
    glBindVertexArray(0);
    // Keeps the scene's texture from staying bound for reading when the next frame draws into it.
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth_, windowHeight_);
}

}  // namespace platform
