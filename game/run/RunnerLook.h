#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class MorphletController;

// The runner as it is drawn, on the node that holds its form models. The models are drawn larger
// than the body the triggers see, a form change grows the new form from most of its size rather
// than from a dot (the body itself still grows from nothing), and on the duel spot the runner
// wears a fighter's gloves. Looks only: it changes nothing the game reads.
class RunnerLook : public engine::Component {
public:
    static constexpr float kVisualScale = 2.2f;
    // The share of its full size a new form is drawn at when its body starts growing.
    static constexpr float kSmallestGrowth = 0.6f;

    engine::Handle<MorphletController> runner;
    engine::Handle<engine::GameObject> fighterGear;
    float visualScale = kVisualScale;

    void LateUpdate() override;

    // On the duel spot of a level with a boss, once the duel has begun.
    bool IsDressedAsFighter() const;
};

}  // namespace game
