#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Primitive.h"

namespace engine {
class BoxCollider;
class GameObject;
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game::content {

// Small pieces the level builders are made of: coloured primitives, trigger boxes and effects.

// One shared material per colour (and texture name), so equal parts batch together.
engine::MaterialPtr SharedMaterial(engine::Color color, const std::string& texture = {});
engine::Color Hex(const char* html);

// A primitive at a local position with a local scale and a shared material of `color`.
engine::GameObject* Part(const std::string& name, engine::PrimitiveType type, engine::Transform* parent,
                         engine::Vector3 localPosition, engine::Vector3 scale, engine::Color color,
                         const std::string& texture = {});
engine::MeshRenderer* RendererOf(engine::GameObject* go);

// An empty object at a local position.
engine::GameObject* Node(const std::string& name, engine::Transform* parent,
                         engine::Vector3 localPosition = engine::Vector3::zero());

// A trigger box of `size` centred on the object, which carries `tag`.
engine::BoxCollider* TriggerBox(engine::GameObject* go, const std::string& tag, engine::Vector3 size,
                                engine::Vector3 center = engine::Vector3::zero());
engine::GameObject* TriggerNode(const std::string& name, const std::string& tag, engine::Transform* parent,
                                engine::Vector3 localPosition, engine::Vector3 size);

// A burst effect under `parent`, inactive unless `active`.
engine::ParticleSystem* Effect(const std::string& name, engine::Transform* parent,
                               engine::Vector3 localPosition, engine::Color color, int burst = 16,
                               bool loop = false, bool active = false);

}  // namespace game::content
