#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

// Base of the components that draw a surface with a material. What reaches the draw list is
// the property block's value where it has one, else the material's.
class Renderer : public Component {
public:
    MaterialPtr sharedMaterial;
    bool castShadows = true;  // kept for content; the back ends draw no shadows
    bool receiveShadows = true;

    // This renderer's own material: on first use a copy of the shared one (or of the default)
    // that then replaces `sharedMaterial` here only; other renderers keep the original.
    const MaterialPtr& material();

    // Copies the block in; an empty block removes the override.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    // Copies the current overrides out (an empty block when there are none).
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    // Final values as the back end receives them.
    Color ResolvedColor() const;
    const Texture2D* ResolvedTexture() const;
    Vector4 ResolvedTextureST() const;  // (scale x, scale y, offset x, offset y)
    Color ResolvedEmission() const;

protected:
    Renderer() = default;

private:
    MaterialPtr instance_;
    MaterialPropertyBlock block_;
};

}  // namespace engine
