/*
 * Moves the camera either by the smoothed chase in FollowTarget or by tweens for set moments such
 * as the duel and a lost race. IsFollow decides whether the chase may write the position, while
 * target, offset and smoothTime shape it. Init puts the chase settings back, so both SetupCamera
 * and SetUpCamRevive call it before they place the camera.
 */
#include "game/run/CameraController.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/duel/BossControll.h"
#include "game/duel/DuelFraming.h"
#include "game/flow/GameManager.h"
#include "game/run/CameraSpeedFeel.h"
#include "game/run/GameController.h"
#include "game/run/MorphletController.h"
#include "game/run/MorphletMover.h"

namespace game {

// Restores what the duel and the boss's defeat change: following, smoothing, offset and framing.
// The duel offsets set here replace the defaults given in the class.
void CameraController::Init() {
    IsFollow = true;
    smoothTime = 0.1f;
    offset = {0.f, 20.f, -30.f};
    angleOffset = engine::Quaternion::Euler(25.f, 0.f, 0.f);
    offsetBossBoxing = {24.f, 30.f, -28.f};
    offsetAngleBossBoxing = {30.f, -34.f, 0.f};
    if (DuelFraming* framing = GetComponent<DuelFraming>()) framing->Release();
}

engine::Transform* CameraController::Runner() const {
    GameController* level = services->Level();
    MorphletController* runner = level ? level->Player() : nullptr;
    return runner ? runner->transform() : nullptr;
}

// The near point already holds one offset in y and z, so the result lies four offsets away: for a
// runner at y 0 and z 0, near is 20 and -30, and the returned point 80 and -120.
engine::Vector3 CameraController::FarBehind(engine::Vector3 runner) const {
    const engine::Vector3 near{runner.x, runner.y + offset.y, runner.z + offset.z};
    return near + offset * 3.f;
}

void CameraController::SetupCamera(std::function<void()> done) {
    Init();
    target = Runner();
    engine::Transform* runner = target.Get();
    if (!runner) {
        // The callback also runs when there is no runner, so a caller waiting for the swoop is not
        // left hanging.
        if (done) done();
        return;
    }
    const engine::Vector3 p = runner->position();
    const engine::Vector3 near{p.x, p.y + offset.y, p.z + offset.z};
    transform()->SetPositionAndRotation(FarBehind(p), angleOffset);
    engine::Tweens::Move(transform(), near, 1.f).OnComplete([done] {
        if (done) done();
    });
    engine::Tweens::Rotate(transform(), angleOffset.eulerAngles(), 1.f);
}

void CameraController::SetUpCamRevive() {
    Init();
    // No tween brings the camera back in: Init has turned following on, so FollowTarget closes the
    // distance as long as a target is set.
    if (engine::Transform* runner = Runner())
        transform()->SetPositionAndRotation(FarBehind(runner->position()), angleOffset);
}

void CameraController::SetCameraWhenBoxing() {
    GameController* level = services->Level();
    if (!level || level->numberPlayer != 1) return;
    // Following stops before the tweens start; otherwise FollowTarget would write the position too
    // and pull the camera back to its target.
    IsFollow = false;
    engine::Tweens::Rotate(transform(), offsetAngleBossBoxing, 0.8f);
    if (engine::Transform* ring = level->PositionWin.Get())
        engine::Tweens::Move(transform(), ring->position() + offsetBossBoxing, 1.f);
    // The wide duel view leaves the fighters small on a portrait screen: the lens closes in.
    if (CameraSpeedFeel* feel = GetComponent<CameraSpeedFeel>())
        feel->GiveBack();  // framed from the own lens
    DuelFraming* framing = GetComponent<DuelFraming>();
    MorphletController* runner = level->Player();
    BossControll* boss = level->Boss.Get();
    // Framing needs both fighters; if either is missing, only the turn and the move to the ring
    // take place.
    if (framing && runner && boss) framing->Frame(runner->transform(), boss->transform());
}

void CameraController::SetCamWhenBossLose(engine::Transform* boss) {
    offset = {0.f, 20.7f, -32.5f};
    if (!boss) return;
    // The boss may be destroyed during the half second of the move, so the callback holds a handle
    // and not the raw pointer.
    engine::Handle<engine::Transform> bossHandle = boss;
    engine::Tweens::Move(transform(), boss->position() + offset, 0.5f).OnComplete([this, bossHandle] {
        smoothTime = 0.2f;
        target = bossHandle;
    });
    engine::Tweens::Rotate(transform(), angleOffset.eulerAngles(), 0.5f);
}

void CameraController::SetCameraWhenLose2Player(engine::Vector3 posionRevive) {
    IsFollow = false;
    // Following is off only for the second the glide lasts; after that the chase goes on with
    // whatever target is set.
    engine::Tweens::Move(transform(), posionRevive + offset, 1.f).OnComplete([this] { IsFollow = true; });
}

// The portrait view is barely wider than the track just below the runner: a camera that went
// sideways with the runner would show the track running off one side. So while it chases the
// runner it keeps to the middle of the runner's steering limits.
float CameraController::FramedX(const engine::Transform* followed, float x) const {
    const engine::Transform* runner = Runner();
    const MorphletController* controller =
        runner ? runner->gameObject()->GetComponent<MorphletController>() : nullptr;
    const MorphletMover* mover = controller ? controller->morphletMover.Get() : nullptr;
    // A target other than the runner, or a missing limit, leaves x as it was. Limits at -6 and 8
    // give a middle of 1, to which offset.x is added.
    if (followed != runner || !mover || !mover->BlockL.Get() || !mover->BlockR.Get()) return x;
    return (mover->BlockL->position().x + mover->BlockR->position().x) * 0.5f + offset.x;
}

void CameraController::FollowTarget() {
    engine::Transform* followed = target.Get();
    if (!IsFollow || !followed) return;
    engine::Vector3 goal = followed->position() + offset;
    goal.x = FramedX(followed, goal.x);
    // SmoothDamp keeps its current speed in velocity from one frame to the next, so the member
    // must outlive the call; starting from zero each frame would spoil the smoothing.
    transform()->SetPosition(engine::Vector3::SmoothDamp(transform()->position(), goal, velocity, smoothTime,
                                                         engine::Time::deltaTime));
}

}  // namespace game
