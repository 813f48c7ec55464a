#include "game/content/KeyPickupBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/ContentKit.h"
#include "game/run/KeyPickup.h"
#include "game/run/Tags.h"

namespace game::content {

using engine::PrimitiveType;

engine::GameObject* BuildKeyPickup(engine::Transform* parent, engine::Vector3 localPosition) {
    engine::GameObject* key = Node("Key", parent, localPosition);
    TriggerBox(key, Tags::KEY, {2.5f, 3.f, 1.5f});
    const engine::Color gold = Hex("#FFC83A");
    engine::GameObject* model = Node("Model", key->transform());
    model->transform()->SetLocalRotation(engine::Quaternion::Euler(0.f, 0.f, 90.f));
    Part("Bow", PrimitiveType::Cylinder, model->transform(), {0.f, 0.55f, 0.f}, {0.7f, 0.12f, 0.7f}, gold);
    Part("Shaft", PrimitiveType::Cube, model->transform(), {0.f, -0.25f, 0.f}, {0.16f, 1.1f, 0.16f}, gold);
    Part("Bit", PrimitiveType::Cube, model->transform(), {0.18f, -0.65f, 0.f}, {0.32f, 0.14f, 0.16f}, gold);
    key->AddComponent<KeyPickup>();
    return key;
}

}  // namespace game::content
