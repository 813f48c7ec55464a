#include "platform/sdl/GlRenderer.h"

#include <epoxy/gl.h>

#include "engine/core/Debug.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"

namespace platform {

namespace {

// The sorting order of the canvas layer a widget is drawn in.
int LayerOrder(const engine::Graphic* g) {
    engine::Canvas* c = g ? g->canvas() : nullptr;
    while (c && !c->isRootCanvas() && !c->overrideSorting) {
        engine::GameObject* above = c->gameObject()->parent();
        engine::Canvas* outer = nullptr;
        for (engine::GameObject* o = above; o && !outer; o = o->parent())
            if (auto* oc = o->GetComponent<engine::Canvas>(); oc && oc->enabled()) outer = oc;
        if (!outer) break;
        c = outer;
    }
    return c ? c->sortingOrder : 0;
}

}  // namespace

size_t GlRenderer::BackdropItems(const engine::UiDrawList& ui) {
    // The list runs back to front by layer, so the backdrop is where it starts.
    size_t n = 0;
    for (const auto& item : ui.order) {
        const engine::Graphic* g = nullptr;
        if (item.kind == engine::UiDrawList::Kind::Quad) {
            if (item.index < ui.quads.size()) g = ui.quads[item.index].source.Get();
        } else if (item.index < ui.texts.size()) {
            g = ui.texts[item.index].source.Get();
        }
        if (LayerOrder(g) >= 0) break;
        ++n;
    }
    return n;
}

GlRenderer::~GlRenderer() = default;

bool GlRenderer::Init(bool gles, Antialiasing antialiasing) {
    textures_.Init();
    if (!text_.Init()) engine::Debug::LogWarning("renderer: no text rendering; texts are not drawn");
    if (!scene_.Init(gles, &textures_, &text_) || !ui_.Init(gles, &textures_, &text_)) {
        engine::Debug::LogError("renderer: shaders did not build");
        return false;
    }
    target_.Init(gles, antialiasing);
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
    fences_.WaitForSlot();
    target_.Begin(width_, height_);
    glViewport(0, 0, width_, height_);
    engine::Color bg = list.camera.valid ? list.camera.background : engine::Color::black();
    glClearColor(bg.r, bg.g, bg.b, 1.f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    poses_.BeginFrame();
    stats_.ui = {};
    const size_t backdrop = list.ui ? BackdropItems(*list.ui) : 0;
    if (backdrop > 0) {
        ui_.DrawBackdrop(*list.ui, width_, height_, backdrop);
        AddUiStats();
    }
    scene_.Draw(list);
    stats_.scene = scene_.stats();
    target_.Resolve();
    if (list.ui) {
        ui_.Draw(*list.ui, width_, height_, backdrop);
        AddUiStats();
    }
    EndFrame();
}

void GlRenderer::RenderUi(const engine::UiDrawList& ui) {
    if (!ready_ || width_ <= 0 || height_ <= 0) return;
    glViewport(0, 0, width_, height_);
    ui_.Draw(ui, width_, height_);
    stats_.ui = ui_.stats();
}

void GlRenderer::AddUiStats() {
    stats_.ui.quads += ui_.stats().quads;
    stats_.ui.texts += ui_.stats().texts;
    stats_.ui.drawCalls += ui_.stats().drawCalls;
}

void GlRenderer::EndFrame() {
    fences_.EndFrame();
    ++frames_;
    textures_.EndFrame();
    text_.EndFrame();
    stats_.textureUploads = textures_.uploadCount();
    stats_.textRenders = text_.renderCount();
}

}  // namespace platform
