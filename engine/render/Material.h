#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

// Surface look shared by every renderer that points at it. Editing a shared material changes
// all of them; a renderer's material() gives it a copy of its own first.
// "_Color", "_MainTex" and "_EmissionColor" are the fields below; other properties are kept
// by id for the back end and for components that animate them.
class Material {
public:
    Material() = default;
    explicit Material(std::string n, Color c = Color::white()) : name(std::move(n)), color(c) {}

    static MaterialPtr Create(std::string name, Color color = Color::white());
    // One white material for primitives made without one. Shared: edit copies, not this.
    static const MaterialPtr& Default();

    std::string name;
    Color color = Color::white();
    std::shared_ptr<Texture2D> mainTexture;
    Vector2 mainTextureScale{1.f, 1.f};
    Vector2 mainTextureOffset{0.f, 0.f};
    Color emissionColor = Color::black();  // black: no emission

    void SetColor(int id, Color value);
    void SetColor(std::string_view name, Color value) { SetColor(StringToHash(name), value); }
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(StringToHash(name)); }

    void SetTexture(int id, std::shared_ptr<Texture2D> value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> value) {
        SetTexture(StringToHash(name), std::move(value));
    }
    std::shared_ptr<Texture2D> GetTexture(int id) const;
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const {
        return GetTexture(StringToHash(name));
    }

    // Scale and offset of a texture property; only "_MainTex" has them here, other names are
    // kept for the back end under the property's "_ST" vector.
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;

    void SetFloat(int id, float value) { extra_.SetFloat(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const { return extra_.GetFloat(id); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }

    void SetVector(int id, Vector4 value) { extra_.SetVector(id, value); }
    Vector4 GetVector(int id) const { return extra_.GetVector(id); }

    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(StringToHash(name)); }

    const MaterialPropertyBlock& extraProperties() const { return extra_; }

private:
    MaterialPropertyBlock extra_;
};

}  // namespace engine
