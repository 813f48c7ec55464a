#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class TextMesh;
}

namespace game {

// What tells the race's bot from the player's runner at a glance: its own colour glowing over
// every form it takes, and a name tag above it. Looks only.
class BotMorphletLook : public engine::Component {
public:
    static constexpr engine::Color kColour{0.93f, 0.27f, 0.85f, 1.f};
    static constexpr float kGlow = 0.6f;
    static constexpr float kTagHeight = 5.6f;

    engine::Handle<engine::TextMesh> tag;

    void Start() override;
    // Every frame: the form shown may have changed (a pad, a revive).
    void LateUpdate() override;
};

}  // namespace game
