/*
 * Assembles the key a runner picks up. The root node holds the trigger and the KeyPickup
 * behaviour, while a child node holds the visible parts, so the child can be raised, scaled and
 * rocked without moving the area that counts as a touch.
 */
#include "game/content/KeyPickupBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/common/Rocker.h"
#include "game/content/ContentKit.h"
#include "game/run/KeyPickup.h"
#include "game/run/Tags.h"

namespace game::content {

using engine::PrimitiveType;

engine::GameObject* BuildKeyPickup(engine::Transform* parent, engine::Vector3 localPosition,
                                   const ServicesRef& services) {
    engine::GameObject* key = Node("Key", parent, localPosition);
    // Wider and deeper than the drawn key, and set on the root, so the model's scale does not
    // change it.
    TriggerBox(key, Tags::KEY, {2.5f, 3.f, 1.5f});
    const engine::Color gold = Hex("#FFC83A");
    const engine::Color shade = Hex("#C8861A");
    // Upright, its ring facing the runner, floating high enough to show over the runner's head
    // in the chase view; it rocks to catch the light. The trigger above is what counts.
    engine::GameObject* model = Node("Model", key->transform(), {0.f, 1.2f, 0.f});
    // The scale also applies to the parts' offsets: the ring's centre ends up at 1.2 + 0.75 * 1.3,
    // about 2.18 above the root.
    model->transform()->SetLocalScale({1.3f, 1.3f, 1.3f});
    model->AddComponent<Rocker>()->amplitude = {0.f, 35.f, 0.f};
    // Turns a cylinder's upright axis to lie along z, so its round face shows from the front and
    // back.
    const engine::Quaternion facing = engine::Quaternion::Euler(90.f, 0.f, 0.f);
    engine::GameObject* bow = Part("Bow", PrimitiveType::Cylinder, model->transform(), {0.f, 0.75f, 0.f},
                                   {1.2f, 0.14f, 1.2f}, gold);
    bow->transform()->SetLocalRotation(facing);
    // A darker disc rather than a real opening; at 0.16 against 0.14 it stands out on both faces
    // of the ring.
    engine::GameObject* hole = Part("Hole", PrimitiveType::Cylinder, model->transform(), {0.f, 0.75f, 0.f},
                                    {0.46f, 0.16f, 0.46f}, shade);
    hole->transform()->SetLocalRotation(facing);
    // Reaches from -1.3 up to 0.4, into the ring, so no gap shows between them.
    Part("Shaft", PrimitiveType::Cube, model->transform(), {0.f, -0.45f, 0.f}, {0.26f, 1.7f, 0.2f}, gold);
    Part("Bit", PrimitiveType::Cube, model->transform(), {0.26f, -1.15f, 0.f}, {0.3f, 0.22f, 0.2f}, gold);
    Part("Bit2", PrimitiveType::Cube, model->transform(), {0.2f, -0.8f, 0.f}, {0.2f, 0.18f, 0.2f}, gold);
    key->AddComponent<KeyPickup>()->services = services;
    return key;
}

}  // namespace game::content
