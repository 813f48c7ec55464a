#include "game/run/CameraSpeedFeel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/duel/BossControll.h"
#include "game/duel/DuelFraming.h"
#include "game/flow/GameManager.h"
#include "game/run/CameraController.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"
#include "game/run/MorphletMover.h"
#include "game/run/RunnerFall.h"

namespace game {

void CameraSpeedFeel::Start() {
    if (const engine::Camera* c = camera.Get()) ownFov_ = c->fieldOfView;
}

void CameraSpeedFeel::GiveBack() {
    lineGoal_ = 0.f;
    if (chasing_)
        if (engine::Camera* c = camera.Get()) c->fieldOfView = ownFov_;
    chasing_ = false;
}

float CameraSpeedFeel::ChaseFov(float baseSpeed, float booster) {
    const float levels = std::clamp((baseSpeed - kFirstBaseSpeed) * kFovPerBaseSpeed, 0.f, kMaxBaseSpeedFov);
    // A slow-down narrows the view a little, as a speed-up widens it.
    const float boost = std::clamp(booster - 1.f, -0.5f, 1.f) * kBoostFov;
    return kChaseFov + levels + boost;
}

float CameraSpeedFeel::LineStrength(float baseSpeed, float booster) {
    const float levels =
        std::clamp((baseSpeed - kFirstBaseSpeed) * kLinesPerBaseSpeed, 0.f, kMaxBaseSpeedLines);
    const float boost = std::clamp(booster - 1.f, 0.f, 1.f);
    return std::min(1.f, levels + boost);
}

void CameraSpeedFeel::LateUpdate() {
    engine::Camera* c = camera.Get();
    const CameraController* chase = rig.Get();
    if (!c || !chase) return;
    GameController* level = services->Level();
    const MorphletController* runner = level ? level->Player() : nullptr;
    // The duel has its own framing, also while the camera follows the runner there. A camera that
    // looks on at the runner's fall keeps the chase's view.
    const BossControll* boss = level ? level->Boss.Get() : nullptr;
    const DuelFraming* framing = GetComponent<DuelFraming>();
    const RunnerFall* fall = runner ? runner->GetComponent<RunnerFall>() : nullptr;
    const bool chasing = runner && chase->target.Get() == runner->transform() && !(boss && boss->isBoxing) &&
                         !(framing && framing->IsFraming()) &&
                         (chase->IsFollow || (fall && fall->HoldsCamera()));
    // Out of the chase the view is the camera's own again, and left to whoever frames it there.
    if (!chasing) {
        GiveBack();
        return;
    }
    const MorphletMover* mover = runner->morphletMover.Get();
    const float base = level->gameConfig ? level->gameConfig->BaseSpeed : kFirstBaseSpeed;
    const float booster = mover ? mover->SpeedBooster : 1.f;
    const float goal = ChaseFov(base, booster);
    lineGoal_ = mover && mover->CanMove() ? LineStrength(base, booster) : 0.f;
    // Into the chase the view changes at once (the camera swoops or cuts there anyway).
    if (!chasing_) {
        chasing_ = true;
        c->fieldOfView = goal;
        return;
    }
    const float step = 1.f - std::exp(-kEasePerSecond * engine::Time::deltaTime);
    c->fieldOfView += (goal - c->fieldOfView) * step;
}

}  // namespace game
