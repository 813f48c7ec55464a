/*
 * Both constructors enter the renderer in the current engine's instance list, which RenderWorld
 * walks to draw sprites; the destructor takes it out again.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"

namespace engine {

InstanceList<SpriteRenderer>& SpriteRenderer::Instances() {
    return Engine::Current().Owned<InstanceList<SpriteRenderer>>();
}

SpriteRenderer::SpriteRenderer() {
    Instances().Add(this, instanceSlot_);
}
SpriteRenderer::SpriteRenderer(SpritePtr s) : sprite(std::move(s)) {
    Instances().Add(this, instanceSlot_);
}
SpriteRenderer::~SpriteRenderer() {
    Instances().Remove(this, instanceSlot_);
}

}  // namespace engine
