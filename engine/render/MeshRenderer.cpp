/*
 * Enters each mesh renderer in the current engine's instance list on construction and takes it out
 * again on destruction.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Engine.h"

namespace engine {

InstanceList<MeshRenderer>& MeshRenderer::Instances() {
    return Engine::Current().Owned<InstanceList<MeshRenderer>>();
}

MeshRenderer::MeshRenderer(PrimitiveType m) : mesh(m) {
    Instances().Add(this, instanceSlot_);
}
MeshRenderer::~MeshRenderer() {
    Instances().Remove(this, instanceSlot_);
}

}  // namespace engine
