#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// A template object written in code: a builder that fills a fresh root object. Every Instantiate
// builds a new copy; the builder runs while the root is inactive, so the copy's components wake up
// with their fields already set.
class Prefab {
public:
    using Builder = std::function<void(engine::GameObject& root)>;

    Prefab(std::string name, Builder builder, bool activeSelf = true)
        : name_(std::move(name)), builder_(std::move(builder)), activeSelf_(activeSelf) {}

    const std::string& name() const { return name_; }

    engine::GameObject* Instantiate(engine::Vector3 position, engine::Quaternion rotation,
                                    engine::Transform* parent = nullptr) const;
    engine::GameObject* Instantiate(engine::Transform* parent = nullptr) const;

private:
    std::string name_;
    Builder builder_;
    bool activeSelf_;
};

using PrefabRef = std::shared_ptr<const Prefab>;

}  // namespace game
