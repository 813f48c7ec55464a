/*
 * Awake builds looping tween sequences once, and enabling restarts them while disabling pauses
 * them; object and shadow share `time` and easing, which keeps them in step.
 */
#include "game/common/Jumper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void Jumper::Awake() {
    using engine::Ease;
    using engine::Tweens;
    jump_ = Tweens::Sequence(this);
    // Rises to `jumpHeight` and falls to 0.5, so with `time` 1 a bob takes 2 seconds. Auto-kill is
    // off because OnEnable reuses the sequence.
    jump_.Append(Tweens::LocalMoveY(transform(), jumpHeight, time).SetEase(Ease::OutCubic))
        .Append(Tweens::LocalMoveY(transform(), 0.5f, time).SetEase(Ease::InCubic))
        .SetLoops(engine::kInfiniteLoops)
        .SetAutoKill(false);
    if (engine::GameObject* s = shadow.Get()) {
        shadowSequence_ = Tweens::Sequence(s);
        shadowSequence_.Append(Tweens::Scale(s->transform(), {0.3f, 1.f, 0.3f}, time).SetEase(Ease::OutCubic))
            .Append(Tweens::Scale(s->transform(), {1.f, 1.f, 1.f}, time).SetEase(Ease::InCubic))
            .SetLoops(engine::kInfiniteLoops)
            .SetAutoKill(false);
    }
}

void Jumper::OnEnable() {
    jump_.Restart();
    shadowSequence_.Restart();
}

void Jumper::OnDisable() {
    jump_.Pause();
    shadowSequence_.Pause();
}

}  // namespace game
