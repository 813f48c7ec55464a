/*
 * Starts the notice afresh at each activation, first dropping the pending hide and any half-played
 * punch, so an old timer cannot cut the new showing short.
 */
#include "game/ui/UiNoticeTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void UiNoticeTimer::OnEnable() {
    CancelInvoke();
    engine::Tweens::Kill(transform());
    transform()->SetLocalScale(engine::Vector3::one());
    engine::Tweens::PunchScale(transform(), {0.25f, 0.25f, 0.f}, 0.3f, 6, 1.f);
    Invoke([this] { gameObject()->SetActive(false); }, showFor);
}

}  // namespace game
