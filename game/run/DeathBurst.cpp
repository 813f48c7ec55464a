/*
 * Plays a short burst when the runner's death count changes. The check in LateUpdate starts it,
 * age_ then serves as both clock and on/off state, and Hide ends it; the shards move by tweens
 * while the ring is scaled by hand.
 */
#include "game/run/DeathBurst.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/common/CosmeticRandom.h"
#include "game/run/MorphletController.h"

namespace game {

void DeathBurst::Start() {
    // Deaths counted before this point must not set off a burst.
    if (const MorphletController* body = runner.Get()) seenDeaths_ = body->DeathCount();
    Hide();
}

void DeathBurst::LateUpdate() {
    if (const MorphletController* body = runner.Get(); body && body->DeathCount() != seenDeaths_) {
        // Noted before the trap is checked, so a fall counts as seen and is not tested again next
        // frame.
        seenDeaths_ = body->DeathCount();
        // A fall is seen falling (RunnerFall); a burst down at its death point would only flash.
        if (body->DeathTrap() != TypeTrap::Abyss && body->DeathTrap() != TypeTrap::Water) Burst();
    }
    if (age_ < 0.f) return;
    age_ += engine::Time::deltaTime;
    if (engine::GameObject* wave = ring.Get()) {
        const float t = engine::Mathf::Clamp01(age_ / kDuration);
        // The scale grows from 1 to 1 + 2 × 4.5 = 10; halfway it is 5.5, with the height down from
        // 0.04 to 0.02.
        const float radius = 1.f + 2.f * kReach * t;
        wave->transform()->SetLocalScale({radius, 0.04f * (1.f - t), radius});
    }
    if (age_ >= kDuration) Hide();
}

void DeathBurst::Burst() {
    engine::GameObject* group = shards.Get();
    if (!group) return;
    group->SetActive(true);
    if (engine::GameObject* wave = ring.Get()) wave->SetActive(true);
    age_ = 0.f;
    engine::Transform* parent = group->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* shard = parent->GetChild(i);
        const float angle = CosmeticRandom::Range(0.f, 2.f * engine::Mathf::PI);
        const float reach = kReach * CosmeticRandom::Range(0.6f, 1.f);
        const float rise = CosmeticRandom::Range(1.f, 4.f);
        // An earlier burst left the shards far out and shrunk to nothing, so place and size are
        // reset before the tweens start.
        shard->SetLocalPosition({0.f, 1.5f, 0.f});
        const float size = CosmeticRandom::Range(0.6f, 1.1f);
        shard->SetLocalScale({size, size, size});
        engine::Tweens::LocalMove(shard, {std::cos(angle) * reach, 1.5f + rise, std::sin(angle) * reach},
                                  kDuration);
        engine::Tweens::Scale(shard, 0.f, kDuration);
    }
}

void DeathBurst::Hide() {
    age_ = -1.f;
    if (engine::GameObject* group = shards.Get()) group->SetActive(false);
    if (engine::GameObject* wave = ring.Get()) wave->SetActive(false);
}

}  // namespace game
