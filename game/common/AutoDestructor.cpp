/*
 * Starts a timer on enable and cancels it on disable, so an object switched off early is not
 * removed later by a leftover call.
 */
#include "game/common/AutoDestructor.h"

#include "engine/core/GameObject.h"
#include "game/common/SimplePool.h"

namespace game {

void AutoDestructor::OnEnable() {
    scheduled_ = Invoke([this] { AutoDestroy(); }, timeDestroy);
}

void AutoDestructor::OnDisable() {
    if (scheduled_) CancelInvoke(scheduled_);
    scheduled_ = 0;
}

void AutoDestructor::AutoDestroy() {
    scheduled_ = 0;
    // isPutToPool wins over typeDestroy: with both defaults the object goes to the pool, not to
    // Disable.
    if (isPutToPool || typeDestroy == TypeDestroy::PutToPool) {
        SimplePool::Despawn(gameObject());
    } else if (typeDestroy == TypeDestroy::Disable) {
        gameObject()->SetActive(false);
    } else {
        engine::Object::Destroy(gameObject());
    }
}

}  // namespace game
