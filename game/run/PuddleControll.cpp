/*
 * Keeps the splash stopped from the start, then plays it at the given x and z but at the puddle's
 * own height.
 */
#include "game/run/PuddleControll.h"

#include "engine/core/Transform.h"

namespace game {

void PuddleControll::Start() {
    if (engine::ParticleSystem* splash = Water.Get()) splash->Stop();
}

void PuddleControll::SetFx(engine::Vector3 position) {
    engine::ParticleSystem* splash = Water.Get();
    if (!splash) return;
    splash->transform()->SetPosition({position.x, transform()->position().y, position.z});
    splash->Play();
}

}  // namespace game
