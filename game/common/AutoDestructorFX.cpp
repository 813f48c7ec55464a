/*
 * Hooks the particle system's stop callback once, in Awake, and despawns the object from there;
 * without a particle system it only logs a warning.
 */
#include "game/common/AutoDestructorFX.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/SimplePool.h"

namespace game {

void AutoDestructorFX::Awake() {
    auto* particles = GetComponent<engine::ParticleSystem>();
    if (!particles) {
        engine::Debug::LogWarning("AutoDestructorFX on " + gameObject()->name + " has no particle system");
        return;
    }
    // A handle, because the callback may run after the object is gone.
    engine::Handle<engine::GameObject> self = gameObject();
    particles->SetStoppedCallback([self] {
        if (engine::GameObject* go = self.Get()) SimplePool::Despawn(go);
    });
}

}  // namespace game
