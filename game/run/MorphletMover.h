#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/input/Touch.h"
#include "engine/render/Camera.h"
#include "game/flow/GameServices.h"
#include "game/run/IMove.h"

namespace game {

class MorphletController;

// Carries the runner forward along z, lifts it when it climbs and turns finger drags into
// sideways moves between BlockL and BlockR. Every move cancels the runner's trap tweens.
class MorphletMover : public engine::Component, public IMove {
public:
    engine::Handle<game::MorphletController> morphletController;
    engine::Handle<engine::Transform> BlockL;
    engine::Handle<engine::Transform> BlockR;
    ServicesRef services;
    float Speed = 20.f;
    float SpeedBooster = 1.f;

    IMove* Mover() const { return mover_; }
    bool CanMove() const override { return canMove_; }
    void SetCanMove(bool value) override { canMove_ = value; }

    void Start() override;
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "MorphletMover");
    }
    void LateUpdate() override;
    virtual void Run();
    void Climb();

    void LetMove(engine::Vector3 position) override;
    void LetMoveHorizontal(engine::Vector3 position) override;
    void TelePort(engine::Vector3 position) override;

protected:
    // Steering from the first touch, once per frame after the updates.
    void TouchControll();
    engine::Vector2 ToViewport(engine::Vector2 screen) const;
    engine::Vector3 KeyboardMotion() const;

    IMove* mover_ = nullptr;
    bool canMove_ = false;
    engine::Handle<engine::Camera> inGameCamera;
    float horizontalSpeed = 150.f;
    engine::Touch touch;
    engine::Vector3 motion;
    engine::Vector2 startTouchPos;
    engine::Vector2 currentTouchPos;
};

}  // namespace game
