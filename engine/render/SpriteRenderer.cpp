#include "engine/render/SpriteRenderer.h"

namespace engine {

InstanceList<SpriteRenderer>& SpriteRenderer::Instances() {
    static InstanceList<SpriteRenderer> list;
    return list;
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
