/*
 * Settles which surface values a renderer draws with: each Resolved method asks the property block
 * first, then the shared material, then a fixed fallback. The material method gives the renderer a
 * private copy to edit.
 */
#include "engine/render/Renderer.h"

#include "engine/render/ShaderProperty.h"

namespace engine {

const MaterialPtr& Renderer::material() {
    // Assigning another sharedMaterial later makes the two pointers differ, so the next call
    // copies the new material and drops the old copy along with edits made to it.
    if (!instance_ || sharedMaterial != instance_) {
        const Material& source = sharedMaterial ? *sharedMaterial : *Material::Default();
        instance_ = std::make_shared<Material>(source);
        instance_->name = source.name + " (Instance)";
        sharedMaterial = instance_;
    }
    return instance_;
}

Color Renderer::ResolvedColor() const {
    if (block_.HasColor(ShaderProperty::Color)) return block_.GetColor(ShaderProperty::Color);
    return sharedMaterial ? sharedMaterial->color : Color::white();
}

const Texture2D* Renderer::ResolvedTexture() const {
    if (block_.HasTexture(ShaderProperty::MainTex)) return block_.PeekTexture(ShaderProperty::MainTex);
    return sharedMaterial ? sharedMaterial->mainTexture.get() : nullptr;
}

Vector4 Renderer::ResolvedTextureST() const {
    if (block_.HasVector(ShaderProperty::MainTexST)) return block_.GetVector(ShaderProperty::MainTexST);
    // Scale 1 and offset 0 leave the texture coordinates unchanged.
    if (!sharedMaterial) return {1.f, 1.f, 0.f, 0.f};
    const Material& m = *sharedMaterial;
    return {m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x, m.mainTextureOffset.y};
}

Color Renderer::ResolvedEmission() const {
    if (block_.HasColor(ShaderProperty::EmissionColor)) return block_.GetColor(ShaderProperty::EmissionColor);
    return sharedMaterial ? sharedMaterial->emissionColor : Color::black();
}

}  // namespace engine
