/*
 * Draws a frame in a fixed order: backdrop canvases, scene, resolve of the scene target, then the
 * remaining UI. An index into the UI list's order splits it: items before it go under the scene,
 * and one plain full-screen colour right after them may be folded into the resolve. Nothing is
 * drawn until Init has succeeded and SetViewport has given a positive size. The scene and UI
 * passes share the texture and text caches.
 */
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
    // A nested canvas without its own sorting takes the order of the nearest enabled canvas above:
    // order 5 inside a root of order -10 counts as -10.
    while (c && !c->isRootCanvas() && !c->overrideSorting) {
        engine::GameObject* above = c->gameObject()->parent();
        engine::Canvas* outer = nullptr;
        for (engine::GameObject* o = above; o && !outer; o = o->parent())
            if (auto* oc = o->GetComponent<engine::Canvas>(); oc && oc->enabled()) outer = oc;
        if (!outer) break;
        c = outer;
    }
    // No graphic or no canvas counts as 0, which is not backdrop.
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
        // Orders -10, -10, 0, -5 give 2: the count ends at the first item that is not below zero.
        if (LayerOrder(g) >= 0) break;
        ++n;
    }
    return n;
}

bool GlRenderer::ScreenTint(const engine::UiDrawList& ui, size_t at, int width, int height,
                            engine::Color* tint) {
    if (at >= ui.order.size() || ui.order[at].kind != engine::UiDrawList::Kind::Quad) return false;
    if (ui.order[at].index >= ui.quads.size()) return false;
    const engine::UiQuad& q = ui.quads[ui.order[at].index];
    const bool whole = q.type != engine::Image::Type::Filled || q.fillAmount >= 1.f;
    if (q.texture || q.sprite || q.clipped || q.pressed || !whole) return false;
    const auto& c = q.corners;
    const float lo = 0.5f;  // within half a pixel of the screen's edges
    // Corners 0 and 1 must reach the left edge, 2 and 3 the right; at width 1920 that means x of
    // 1919.5 or more.
    const bool covers = c[0].x <= lo && c[1].x <= lo && c[2].x >= float(width) - lo &&
                        c[3].x >= float(width) - lo && c[0].y <= lo && c[3].y <= lo &&
                        c[1].y >= float(height) - lo && c[2].y >= float(height) - lo;
    if (!covers) return false;
    *tint = q.color;
    return true;
}

GlRenderer::~GlRenderer() = default;

bool GlRenderer::Init(bool gles, Antialiasing antialiasing, int maxScenePixels) {
    textures_.Init();
    // Missing text is survivable; a failed shader build leaves ready_ false, so later draws return
    // early.
    if (!text_.Init()) engine::Debug::LogWarning("renderer: no text rendering; texts are not drawn");
    if (!scene_.Init(gles, &textures_, &text_) || !ui_.Init(gles, &textures_, &text_)) {
        engine::Debug::LogError("renderer: shaders did not build");
        return false;
    }
    target_.Init(gles, antialiasing, maxScenePixels);
    // The flag is read at each lookup, so SetAnimatedPoses works at any time. The lambda holds
    // this renderer's address.
    scene_.SetPoseLookup([this](uint32_t id) { return animate_ ? poses_.Lookup(id) : nullptr; });
    ready_ = true;
    return true;
}

void GlRenderer::SetViewport(int width, int height) {
    width_ = width;
    height_ = height;
}

void GlRenderer::Render(const engine::DrawList& list) {
    // A zero width would also break the scale division below.
    if (!ready_ || width_ <= 0 || height_ <= 0) return;
    fences_.WaitForSlot();
    target_.Begin(width_, height_);  // and the viewport: the scene's size
    engine::Color bg = list.camera.valid ? list.camera.background : engine::Color::black();
    glClearColor(bg.r, bg.g, bg.b, 1.f);
    // glClear obeys the depth mask, so with depth writes left off the old depth would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    poses_.BeginFrame();
    stats_.ui = {};
    const size_t backdrop = list.ui ? BackdropItems(*list.ui) : 0;
    if (backdrop > 0) {
        // The last argument is scene width over window width: 960 in a 1920 window gives 0.5.
        ui_.DrawBackdrop(*list.ui, width_, height_, backdrop, float(target_.sceneWidth()) / float(width_));
        AddUiStats();
    }
    scene_.Draw(list);
    stats_.scene = scene_.stats();
    // A full-screen wash straight over the scene (a flash) is blended in by the edge filter's
    // pass, which writes every pixel anyway, instead of costing a blended full-screen quad.
    engine::Color tint{0.f, 0.f, 0.f, 0.f};
    // With a backdrop of 3 items and a wash at index 3, the UI starts at 4, so the wash is not
    // applied twice.
    size_t uiFirst = backdrop;
    if (list.ui && target_.mode() == Antialiasing::Fxaa &&
        ScreenTint(*list.ui, backdrop, width_, height_, &tint))
        ++uiFirst;
    target_.Resolve(tint);
    // Begin set the viewport to the scene's size; the UI needs the window's.
    glViewport(0, 0, width_, height_);
    if (list.ui) {
        ui_.Draw(*list.ui, width_, height_, uiFirst);
        AddUiStats();
    }
    EndFrame();
}

void GlRenderer::Prepare(const engine::Texture2D& texture) {
    if (ready_) textures_.Get(&texture);
}

void GlRenderer::RenderUi(const engine::UiDrawList& ui) {
    if (!ready_ || width_ <= 0 || height_ <= 0) return;
    glViewport(0, 0, width_, height_);
    ui_.Draw(ui, width_, height_);
    // One draw makes up the whole UI here, so its figures replace the old ones. Fences, caches and
    // the frame count are not advanced.
    stats_.ui = ui_.stats();
}

void GlRenderer::AddUiStats() {
    stats_.ui.quads += ui_.stats().quads;
    stats_.ui.texts += ui_.stats().texts;
    stats_.ui.drawCalls += ui_.stats().drawCalls;
}

// Runs after the frame's last draw, so that the fence covers all its commands.
void GlRenderer::EndFrame() {
    fences_.EndFrame();
    ++frames_;
    textures_.EndFrame();
    text_.EndFrame();
    stats_.textureUploads = textures_.uploadCount();
    stats_.textRenders = text_.renderCount();
}

}  // namespace platform
