/*
 * Supplies the current engine's list in which text meshes register.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Engine.h"

namespace engine {

InstanceList<TextMesh>& TextMesh::Instances() {
    return Engine::Current().Owned<InstanceList<TextMesh>>();
}

}  // namespace engine
