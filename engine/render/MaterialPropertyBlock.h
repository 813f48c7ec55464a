/*
 * Stores property values in four small unsorted lists, one per value type, each entry an id and
 * its value. Name overloads hash the name and forward to the id versions, which all go through the
 * shared Put, Find and Has helpers. Lookups scan linearly, which suits a handful of properties.
 * The lists are independent, so one id can hold both a float and a colour at once.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Per-renderer overrides of material properties, keyed by property id. Copying a block into
// another reuses the target's storage, so one block reused per frame allocates nothing.
// Reading a property that was never set gives zero (clear colour, 0, no texture).
class MaterialPropertyBlock {
public:
    void SetColor(int id, Color value) { Put(colors_, id, value); }
    void SetColor(std::string_view name, Color value) { SetColor(StringToHash(name), value); }
    Color GetColor(int id) const { return Find(colors_, id, Color::clear()); }
    Color GetColor(std::string_view name) const { return GetColor(StringToHash(name)); }
    bool HasColor(int id) const { return Has(colors_, id); }

    void SetFloat(int id, float value) { Put(floats_, id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const { return Find(floats_, id, 0.f); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    bool HasFloat(int id) const { return Has(floats_, id); }

    void SetVector(int id, Vector4 value) { Put(vectors_, id, value); }
    void SetVector(std::string_view name, Vector4 value) { SetVector(StringToHash(name), value); }
    Vector4 GetVector(int id) const { return Find(vectors_, id, Vector4{}); }
    Vector4 GetVector(std::string_view name) const { return GetVector(StringToHash(name)); }
    bool HasVector(int id) const { return Has(vectors_, id); }

    // The block shares ownership of the texture. Storing null does not remove the entry:
    // HasTexture stays true and isEmpty false.
    void SetTexture(int id, std::shared_ptr<Texture2D> value) { Put(textures_, id, std::move(value)); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> value) {
        SetTexture(StringToHash(name), std::move(value));
    }
    std::shared_ptr<Texture2D> GetTexture(int id) const {
        return Find(textures_, id, std::shared_ptr<Texture2D>{});
    }
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const {
        return GetTexture(StringToHash(name));
    }
    // No reference counting: the draw list reads this every frame.
    const Texture2D* PeekTexture(int id) const;
    bool HasTexture(int id) const { return Has(textures_, id); }

    // Drops every entry and its texture references, but the vectors keep their capacity for
    // refilling.
    void Clear();
    bool isEmpty() const {
        return colors_.empty() && floats_.empty() && vectors_.empty() && textures_.empty();
    }

private:
    template <typename V>
    using Entries = std::vector<std::pair<int, V>>;

    // Overwrites the entry with this id or appends a new one, so an id appears at most once per
    // list and the first match is the only one. Setting id 7 to 1 and then to 2 leaves one entry,
    // 2.
    template <typename V, typename In>
    static void Put(Entries<V>& list, int id, In&& value) {
        for (auto& e : list)
            if (e.first == id) {
                e.second = std::forward<In>(value);
                return;
            }
        list.emplace_back(id, std::forward<In>(value));
    }
    // Returns a copy, so later Puts cannot invalidate it; for textures that copy costs a reference
    // count, which PeekTexture avoids.
    template <typename V>
    static V Find(const Entries<V>& list, int id, V fallback) {
        for (const auto& e : list)
            if (e.first == id) return e.second;
        return fallback;
    }
    // Tells a stored zero from an unset property, which Find's fallback cannot.
    template <typename V>
    static bool Has(const Entries<V>& list, int id) {
        for (const auto& e : list)
            if (e.first == id) return true;
        return false;
    }

    Entries<Color> colors_;
    Entries<float> floats_;
    Entries<Vector4> vectors_;
    Entries<std::shared_ptr<Texture2D>> textures_;
};

}  // namespace engine
