/*
 * Builds a copy inactive, places it, then applies `activeSelf_` last, so components wake already
 * in place.
 */
#include "game/common/Prefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceCheck.h"
#include "engine/core/Transform.h"

namespace game {

engine::GameObject* Prefab::Instantiate(engine::Vector3 position, engine::Quaternion rotation,
                                        engine::Transform* parent) const {
    engine::GameObject* root = engine::GameObject::Create(name_, parent);
    root->SetActive(false);
    if (builder_) builder_(*root);
    engine::CheckReferences(*root);
    // After the builder, so the caller's pose replaces one the builder gave the root; scale is
    // left as built.
    root->transform()->SetPositionAndRotation(position, rotation);
    root->SetActive(activeSelf_);
    return root;
}

engine::GameObject* Prefab::Instantiate(engine::Transform* parent) const {
    return Instantiate(engine::Vector3::zero(), engine::Quaternion::identity(), parent);
}

}  // namespace game
