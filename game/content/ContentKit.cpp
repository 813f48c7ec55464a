/*
 * Makes the coloured primitives, empty nodes, trigger boxes and burst effects that the level
 * builders assemble. Node creates and places an object, and TriggerNode and Effect add their
 * component to it; Part goes through CreatePrimitive instead and swaps in a material from
 * SharedMaterial. That cache is the one piece of state here: it lives as long as the process, so
 * parts from different builders end up with the same material object.
 */
#include "game/content/ContentKit.h"

#include <map>
#include <tuple>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextureLibrary.h"

namespace game::content {

engine::MaterialPtr SharedMaterial(engine::Color color, const std::string& texture) {
    using Key = std::tuple<float, float, float, float, std::string>;
    // Because materials are shared, changing one that was returned recolours every part that uses
    // it.
    static std::map<Key, engine::MaterialPtr> cache;
    const Key key{color.r, color.g, color.b, color.a, texture};
    // A missing key gets an empty slot here, which is filled just below. Keys compare the exact
    // floats, while the material's name rounds to two decimals, so two close colours can share a
    // name yet stay separate materials.
    auto& slot = cache[key];
    if (!slot) {
        slot = engine::Material::Create(
            fmt::format("{:.2f},{:.2f},{:.2f} {}", color.r, color.g, color.b, texture), color);
        if (!texture.empty()) slot->mainTexture = engine::TextureLibrary::Get(texture);
    }
    return slot;
}

engine::Color Hex(const char* html) {
    engine::Color c = engine::Color::white();
    // The result of the parse is ignored, so a malformed string raises no error here.
    engine::Color::TryParseHtml(html, c);
    return c;
}

engine::GameObject* Part(const std::string& name, engine::PrimitiveType type, engine::Transform* parent,
                         engine::Vector3 localPosition, engine::Vector3 scale, engine::Color color,
                         const std::string& texture) {
    engine::GameObject* go = engine::CreatePrimitive(type, name, parent);
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalScale(scale);
    RendererOf(go)->sharedMaterial = SharedMaterial(color, texture);
    return go;
}

engine::MeshRenderer* RendererOf(engine::GameObject* go) {
    // A null object gives null, so lookups can be chained without a check.
    return go ? go->GetComponent<engine::MeshRenderer>() : nullptr;
}

engine::GameObject* Node(const std::string& name, engine::Transform* parent, engine::Vector3 localPosition) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(localPosition);
    return go;
}

engine::BoxCollider* TriggerBox(engine::GameObject* go, const std::string& tag, engine::Vector3 size,
                                engine::Vector3 center) {
    go->tag = tag;
    auto* box = go->AddComponent<engine::BoxCollider>(size, center);
    box->SetIsTrigger(true);
    return box;
}

engine::GameObject* TriggerNode(const std::string& name, const std::string& tag, engine::Transform* parent,
                                engine::Vector3 localPosition, engine::Vector3 size) {
    engine::GameObject* go = Node(name, parent, localPosition);
    TriggerBox(go, tag, size);
    return go;
}

engine::ParticleSystem* Effect(const std::string& name, engine::Transform* parent,
                               engine::Vector3 localPosition, engine::Color color, int burst, bool loop,
                               bool active) {
    engine::GameObject* go = Node(name, parent, localPosition);
    auto* fx = go->AddComponent<engine::ParticleSystem>();
    fx->startColor = color;
    fx->burstCount = burst;
    fx->loop = loop;
    fx->duration = 0.5f;
    fx->startLifetime = 0.6f;
    fx->startSpeed = 4.f;
    // Switched last, once the settings above are in place.
    go->SetActive(active);
    return fx;
}

}  // namespace game::content
