#pragma once

#include <memory>

#include "engine/render/IRenderBackend.h"
#include "platform/sdl/AnimationPoses.h"
#include "platform/sdl/GlFrameFences.h"
#include "platform/sdl/GlScenePass.h"
#include "platform/sdl/GlSceneTarget.h"
#include "platform/sdl/GlTextCache.h"
#include "platform/sdl/GlTextureCache.h"
#include "platform/sdl/GlUiPass.h"

namespace platform {

struct RendererStats {
    ScenePassStats scene;
    UiPassStats ui;
    int textureUploads = 0;  // since start
    int textRenders = 0;     // since start
};

// Draws the engine's frame with OpenGL ES 3 (or GL 3.3 core): the scene, then the UI on top.
// Canvases sorted below zero are the exception: they are the backdrop (a sky picture behind the
// level), drawn first so that the world covers them. The scene goes through the anti-aliasing
// target; the UI is drawn sharp over it. At most two frames are in flight.
// Needs the window's context current for its whole life; destroy it before the window.
class GlRenderer : public engine::IRenderBackend {
public:
    GlRenderer() = default;
    ~GlRenderer() override;

    // `antialiasing` smooths the scene's edges (the UI is drawn sharp over it). Windows with
    // more than `maxScenePixels` (0: no limit) get the scene drawn at that many, scaled up.
    bool Init(bool gles, Antialiasing antialiasing = Antialiasing::Off, int maxScenePixels = 0);
    void SetViewport(int width, int height);
    void Render(const engine::DrawList& list) override;
    void Prepare(const engine::Texture2D& texture) override;
    // The UI alone, for frames with no scene list (and for tests).
    void RenderUi(const engine::UiDrawList& ui);

    // Procedural motion from animators; on by default.
    void SetAnimatedPoses(bool on) { animate_ = on; }
    const RendererStats& stats() const { return stats_; }
    int frames() const { return frames_; }
    Antialiasing antialiasing() const { return target_.mode(); }
    void SetMaxScenePixels(int pixels) { target_.SetMaxScenePixels(pixels); }
    // The size the scene was drawn at in the last frame (the window's, unless scaled up).
    int sceneWidth() const { return target_.sceneWidth(); }
    int sceneHeight() const { return target_.sceneHeight(); }
    GlTextCache& textCache() { return text_; }
    GlTextureCache& textureCache() { return textures_; }

    // How many items at the front of `ui.order` belong to the backdrop.
    static size_t BackdropItems(const engine::UiDrawList& ui);
    // Whether item `at` of `ui` is a plain colour over the whole screen, and its colour.
    static bool ScreenTint(const engine::UiDrawList& ui, size_t at, int width, int height,
                           engine::Color* tint);

private:
    void AddUiStats();
    void EndFrame();

    GlTextureCache textures_;
    GlTextCache text_;
    GlScenePass scene_;
    GlSceneTarget target_;
    GlFrameFences fences_;
    GlUiPass ui_;
    AnimationPoses poses_;
    RendererStats stats_;
    int width_ = 0, height_ = 0;
    int frames_ = 0;
    bool ready_ = false;
    bool animate_ = true;
};

}  // namespace platform
