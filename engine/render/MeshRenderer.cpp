#include "engine/render/MeshRenderer.h"

namespace engine {

InstanceList<MeshRenderer>& MeshRenderer::Instances() {
    static InstanceList<MeshRenderer> list;
    return list;
}

MeshRenderer::MeshRenderer(PrimitiveType m) : mesh(m) {
    Instances().Add(this, instanceSlot_);
}
MeshRenderer::~MeshRenderer() {
    Instances().Remove(this, instanceSlot_);
}

}  // namespace engine
