#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Vector.h"

namespace engine {
class Transform;
}

namespace game {

class BossControll;
class GameController;

// The boss of one-player levels: three models told apart by shape and colour (one is picked per
// level), each with an animator answering "Attack", "TakeDamage", "Fly" and "Die"; the body that
// the finishing blow throws, the striking fist, the hip bone for the camera and the hit effect.
struct BossLayout {
    // The boss's body spans this far in front of and behind its centre.
    static constexpr float kBodyHalfDepth = 1.f;
    // Centre of the boss from the duel spot: the runner's punch reaches its body and its fist
    // reaches the runner.
    static constexpr float kFromDuelSpot = 4.f;
    // Mass and drag of the body: with the finishing force f × 20000 + 20000 applied for one step,
    // the boss flies about 66 × (1 + f) units before it would come to rest.
    static constexpr float kMass = 2.f;
    static constexpr float kDrag = 3.f;
    static constexpr int kModelCount = 3;
};

// `position` is where the boss stands (the ground under it), facing the duel spot at lower z.
BossControll* BuildBoss(engine::Transform* parent, engine::Vector3 position, int numberPlayer,
                        GameController* level);

const engine::AnimatorControllerPtr& SharedBossController();

}  // namespace game
