#pragma once

#include <vector>

#include "engine/render/InstanceList.h"
#include "engine/render/Primitive.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws one built-in mesh with the object's world transform.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(PrimitiveType m = PrimitiveType::Cube);
    ~MeshRenderer() override;

    PrimitiveType mesh;

private:
    friend class RenderWorld;
    static InstanceList<MeshRenderer>& Instances();
    size_t instanceSlot_ = SIZE_MAX;
};

}  // namespace engine
