#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

// A short glow over a model when it is hit, fading back to its own colours. Looks only.
class HitFlash : public engine::Component {
public:
    static constexpr float kTime = 0.16f;

    // The model that glows; the component's own object when unset.
    engine::Handle<engine::GameObject> model;
    engine::Color color{1.f, 0.95f, 0.9f, 1.f};

    void Flash();
    bool IsFlashing() const { return left_ > 0.f; }

    void Update() override;
    void OnDisable() override;

    // Sets the glow of every renderer under `root` (black: none), keeping their other overrides.
    static void Glow(engine::GameObject* root, engine::Color glow, bool includeInactive = false);

private:
    engine::GameObject* Target();

    float left_ = 0.f;
};

}  // namespace game
