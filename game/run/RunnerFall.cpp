#include "game/run/RunnerFall.h"

#include <algorithm>

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/run/CameraController.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"
#include "game/run/MorphletMover.h"
#include "game/run/TypeTrap.h"

namespace game {

void RunnerFall::Start() {
    if (const MorphletController* body = runner.Get()) seenDeaths_ = body->DeathCount();
}

void RunnerFall::LateUpdate() {
    const MorphletController* body = runner.Get();
    if (!body) return;
    const CameraController* chase = services->camera.Get();
    if (holding_ && (!chase || chase->IsFollow)) holding_ = false;
    // Where the runner meets a trap's entry is where a fall into it begins; the camera stays there
    // from the moment a wrong form drops in.
    // The trap's drop may have begun in this frame's steps: the edge is where the last frame left it.
    if (body->IsMoveInTrap() && !wasInTrap_) {
        entry_ = last_;
        edgeView_ = entry_ + kEdgeView;
        const MorphletMover* mover = body->morphletMover.Get();
        speed_ = mover ? mover->Speed * mover->SpeedBooster : 0.f;
        pendingFall_ = WillFall(*body);
        fallExpected_ = pendingFall_;
    }
    // Only once the runner really drops: a wrong form that does not (a trap broken already, a
    // runner put in place by hand) keeps the chase.
    if (pendingFall_ && body->transform()->position().y < entry_.y - 0.5f) {
        pendingFall_ = false;
        HoldCamera();
    }
    if (!body->IsMoveInTrap()) pendingFall_ = false;
    wasInTrap_ = body->IsMoveInTrap();
    last_ = body->transform()->position();
    if (body->DeathCount() != seenDeaths_) {
        seenDeaths_ = body->DeathCount();
        const TypeTrap trap = body->DeathTrap();
        // A death in the drop this runner was seen to start, not one with a stale trap type.
        if (fallExpected_ && (trap == TypeTrap::Abyss || trap == TypeTrap::Water)) Begin(*body);
        fallExpected_ = false;
    }
    if (age_ < 0.f) return;
    // A revive puts the runner back: the model goes with it.
    const GameController* level = body->GameController();
    if (!level || !level->isEndGame) {
        age_ = -1.f;
        if (engine::Transform* model = models.Get()) {
            model->SetLocalPosition(engine::Vector3::zero());
            model->SetLocalRotation(engine::Quaternion::identity());
        }
        return;
    }
    // After the fall's time the runner drops on, out of sight into the depth.
    age_ += engine::Time::deltaTime;
    Place(std::min(2.f, age_ / kFallTime));
}

void RunnerFall::Begin(const MorphletController& body) {
    from_ = body.transform()->InverseTransformDirection(entry_ - body.transform()->position());
    age_ = 0.f;
    Place(0.f);
    HoldCamera();
}

bool RunnerFall::WillFall(const MorphletController& body) {
    const TypeTrap trap = body.CurrentTypeTrap();
    const GameConfig* config = body.gameConfig.get();
    if ((trap != TypeTrap::Abyss && trap != TypeTrap::Water) || !config ||
        int(trap) >= int(config->ListTrap.size()))
        return false;
    const std::vector<int>& passing = config->ListTrap[size_t(trap)];
    return std::find(passing.begin(), passing.end(), int(body.CurrentTypeMorphlet())) == passing.end();
}

// The camera leaves the chase for a look down into the trap from above its edge, instead of diving
// after the runner; a revive or the next level sets the chase (and its angle) going again.
void RunnerFall::HoldCamera() {
    CameraController* camera = services->camera.Get();
    if (!camera || !camera->IsFollow) return;
    camera->IsFollow = false;
    holding_ = true;
    engine::Vector3 angles = camera->angleOffset.eulerAngles();
    angles.x = kEdgeViewPitch;
    engine::Tweens::Move(camera->transform(), edgeView_, kCameraMove);
    engine::Tweens::Rotate(camera->transform(), angles, kCameraMove);
}

// t from 0 (at the edge) to 1 (at the depth of the death point): on at the running speed, down as
// things fall, so the near edge hides the runner only at the end.
void RunnerFall::Place(float t) {
    engine::Transform* model = models.Get();
    if (!model) return;
    const float forward = from_.z + speed_ * kFallTime * t;
    model->SetLocalPosition({from_.x * (1.f - t), from_.y * (1.f - t * t), forward});
    model->SetLocalRotation(engine::Quaternion::Euler(kTumbleDegrees * t, 0.f, 0.f));
}

}  // namespace game
