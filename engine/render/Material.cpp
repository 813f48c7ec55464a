/*
 * Routes property access by id or name either to a material's own fields or to its extra property
 * block. Colour, main texture and emission live in fields, and everything else goes to the block.
 * Scale and offset of other textures share one vector there, scale in x and y, offset in z and w.
 */
#include "engine/render/Material.h"

#include <string>

#include "engine/render/ShaderProperty.h"

namespace engine {
namespace {
bool IsMainTex(std::string_view name) {
    return name == "_MainTex";
}
// The id of a texture's scale and offset vector: "_Detail" gives the hash of "_Detail_ST".
int StId(std::string_view name) {
    return StringToHash(std::string(name) + "_ST");
}
}  // namespace

MaterialPtr Material::Create(std::string name, Color color) {
    return std::make_shared<Material>(std::move(name), color);
}

// Built on first use, then the same pointer for every caller.
const MaterialPtr& Material::Default() {
    static const MaterialPtr material = Create("Default-Material");
    return material;
}

void Material::SetColor(int id, Color value) {
    if (id == ShaderProperty::Color)
        color = value;
    else if (id == ShaderProperty::EmissionColor)
        emissionColor = value;
    else
        extra_.SetColor(id, value);
}

Color Material::GetColor(int id) const {
    if (id == ShaderProperty::Color) return color;
    if (id == ShaderProperty::EmissionColor) return emissionColor;
    return extra_.GetColor(id);
}

void Material::SetTexture(int id, std::shared_ptr<Texture2D> value) {
    if (id == ShaderProperty::MainTex)
        mainTexture = std::move(value);
    else
        extra_.SetTexture(id, std::move(value));
}

std::shared_ptr<Texture2D> Material::GetTexture(int id) const {
    return id == ShaderProperty::MainTex ? mainTexture : extra_.GetTexture(id);
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    if (IsMainTex(name)) {
        mainTextureOffset = offset;
        return;
    }
    // An unset vector reads as zero, so start from scale 1; otherwise setting only an offset would
    // store a scale of 0. Offset (0.5, 0) on a fresh name stores (1, 1, 0.5, 0).
    Vector4 st = extra_.HasVector(StId(name)) ? extra_.GetVector(StId(name)) : Vector4{1.f, 1.f, 0.f, 0.f};
    extra_.SetVector(StId(name), {st.x, st.y, offset.x, offset.y});
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    if (IsMainTex(name)) return mainTextureOffset;
    // No presence check needed: the zero of an unset vector is already the default offset.
    Vector4 st = extra_.GetVector(StId(name));
    return {st.z, st.w};
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    if (IsMainTex(name)) {
        mainTextureScale = scale;
        return;
    }
    Vector4 st = extra_.HasVector(StId(name)) ? extra_.GetVector(StId(name)) : Vector4{1.f, 1.f, 0.f, 0.f};
    extra_.SetVector(StId(name), {scale.x, scale.y, st.z, st.w});
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    if (IsMainTex(name)) return mainTextureScale;
    // Unlike the offset, an unset scale must not read as zero.
    if (!extra_.HasVector(StId(name))) return {1.f, 1.f};
    Vector4 st = extra_.GetVector(StId(name));
    return {st.x, st.y};
}

bool Material::HasProperty(int id) const {
    // The field-backed properties always exist, even while the main texture is null.
    if (id == ShaderProperty::Color || id == ShaderProperty::MainTex || id == ShaderProperty::EmissionColor)
        return true;
    return extra_.HasColor(id) || extra_.HasFloat(id) || extra_.HasVector(id) || extra_.HasTexture(id);
}

}  // namespace engine
