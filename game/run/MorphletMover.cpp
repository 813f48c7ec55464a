/*
 * Turns touches, arrow keys and forward or upward steps into changes of the runner's position.
 * LateUpdate builds one sideways motion a frame and sends it through mover_, while Run and Climb
 * add their own steps when called. These paths meet in LetMove, which keeps x between the two
 * blocks; TelePort goes around it. Start has to come first, because it finds mover_ and the camera
 * and takes both speeds from the tuning record.
 */
#include "game/run/MorphletMover.h"

#include "engine/core/Debug.h"
#include "engine/core/FirstTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/flow/GameManager.h"
#include "game/run/CameraController.h"
#include "game/run/MorphletController.h"

namespace game {
namespace {

// The limit bounds a symmetric range; a negative value in the tuning is taken by its size.
float SteeringLimit(const GameConfig* config) {
    const float limit = config ? config->ControlLimit : GameConfig{}.ControlLimit;
    if (limit >= 0.f) return limit;
    if (engine::FirstTime([] {})) {
        engine::Debug::LogWarning("MorphletMover: ControlLimit is negative; steering with its size");
    }
    // The caller clamps between -limit and limit, so a negative value would swap the two bounds. A
    // tuning of -5 gives 5, and so the range -5 to 5.
    return -limit;
}

}  // namespace

void MorphletMover::Start() {
    SpeedBooster = 1.f;
    MorphletController* runner = morphletController.Get();
    const GameConfig* config = runner ? runner->GameConfig() : nullptr;
    if (!config) engine::Debug::LogWarning("MorphletMover: no tuning record; using the defaults");
    const GameConfig defaults;
    // Both speeds are copied once here and replace the field initialisers. Sensitivity and limit
    // are instead read from the record on each touch move, so a later change in the tuning reaches
    // those but not the speeds.
    horizontalSpeed = (config ? *config : defaults).SpeedTouch;
    Speed = (config ? *config : defaults).BaseSpeed;
    // The lookup is by interface, and this class is itself an IMove, so steering may come straight
    // back to this component.
    mover_ = GetComponent<IMove>();
    CameraController* rig = services->camera.Get();
    inGameCamera = rig ? rig->Camera() : nullptr;
}

void MorphletMover::LateUpdate() {
    TouchControll();
}

void MorphletMover::Run() {
    // At Speed 20 and SpeedBooster 1, a frame of 0.02 s moves the runner 0.4 units. Climb leaves
    // SpeedBooster out.
    LetMove({0.f, 0.f, engine::Time::deltaTime * Speed * SpeedBooster});
}

void MorphletMover::Climb() {
    LetMove({0.f, engine::Time::deltaTime * Speed, 0.f});
}

void MorphletMover::LetMove(engine::Vector3 position) {
    // Tweens go first, or they could write over the position set below. When mover_ is this
    // component, an idle frame's zero motion gets here too, so it is CanMove being false that lets
    // a tween play on.
    if (MorphletController* runner = morphletController.Get()) runner->KillTween();
    engine::Transform* t = transform();
    engine::Vector3 p = t->position() + position;
    // An empty block handle leaves its side open. Only x is limited; y and z take the full step.
    if (engine::Transform* left = BlockL.Get(); left && p.x < left->position().x) p.x = left->position().x;
    if (engine::Transform* right = BlockR.Get(); right && p.x > right->position().x)
        p.x = right->position().x;
    t->SetPosition(p);
}

void MorphletMover::LetMoveHorizontal(engine::Vector3 position) {
    LetMove(position);
}

void MorphletMover::TelePort(engine::Vector3 position) {
    // Sets the place as given: no clamp to the blocks, and no tween is cancelled.
    transform()->SetPosition(position);
}

void MorphletMover::TouchControll() {
    motion = engine::Vector3::zero();
    if (engine::Input::touchCount() > 0) {
        touch = engine::Input::GetTouch(0);
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                startTouchPos = ToViewport(touch.position);
                break;
            case engine::TouchPhase::Moved: {
                const MorphletController* runner = morphletController.Get();
                const GameConfig* config = runner ? runner->GameConfig() : nullptr;
                const float sensitivity =
                    config ? config->ControlSensitivity : GameConfig{}.ControlSensitivity;
                const float limit = SteeringLimit(config);
                currentTouchPos = ToViewport(touch.position);
                // The drag is measured from the last move, not from where the finger landed, since
                // startTouchPos moves along below. With sensitivity 1 and horizontalSpeed 150, a
                // drag of 0.02 of the screen width in a 0.02 s frame moves 0.06 units.
                float d = (currentTouchPos.x - startTouchPos.x) * sensitivity;
                d = engine::Mathf::Clamp(d, -limit, limit);
                startTouchPos = currentTouchPos;
                motion = engine::Vector3::right() * (d * horizontalSpeed * engine::Time::deltaTime);
                break;
            }
            case engine::TouchPhase::Ended:
                motion = engine::Vector3::zero();
                break;
            case engine::TouchPhase::Stationary:
            case engine::TouchPhase::Canceled:
                break;
        }
    }
    // Keys count only with no finger on the screen, so the two inputs never add up.
    if (engine::Input::touchCount() == 0) motion += KeyboardMotion();
    if (mover_ && mover_->CanMove()) mover_->LetMoveHorizontal(motion);
}

// Held arrow keys steer like a slow, steady drag: a lane of 4 units in about a quarter second.
engine::Vector3 MorphletMover::KeyboardMotion() const {
    constexpr float kKeyDrag = 0.1f;
    float dir = 0.f;
    if (engine::Input::GetKey(engine::KeyCode::RightArrow)) dir += 1.f;
    if (engine::Input::GetKey(engine::KeyCode::LeftArrow)) dir -= 1.f;
    // At horizontalSpeed 150 a held key gives 15 units a second, so 4 units take about 0.27 s.
    // Both keys together cancel out.
    return engine::Vector3::right() * (dir * kKeyDrag * horizontalSpeed * engine::Time::deltaTime);
}

engine::Vector2 MorphletMover::ToViewport(engine::Vector2 screen) const {
    if (const engine::Camera* camera = inGameCamera.Get()) {
        const engine::Vector3 v = camera->ScreenToViewportPoint({screen.x, screen.y, 0.f});
        return {v.x, v.y};
    }
    // Without a camera the position is divided by the screen size, which still gives fractions of
    // the screen, so drags keep the same scale.
    return {screen.x / float(engine::Screen::width), screen.y / float(engine::Screen::height)};
}

}  // namespace game
