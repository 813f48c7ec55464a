/*
 * Holds the block's raw texture lookup and its reset.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

// The pointer is borrowed; the block keeps ownership. Null means unset or stored as null.
const Texture2D* MaterialPropertyBlock::PeekTexture(int id) const {
    for (const auto& e : textures_)
        if (e.first == id) return e.second.get();
    return nullptr;
}

void MaterialPropertyBlock::Clear() {
    colors_.clear();
    floats_.clear();
    vectors_.clear();
    textures_.clear();
}

}  // namespace engine
