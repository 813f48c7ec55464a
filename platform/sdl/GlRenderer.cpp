#include "platform/sdl/GlRenderer.h"

#include <epoxy/gl.h>

#include "engine/core/Debug.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiDrawList.h"

namespace platform {

GlRenderer::~GlRenderer() = default;

bool GlRenderer::Init(bool gles) {
    textures_.Init();
    if (!text_.Init()) engine::Debug::LogWarning("renderer: no text rendering; texts are not drawn");
    if (!scene_.Init(gles, &textures_, &text_) || !ui_.Init(gles, &textures_, &text_)) {
        engine::Debug::LogError("renderer: shaders did not build");
        return false;
    }
    scene_.SetPoseLookup([this](uint32_t id) { return animate_ ? poses_.Lookup(id) : nullptr; });
    ready_ = true;
    return true;
}

void GlRenderer::SetViewport(int width, int height) {
    width_ = width;
    height_ = height;
}

void GlRenderer::Render(const engine::DrawList& list) {
    if (!ready_ || width_ <= 0 || height_ <= 0) return;
    glViewport(0, 0, width_, height_);
    engine::Color bg = list.camera.valid ? list.camera.background : engine::Color::black();
    glClearColor(bg.r, bg.g, bg.b, 1.f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    poses_.BeginFrame();
    scene_.Draw(list);
    stats_.scene = scene_.stats();
    if (list.ui) {
        ui_.Draw(*list.ui, width_, height_);
        stats_.ui = ui_.stats();
    } else {
        stats_.ui = {};
    }
    EndFrame();
}

void GlRenderer::RenderUi(const engine::UiDrawList& ui) {
    if (!ready_ || width_ <= 0 || height_ <= 0) return;
    glViewport(0, 0, width_, height_);
    ui_.Draw(ui, width_, height_);
    stats_.ui = ui_.stats();
}

void GlRenderer::EndFrame() {
    ++frames_;
    textures_.EndFrame();
    text_.EndFrame();
    stats_.textureUploads = textures_.uploadCount();
    stats_.textRenders = text_.renderCount();
}

}  // namespace platform
