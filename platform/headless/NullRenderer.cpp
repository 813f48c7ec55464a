/*
 * Reduces each draw list to counts, which replace those of the list before.
 */
#include "platform/headless/NullRenderer.h"

#include "engine/render/DrawList.h"

namespace platform {

void NullRenderer::Render(const engine::DrawList& list) {
    // Taken before the reset below, since the frame total is the one count that carries over from
    // call to call.
    int frames = stats_.frames + 1;
    stats_ = Stats{};
    stats_.frames = frames;
    stats_.frame = list.frame;
    stats_.hasCamera = list.camera.valid;
    stats_.hasUi = list.ui != nullptr;
    stats_.meshes = int(list.meshes.size());
    for (const auto& m : list.meshes)
        stats_.culledMeshes += m.culled;
    stats_.sprites = int(list.sprites.size());
    stats_.texts = int(list.texts.size());
    stats_.particles = int(list.particles.size());
}

}  // namespace platform
