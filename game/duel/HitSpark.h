#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A bright burst where a punch lands: it flares up facing the camera and fades in a moment, each
// one turned a little from the last. Looks only.
class HitSpark : public engine::Component {
public:
    static constexpr float kTime = 0.2f;
    static constexpr float kSmallest = 1.2f;  // world units across, at the start
    static constexpr float kLargest = 4.4f;

    engine::Handle<engine::SpriteRenderer> burst;

    void Spark();
    bool IsSparking() const { return left_ > 0.f; }

    void LateUpdate() override;
    void OnDisable() override;

private:
    float left_ = 0.f;
    float turn_ = 0.f;
};

}  // namespace game
