#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class MorphletController;

// The burst a runner's death throws: its shards (the children of `shards`) fly apart and shrink
// while a ring spreads over the ground. It watches the runner's death count, so it needs no call
// from the game; directions come from the cosmetic stream and the shards are plain renderers.
class DeathBurst : public engine::Component {
public:
    static constexpr float kDuration = 0.8f;
    static constexpr float kReach = 4.5f;

    engine::Handle<MorphletController> runner;
    engine::Handle<engine::GameObject> shards;
    engine::Handle<engine::GameObject> ring;

    void Start() override;
    void LateUpdate() override;

    bool IsPlaying() const { return age_ >= 0.f; }

private:
    void Burst();
    void Hide();

    int seenDeaths_ = 0;
    float age_ = -1.f;
};

}  // namespace game
